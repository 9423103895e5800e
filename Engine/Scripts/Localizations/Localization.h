#pragma once
// The string table of one language.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scripts/Localizations/LocalizedString.h"
#include "Engine/Scripts/Localizations/SystemLanguage.h"

namespace Korvashane::Engine::Localizations {

struct Localization {
    std::string HumanLanguage;
    SystemLanguage Language = SystemLanguage::Unknown;
    std::optional<std::string> DateTimeFormat;
    std::string LanguageCode;
    // Searched in order: the first entry of an id wins.
    std::vector<LocalizedString> Strings;
};

}  // namespace Korvashane::Engine::Localizations
