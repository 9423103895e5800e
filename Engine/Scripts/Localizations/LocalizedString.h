#pragma once
// One entry of a localization table.
#include <string>

#include "Engine/Scripts/Localizations/StringId.h"

namespace Korvashane::Engine::Localizations {

struct LocalizedString {
    std::string Value;
    StringId Id{};
};

}  // namespace Korvashane::Engine::Localizations
