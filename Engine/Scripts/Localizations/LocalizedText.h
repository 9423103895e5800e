#pragma once
// Shows a localized string on a text element and follows every language change, until a
// plain text is set in its place.
#include <memory>
#include <string>

#include "Engine/Scripts/Localizations/LocalizationSystem.h"
#include "Engine/Scripts/Localizations/StringId.h"
#include "Engine/Scripts/Localizations/TextMode.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Signal.h"
#include "Platform/UI/Text.h"

namespace Korvashane::Engine::Localizations {

class LocalizedText : public Platform::Component {
public:
    LocalizedText() = default;
    // A copy keeps the settings; it subscribes on its own when it is created.
    LocalizedText(const LocalizedText& other)
        : Platform::Component(other),
          _text(other._text),
          _target(other._target),
          _customText(other._customText),
          _mode(other._mode),
          _postfix(other._postfix),
          _prefix(other._prefix) {}

    // Layout.
    void SetTarget(Platform::ObjectRef<Platform::UI::Text> target) { _target = std::move(target); }
    Platform::UI::Text* Target() const { return _target.Get(); }
    void SetMode(TextMode mode) { _mode = mode; }
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }
    void SetPostfix(std::string postfix) { _postfix = std::move(postfix); }
    void SetStringId(StringId id) { _text = id; }

    Platform::Color color() const;
    void SetColor(Platform::Color value);

    // Shows the string of `stringId` and follows language changes again.
    void SetLocalizedText(StringId stringId);
    // Shows `text` as it stands (no prefix, postfix or case change) and stops following the
    // language.
    void SetLocalizedText(const std::string& text);
    // Shows the current string again; keeps what is shown when the string is missing.
    void InvalidateText();
    // Prefix + input + postfix, then the mode's case (by the invariant rules).
    std::string GetFormattedText(const std::string& input) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    StringId _text{};
    Platform::ObjectRef<Platform::UI::Text> _target;
    bool _customText = false;
    TextMode _mode = TextMode::Default;
    std::string _postfix;
    std::string _prefix;
    std::shared_ptr<LocalizationSystem> _localizationManager;
    Platform::ScopedConnection _subscription;
};

}  // namespace Korvashane::Engine::Localizations
