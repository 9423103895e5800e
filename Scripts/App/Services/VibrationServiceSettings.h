#pragma once
// The stored vibration switch, read afresh on every access and saved at once on a write.
namespace Korvashane::Tessaline::App::Services {

class VibrationServiceSettings {
public:
    static constexpr const char* IsVibrationEnabledKey = "kv-tl-f-g-vss-is-vibration-enabled";

    bool IsVibrationEnabled() const;
    void SetIsVibrationEnabled(bool enabled);
};

}  // namespace Korvashane::Tessaline::App::Services
