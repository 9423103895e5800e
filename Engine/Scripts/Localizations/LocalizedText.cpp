/*
 * Ties a text element to a string id. Awake subscribes to the language signal, and each signal
 * leads to InvalidateText, which looks the id up, formats it and writes it to the target. The
 * _customText flag, set by the plain-text overload and cleared by the id overload, decides whether
 * that refresh does anything.
 */
#include "Engine/Scripts/Localizations/LocalizedText.h"

#include "Engine/Scripts/Localizations/LocalizationsTextExtentions.h"
#include "Engine/Scripts/Localizations/TextCase.h"

namespace Korvashane::Engine::Localizations {

Platform::Color LocalizedText::color() const {
    auto* target = _target.Get();
    return target ? target->GetColor() : Platform::Color::White();
}

void LocalizedText::SetColor(Platform::Color value) {
    if (auto* target = _target.Get()) target->SetColor(value);
}

void LocalizedText::Awake() {
    _localizationManager = LocalizationSystem::Instance();
    _subscription = _localizationManager->OnLocalizationChanged().Connect([this] { InvalidateText(); });
    InvalidateText();
}

void LocalizedText::OnDestroy() {
    // The callback captures this, so it is disconnected before the component goes away, and while
    // the shared pointer still keeps the signal's owner alive.
    _subscription.Disconnect();
    _localizationManager.reset();
}

void LocalizedText::SetLocalizedText(StringId stringId) {
    _text = stringId;
    _customText = false;
    InvalidateText();
}

void LocalizedText::SetLocalizedText(const std::string& text) {
    // Set even without a target, so a later InvalidateText leaves the plain text alone.
    _customText = true;
    if (auto* target = _target.Get()) target->SetText(text);
}

void LocalizedText::InvalidateText() {
    auto* target = _target.Get();
    if (target == nullptr || _customText) return;
    const auto text = LocalizationsTextExtentions::ToText(_text);
    if (!text || text->empty()) return;
    target->SetText(GetFormattedText(*text));
}

std::string LocalizedText::GetFormattedText(const std::string& input) const {
    // Prefix and postfix are joined first, so the case applies to them too: "x " + "Coins" in
    // upper case gives "X COINS".
    std::string text = _prefix + input + _postfix;
    switch (_mode) {
        case TextMode::UpperCase: return TextCase::ToUpperInvariant(text);
        case TextMode::LowerCase: return TextCase::ToLowerInvariant(text);
        case TextMode::Default: break;
    }
    return text;
}

}  // namespace Korvashane::Engine::Localizations
