/*
 * Produces a random name, a random avatar and a country code for a user. The name and avatar
 * methods need SetGeneratorProperties first; they load a word list, split it at semicolons and
 * draw an entry. The country code needs no properties: it is cut out of the locale name that the
 * injected source returns.
 */
#include "Vesk/Vesk.Data.Users/UsersAttributesGeneratorGateway.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Random.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Core/Resources/ResourceLoader.h"
#include "Vesk/Vesk.Data.Users/MissingReferenceException.h"

namespace Korvashane::Vesk::Data::Users {

UsersAttributesGeneratorGateway::UsersAttributesGeneratorGateway()
    : UsersAttributesGeneratorGateway(&UsersAttributesGeneratorGateway::LocaleNameFromEnvironment) {}

UsersAttributesGeneratorGateway::UsersAttributesGeneratorGateway(LocaleNameSource localeNameSource)
    : _localeNameSource(std::move(localeNameSource)) {
    if (!_localeNameSource)
        throw Platform::ArgumentNullException("localeNameSource");
}

void UsersAttributesGeneratorGateway::SetGeneratorProperties(
    const UsersAttributesGeneratorProperties& properties) {
    // One empty path rejects the whole set before anything is stored, so earlier properties stay
    // in force.
    if (properties.AvatarsTextAssetPath().empty() || properties.NamesTextAssetPath().empty() ||
        properties.NamesPrefixesTextAssetPath().empty())
        throw Platform::ArgumentException("All fields must be filled in!");
    _properties = properties;
}

Platform::Async::Task<std::string> UsersAttributesGeneratorGateway::GetRandomUserName() {
    AssertProperties();
    // The paths are copied first: the properties may be replaced while a list loads.
    auto properties = *_properties;
    auto prefixes = co_await LoadWordList(properties.NamesPrefixesTextAssetPath());
    auto names = co_await LoadWordList(properties.NamesTextAssetPath());
    const auto& prefix = Draw(prefixes);
    const auto& name = Draw(names);
    // Draw returns references into the two lists, which are locals of this coroutine and live
    // until the joined string is built.
    co_return prefix + " " + name;
}

Platform::Async::Task<std::string> UsersAttributesGeneratorGateway::GetRandomUserAvatar() {
    AssertProperties();
    auto path = _properties->AvatarsTextAssetPath();
    auto avatars = co_await LoadWordList(path);
    co_return Draw(avatars);
}

std::string UsersAttributesGeneratorGateway::GetCultureCountryCode() {
    try {
        return RegionOfLocaleName(_localeNameSource());
    } catch (const std::exception& e) {
        // Any standard exception from the source or the parser ends here, so a locale such as "C"
        // gives a warning and an empty code instead of failing the caller.
        Core::VLog::LogPublicWarning(std::string("Get culture country code error: ") + e.what());
        return "";
    }
}

// Text "a;;b" gives "a", an empty entry and "b". Empty text gives one empty entry, so the result
// is never an empty list.
std::vector<std::string> UsersAttributesGeneratorGateway::SplitWordList(const std::string& text) {
    std::vector<std::string> entries;
    std::string::size_type start = 0;
    while (true) {
        auto separator = text.find(';', start);
        if (separator == std::string::npos) {
            entries.push_back(text.substr(start));
            return entries;
        }
        entries.push_back(text.substr(start, separator - start));
        // After a trailing separator, start equals the text's length; substr accepts that and
        // yields a last empty entry.
        start = separator + 1;
    }
}

std::string UsersAttributesGeneratorGateway::RegionOfLocaleName(const std::string& localeName) {
    // language[_REGION][.codeset][@modifier]
    auto end = localeName.find_first_of(".@");
    // With neither mark present, end is npos and substr keeps the whole name. "pt_BR.UTF-8" is cut
    // to "pt_BR".
    auto name = localeName.substr(0, end);
    auto underscore = name.find('_');
    if (underscore == std::string::npos)
        throw Platform::FormatException("Culture '" + localeName + "' has no region.");
    auto region = name.substr(underscore + 1);
    auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // Numeric or longer regions are refused: "es_419" leaves "419", which has three characters.
    if (region.size() != 2 || !isLetter(region[0]) || !isLetter(region[1]))
        throw Platform::FormatException("Culture '" + localeName + "' has no two-letter region.");
    // Plain ASCII arithmetic keeps the result independent of the process locale; "BR" becomes
    // "br".
    for (auto& c : region)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return region;
}

std::string UsersAttributesGeneratorGateway::LocaleNameFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset, so the search moves on to the next
        // one.
        if (value && *value)
            return value;
    }
    // An empty name has no region, so GetCultureCountryCode ends up with its warning and an empty
    // code.
    return "";
}

void UsersAttributesGeneratorGateway::AssertProperties() const {
    if (!_properties)
        throw MissingReferenceException(
            "Generator properties are not set! Be sure to call SetGeneratorProperties() before use the "
            "gateway!");
}

// The path is taken by value so that the coroutine owns it across the load and can still name it
// in the error.
Platform::Async::Task<std::vector<std::string>> UsersAttributesGeneratorGateway::LoadWordList(
    std::string path) {
    Core::ResourceLoader<Core::TextAsset> loader;
    std::optional<Core::TextAsset> asset;
    try {
        asset = co_await loader.Load(path);
    } catch (const Core::UnassignedReferenceException&) {
        // Leaves the asset unset so this case meets the same check and message as a load that
        // returned nothing. Other exception types pass through to the caller.
        asset.reset();
    }
    // Said plainly: the loader's own message does not tell which part of sign-in needs it.
    if (!asset)
        throw MissingReferenceException("The user attributes asset '" + path +
                                        "' is missing: a new user cannot be given a name and an avatar");
    co_return SplitWordList(asset->Text);
}

const std::string& UsersAttributesGeneratorGateway::Draw(const std::vector<std::string>& entries) {
    // A split list always holds at least one entry.
    return entries[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<std::int32_t>(entries.size())))];
}

}  // namespace Korvashane::Vesk::Data::Users
