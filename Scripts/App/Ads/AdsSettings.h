#pragma once
// The game's own ads test-mode switch in the preference store (1 or 0).
namespace Korvashane::Tessaline::App::Ads {

class AdsSettings {
public:
    static constexpr const char* IsAdTestModeEnabledKey = "kv-tl-f-g-as-test-mode-enabled";

    bool IsAdTestModeEnabled() const;
    void SetIsAdTestModeEnabled(bool enabled);
    bool HasAdTestModePreferences() const;
};

}  // namespace Korvashane::Tessaline::App::Ads
