#pragma once
// Texts and dates of the active localization, for display.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Scripts/Localizations/StringId.h"
#include "Platform/UI/Text.h"

namespace Korvashane::Engine::Localizations {

class LocalizationsTextExtentions {
public:
    // A text in, a text out: formats a localized text before it is shown.
    using StringAction = std::function<std::string(const std::string&)>;

    static constexpr const char* DefaultDateTimeFormat = "dd.MM.yyyy";

    // The text of the id in the active table, or absent.
    static std::optional<std::string> ToText(StringId stringID);
    // The date by the active table's pattern, or by "dd.MM.yyyy" when it has none.
    static std::string ToLocalizedFormat(std::chrono::system_clock::time_point dateTime);
    // Sets the text of the id, passed through `formatAction` when given; an empty text when
    // the string is missing.
    static void SetLocalizedText(Platform::UI::Text& target, StringId stringId,
                                 const StringAction& formatAction = nullptr);
};

}  // namespace Korvashane::Engine::Localizations
