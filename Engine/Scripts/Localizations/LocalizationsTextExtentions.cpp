/*
 * Shortcuts from display code to the shared LocalizationSystem, which each call reaches through
 * Instance(), creating it if needed. SetLocalizedText builds on ToText, while ToLocalizedFormat
 * needs only the active table's date pattern.
 */
#include "Engine/Scripts/Localizations/LocalizationsTextExtentions.h"

#include "Engine/Scripts/Localizations/DateTimePattern.h"
#include "Engine/Scripts/Localizations/LocalizationSystem.h"

namespace Korvashane::Engine::Localizations {

std::optional<std::string> LocalizationsTextExtentions::ToText(StringId stringID) {
    return LocalizationSystem::Instance()->GetString(stringID);
}

std::string LocalizationsTextExtentions::ToLocalizedFormat(std::chrono::system_clock::time_point dateTime) {
    const auto& table = LocalizationSystem::Instance()->ActiveLocalization();
    const std::string pattern = table && table->DateTimeFormat ? *table->DateTimeFormat : DefaultDateTimeFormat;
    return DateTimePattern::Format(dateTime, pattern);
}

void LocalizationsTextExtentions::SetLocalizedText(Platform::UI::Text& target, StringId stringId,
                                                  const StringAction& formatAction) {
    // A missing string becomes an empty text that still goes through formatAction, so the action
    // has to accept empty input.
    std::string text = ToText(stringId).value_or("");
    if (formatAction) text = formatAction(text);
    target.SetText(std::move(text));
}

}  // namespace Korvashane::Engine::Localizations
