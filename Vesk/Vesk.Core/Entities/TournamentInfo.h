#pragma once
// The localized texts and pictures of a tournament.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class TournamentInfo {
public:
    TournamentInfo() = default;
    TournamentInfo(std::string tournamentId, std::string name, std::string description, std::string announce,
                   std::string cover, std::string icon, std::int32_t priority);

    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::string& Announce() const { return _announce; }
    const std::string& Cover() const { return _cover; }
    const std::string& Icon() const { return _icon; }
    std::int32_t Priority() const { return _priority; }

    // Compares the key only: TournamentId.
    bool operator==(const TournamentInfo& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _tournamentId;
    std::string _name;
    std::string _description;
    std::string _announce;
    std::string _cover;
    std::string _icon;
    std::int32_t _priority = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
