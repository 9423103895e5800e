/*
 * Groups what is configured for one tournament into a single value: its identifying texts, its
 * presentation and its lists of localized texts and leaderboards. Callers read it through getters,
 * while the two friend functions give nlohmann access to the private fields. Nothing changes the
 * fields after construction except from_json or assigning a whole new value.
 */
#pragma once
// A configured tournament with its details, texts and leaderboards.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/TournamentDetails.h"
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentLeaderboard.h"
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentLocalization.h"

namespace Korvashane::Vesk::Features::Initialization {

class TournamentConfiguration {
public:
    // Needed because nlohmann's usual conversion default-builds a value and then passes it to
    // from_json to be filled.
    TournamentConfiguration() = default;
    // Takes its arguments by value and moves them in, so a caller that passes temporaries or moved
    // objects avoids copying the lists.
    TournamentConfiguration(std::string tournamentId, std::string tournamentClass, std::string tournamentFamily, TournamentDetails tournamentDetails, std::vector<TournamentLocalization> tournamentLocalizations, std::vector<TournamentLeaderboard> tournamentLeaderboards);

    const std::string& GetTournamentId() const { return _tournamentId; }
    const std::string& GetTournamentClass() const { return _tournamentClass; }
    const std::string& GetTournamentFamily() const { return _tournamentFamily; }
    const TournamentDetails& GetTournamentDetails() const { return _tournamentDetails; }
    // The order of the list is the order given to the constructor or found in the JSON.
    const std::vector<TournamentLocalization>& GetTournamentLocalizations() const { return _tournamentLocalizations; }
    const std::vector<TournamentLeaderboard>& GetTournamentLeaderboards() const { return _tournamentLeaderboards; }

    friend void to_json(nlohmann::ordered_json& json, const TournamentConfiguration& value);
    friend void from_json(const nlohmann::ordered_json& json, TournamentConfiguration& value);

private:
    std::string _tournamentId;
    std::string _tournamentClass;
    std::string _tournamentFamily;
    TournamentDetails _tournamentDetails;
    std::vector<TournamentLocalization> _tournamentLocalizations;
    std::vector<TournamentLeaderboard> _tournamentLeaderboards;
};

}  // namespace Korvashane::Vesk::Features::Initialization
