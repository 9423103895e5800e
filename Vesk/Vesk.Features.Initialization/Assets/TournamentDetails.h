/*
 * Carries the presentation part of a tournament as a small value nested inside
 * TournamentConfiguration. The getters expose it read-only, and the friend functions convert it.
 */
#pragma once
// How a tournament is presented: cover, icon and priority.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Korvashane::Vesk::Features::Initialization {

class TournamentDetails {
public:
    TournamentDetails() = default;
    TournamentDetails(std::string cover, std::string icon, std::int32_t priority);

    const std::string& GetCover() const { return _cover; }
    const std::string& GetIcon() const { return _icon; }
    std::int32_t GetPriority() const { return _priority; }

    friend void to_json(nlohmann::ordered_json& json, const TournamentDetails& value);
    friend void from_json(const nlohmann::ordered_json& json, TournamentDetails& value);

private:
    std::string _cover;
    std::string _icon;
    // The braces make a default-built value start at 0 instead of an undetermined number.
    std::int32_t _priority{};
};

}  // namespace Korvashane::Vesk::Features::Initialization
