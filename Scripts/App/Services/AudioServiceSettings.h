#pragma once
// The stored sounds switch. Read from the preference store on every access, so a toggle in the
// settings takes effect at once; a write is saved at once.
namespace Korvashane::Tessaline::App::Services {

class AudioServiceSettings {
public:
    static constexpr const char* IsSoundsEnabledKey = "kv-tl-f-g-ass-is-sounds-enabled";

    bool IsSoundsEnabled() const;
    void SetIsSoundsEnabled(bool enabled);
};

}  // namespace Korvashane::Tessaline::App::Services
