#pragma once
// Text helpers. Texts are UTF-8.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvashane::Engine::Extentions {

class StringsExtentions {
public:
    // The first character in upper case and the rest in lower case (root-locale rules);
    // an empty text is returned unchanged.
    static std::string FirstToUpper(const std::string& target);
    static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
    static bool IsNullOrEmpty(const std::string* text) { return !text || text->empty(); }

    // The address with the query parameter set: an existing parameter of that name takes the
    // new value in its place, a new one goes at the end; the query is rebuilt URL-encoded.
    // An address that cannot be parsed is refused with FormatException.
    static std::string AddParameter(const std::string& url, const std::string& paramName, const std::string& paramValue);
    static std::string AddParameters(const std::string& url, const std::vector<std::pair<std::string, std::string>>& parameters);
    static std::string AddParameters(const std::string& url, const std::map<std::string, std::string>& parameters);

    // Each control, format, private-use, unassigned or surrogate UTF-16 unit, each other-symbol
    // character and the combining keycap U+20E3 becomes "*"; a character outside the basic
    // plane (two UTF-16 units) becomes "**". Malformed UTF-8 bytes become "*" as well.
    static std::string EscapeEmoji(const std::string& emojiString);

    // The text after the last "/"; a bare name is its own file name, a text ending in "/" has
    // none.
    static std::string GetFileName(const std::string& file);

    // Drops every character but digits, "." and a minus sign in front of the number, then
    // parses the rest with "." as the decimal point whatever the device's culture. An empty or
    // malformed rest is refused with FormatException.
    static double ToDouble(const std::string& value);
};

}  // namespace Korvashane::Engine::Extentions
