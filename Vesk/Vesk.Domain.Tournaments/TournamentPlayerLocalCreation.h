/*
 * Gathers the dependencies and steps needed to set up a player in a season. The caller fills the
 * fields and supplies a function that picks the starting value of each property. The public method
 * then opens the transaction, calls the two private builders and writes what they return.
 */
#pragma once
// The local rows of a player who enters a season: the player (joined now), one statistics
// row per game and non-ignored property, and a pending result; all dirty with fresh tokens,
// written in one transaction (AggregateException on failure). Stored rows stay unchanged.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Core/Entities/GameProperty.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// A plain aggregate without a constructor, so nothing checks the pointers: all eight must be set
// before the creation is called.
struct TournamentPlayerLocalCreation {
    // The transaction is opened on this database, so the three repositories written to must use
    // the same one; otherwise a rollback would not cover their rows.
    std::shared_ptr<Core::Database::IDatabase> Database;
    // Supplies the game ids. If there are none, the player and the result are still stored, just
    // without statistics.
    std::shared_ptr<Data::Games::Local::IGamesRepository> Games;
    // Supplies the properties together with their update methods, which decide whether a property
    // gets a row at all.
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> GamesProperties;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> Players;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository> Statistics;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> Results;
    // Signs every new statistics row; there is no switch here to store rows without a token.
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        StatisticsAuthenticator;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        ResultAuthenticator;

    using InitialValue = std::function<Core::Properties::PropertyValue(const Core::Entities::GameProperty&)>;

    // resultCreatedAt absent: the result is created now.
    void CreateLocalTournamentPlayerProfile(const std::string& userId, const std::string& tournamentId,
                                            const std::string& seasonId, const InitialValue& initialValue,
                                            std::optional<std::int64_t> resultCreatedAt) const;

private:
    // Returns the rows grouped by game, in the order the repositories list the games and
    // properties.
    std::vector<Data::Tournaments::Local::LocalTournamentPlayerGameStatisticsItem> CreateTournamentPlayerGameStatistics(
        const std::string& userId, const std::string& tournamentId, const std::string& seasonId,
        const InitialValue& initialValue) const;
    // Returns exactly one row; it is a vector because the repository call is given a list.
    std::vector<Data::Tournaments::Local::LocalTournamentPlayerResult> CreateTournamentPlayerResults(
        const std::string& userId, const std::string& tournamentId, const std::string& seasonId,
        std::optional<std::int64_t> resultCreatedAt) const;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
