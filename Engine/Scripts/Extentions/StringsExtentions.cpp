/*
 * Edits URL queries, masks emoji, and handles capitalisation, file names and lenient number
 * parsing. The parameter methods share one path: ParseUrl splits the address into base, decoded
 * query pairs and fragment, SetParameter changes the pairs, and BuildUrl encodes and joins them
 * again. The whole query is therefore rewritten, including pairs the caller did not name.
 * Capitalisation and masking use ICU to work on characters instead of bytes.
 */
#include "Engine/Scripts/Extentions/StringsExtentions.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cstdint>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::Extentions {
namespace {

bool IsEscapedCharacter(UChar32 c) {
    // The keycap is an enclosing mark, a category the switch does not list, so it needs its own
    // test.
    if (c == 0x20E3) return true;
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED:
        case U_SURROGATE:
        case U_OTHER_SYMBOL: return true;
        default: return false;
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 lies outside the digit range 0 to 15, which lets UrlDecode test a character and convert
    // it with the same function.
    return -1;
}

std::string UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            // A "%" without two hex digits after it is kept literally, so "100%" survives while
            // "a%20b+c" becomes "a b c".
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string UrlEncode(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Bytes are read as unsigned so that c >> 4 stays within digits for non-ASCII text; "é" is the
    // bytes C3 A9 and becomes "%c3%a9".
    for (unsigned char c : text) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                    c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

// An address in pieces: base is everything before "?", query holds decoded pairs in their original
// order, and fragment keeps its leading "#" or is empty.
struct ParsedUrl {
    std::string base;
    std::vector<std::pair<std::string, std::string>> query;
    std::string fragment;
};

ParsedUrl ParseUrl(const std::string& url) {
    bool valid = !url.empty();
    // Spaces, control characters and DEL are refused, but bytes above 0x7F pass. No scheme is
    // required, so a relative address is accepted.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) valid = false;
    if (valid && url.find("://") == 0) valid = false;
    if (!valid) throw Platform::FormatException("Invalid URI: The format of the URI could not be determined.");

    ParsedUrl parsed;
    std::string rest = url;
    // The fragment is cut off first, so a "?" behind the "#" is not taken for the start of the
    // query.
    if (auto hash = rest.find('#'); hash != std::string::npos) {
        parsed.fragment = rest.substr(hash);
        rest.resize(hash);
    }
    auto question = rest.find('?');
    parsed.base = rest.substr(0, question);
    if (question == std::string::npos) return parsed;
    // The view points into rest, which must not change while the loop runs.
    std::string_view query(rest);
    query.remove_prefix(question + 1);
    while (!query.empty()) {
        auto amp = query.find('&');
        auto pair = query.substr(0, amp);
        // Empty pairs, as in "a=1&&b=2", are dropped. Only the first "=" separates, so "a=b=c"
        // gives the value "b=c"; a name without "=" gets an empty value and is written back as
        // "name=".
        if (!pair.empty()) {
            auto eq = pair.find('=');
            if (eq == std::string_view::npos) parsed.query.emplace_back(UrlDecode(pair), "");
            else parsed.query.emplace_back(UrlDecode(pair.substr(0, eq)), UrlDecode(pair.substr(eq + 1)));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return parsed;
}

// Names are compared in decoded form and case-sensitively. The first match takes the value and
// later duplicates are removed: setting a to 9 in a=1&b=2&a=3 leaves a=9&b=2.
void SetParameter(ParsedUrl& url, const std::string& name, const std::string& value) {
    bool set = false;
    for (auto it = url.query.begin(); it != url.query.end();) {
        if (it->first != name) {
            ++it;
        } else if (!set) {
            it->second = value;
            set = true;
            ++it;
        } else {
            it = url.query.erase(it);
        }
    }
    if (!set) url.query.emplace_back(name, value);
}

// With no pairs no "?" is written, so "page?" with an empty parameter list comes back as "page".
std::string BuildUrl(const ParsedUrl& url) {
    std::string out = url.base;
    for (std::size_t i = 0; i < url.query.size(); ++i) {
        out += i == 0 ? '?' : '&';
        out += UrlEncode(url.query[i].first);
        out += '=';
        out += UrlEncode(url.query[i].second);
    }
    return out + url.fragment;
}

}  // namespace

std::string StringsExtentions::FirstToUpper(const std::string& target) {
    if (target.empty()) return target;
    auto text = icu::UnicodeString::fromUTF8(target);
    // Steps over one whole code point, which may be two UTF-16 units, so a surrogate pair is not
    // split between first and rest.
    auto firstLength = text.moveIndex32(0, 1);
    icu::UnicodeString first(text, 0, firstLength);
    icu::UnicodeString rest(text, firstLength);
    first.toUpper(icu::Locale::getRoot());
    rest.toLower(icu::Locale::getRoot());
    std::string out;
    first.append(rest).toUTF8String(out);
    return out;
}

std::string StringsExtentions::AddParameter(const std::string& url, const std::string& paramName,
                                            const std::string& paramValue) {
    auto parsed = ParseUrl(url);
    SetParameter(parsed, paramName, paramValue);
    return BuildUrl(parsed);
}

std::string StringsExtentions::AddParameters(const std::string& url,
                                             const std::vector<std::pair<std::string, std::string>>& parameters) {
    auto parsed = ParseUrl(url);
    // Applied in order, so when a name occurs twice in the list the later value wins.
    for (const auto& [name, value] : parameters) SetParameter(parsed, name, value);
    return BuildUrl(parsed);
}

std::string StringsExtentions::AddParameters(const std::string& url, const std::map<std::string, std::string>& parameters) {
    // The map hands over its entries sorted by name, so new parameters are appended in that order.
    return AddParameters(url, std::vector<std::pair<std::string, std::string>>(parameters.begin(), parameters.end()));
}

std::string StringsExtentions::EscapeEmoji(const std::string& emojiString) {
    std::string out;
    out.reserve(emojiString.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(emojiString.data());
    auto length = static_cast<std::int32_t>(emojiString.size());
    std::int32_t i = 0;
    while (i < length) {
        std::int32_t start = i;
        UChar32 c;
        // U8_NEXT moves i past the sequence it read and sets c negative for malformed input; start
        // and i then bound the original bytes that are copied for a kept character.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            out += '*';
        } else if (c > 0xFFFF) {
            out += "**";
        } else if (IsEscapedCharacter(c)) {
            out += '*';
        } else {
            out.append(emojiString, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
        }
    }
    return out;
}

std::string StringsExtentions::GetFileName(const std::string& file) {
    auto slash = file.rfind('/');
    if (slash == std::string::npos) return file;
    return file.substr(slash + 1);
}

double StringsExtentions::ToDouble(const std::string& value) {
    std::string kept;
    bool negative = false;
    for (char c : value) {
        if ((c >= '0' && c <= '9') || c == '.') kept.push_back(c);
        else if (c == '-' && kept.empty()) negative = true;
    }
    double result = 0;
    auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), result, std::chars_format::fixed);
    // The parse must use up everything kept: "1.2.3" stops at the second point and is refused, as
    // is a number outside the range of double.
    if (kept.empty() || error != std::errc() || end != kept.data() + kept.size())
        throw Platform::FormatException("The input string '" + value + "' was not in a correct format.");
    return negative ? -result : result;
}

}  // namespace Korvashane::Engine::Extentions
