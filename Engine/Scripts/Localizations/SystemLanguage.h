#pragma once
// The interface languages the device can report, stored as their integer codes.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvashane::Engine::Localizations {

enum class SystemLanguage : std::int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
    Unknown = 43,
};

class SystemLanguages {
public:
    static bool IsValid(std::int32_t code) {
        return code >= 0 && code <= static_cast<std::int32_t>(SystemLanguage::Unknown);
    }

    // The language of a POSIX locale name ("fr_FR.UTF-8", "pt_BR", "zh_TW", "C"); Unknown when
    // the name names no language of the list.
    static SystemLanguage FromLocaleName(std::string_view localeName);

    // The device's interface language, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that
    // order (the first one set and not empty). Tests override it.
    static SystemLanguage DeviceLanguage();
    static void SetDeviceLanguageForTests(std::optional<SystemLanguage> language);
};

}  // namespace Korvashane::Engine::Localizations
