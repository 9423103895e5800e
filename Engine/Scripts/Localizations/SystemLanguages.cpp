/*
 * Maps locale names to SystemLanguage values and finds the device's language. DeviceLanguage
 * returns the test override if one is set; otherwise it takes the first environment variable that
 * yields a name and passes it to FromLocaleName. That method splits off the language part, lowers
 * its case and searches LanguageCodes, with Chinese decided separately from the rest of the name.
 * The override is the only mutable state here and is guarded by its own mutex.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

#include "Engine/Scripts/Localizations/SystemLanguage.h"

namespace Korvashane::Engine::Localizations {
namespace {

// Codes are written in lower case, because they are compared with an already lowered name.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// Several codes may lead to one language: "he" and "iw" both give Hebrew, and "no", "nb" and "nn"
// all give Norwegian. Each code should appear once, as the search stops at the first match.
constexpr auto LanguageCodes = std::to_array<LanguageCode>({
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},      {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},   {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},       {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},     {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},     {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},       {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},   {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},  {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},      {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian},   {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},      {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},     {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},   {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},        {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},  {"hi", SystemLanguage::Hindi},
});

// Changes ASCII letters only and does not depend on the C locale, so "ID" becomes "id" even under
// Turkish settings.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Looks for a region or script mark anywhere in what follows the language: "_TW" gives
// ChineseTraditional, "_CN.UTF-8" gives ChineseSimplified, and a bare "zh" stays Chinese.
SystemLanguage ChineseVariant(std::string_view rest) {
    const std::string variant = Lower(rest);
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"})
        if (variant.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
    for (std::string_view simplified : {"cn", "sg", "hans"})
        if (variant.find(simplified) != std::string::npos) return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

struct DeviceLanguageOverride {
    std::mutex mutex;
    std::optional<SystemLanguage> language;
};

// A function-local static is built on first use, with thread-safe initialization, so the override
// is ready even for calls made during static initialization.
DeviceLanguageOverride& Override() {
    static DeviceLanguageOverride state;
    return state;
}

}  // namespace

SystemLanguage SystemLanguages::FromLocaleName(std::string_view localeName) {
    // "fr_FR.UTF-8@euro": the language is everything before the first of "_-.@".
    const auto end = localeName.find_first_of("_-.@");
    // Without a separator, end is npos and substr takes the whole name. "pt_BR" gives "pt"; "C"
    // gives "c", which is not listed and ends as Unknown.
    const std::string language = Lower(localeName.substr(0, end));
    // substr(npos) would throw, hence the separate empty case.
    const std::string_view rest = end == std::string_view::npos ? std::string_view{} : localeName.substr(end);
    if (language == "zh") return ChineseVariant(rest);
    for (const auto& entry : LanguageCodes)
        if (entry.code == language) return entry.language;
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguages::DeviceLanguage() {
    {
        // The inner block releases the lock before the environment is read.
        auto& state = Override();
        std::lock_guard lock(state.mutex);
        if (state.language) return *state.language;
    }
    // The first variable that yields a name decides, even if that name maps to Unknown: with
    // LANGUAGE="C" and LANG="fr_FR" the result is Unknown, not French.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string_view text(value);
        // LANGUAGE is a priority list: "fr:en".
        text = text.substr(0, text.find(':'));
        // A list such as ":en" leaves an empty first entry; the next variable is then tried, not
        // the second entry.
        if (!text.empty()) return FromLocaleName(text);
    }
    return SystemLanguage::Unknown;
}

// An empty optional removes the override, and the environment counts again.
void SystemLanguages::SetDeviceLanguageForTests(std::optional<SystemLanguage> language) {
    auto& state = Override();
    std::lock_guard lock(state.mutex);
    state.language = language;
}

}  // namespace Korvashane::Engine::Localizations
