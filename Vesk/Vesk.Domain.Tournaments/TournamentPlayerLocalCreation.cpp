/*
 * Creates and stores the first local rows of a player in a season. The public method runs
 * everything inside one transaction: it builds the player, the statistics and the result, and only
 * then starts writing. The two builders read the catalogues and create tokens but store nothing
 * themselves.
 */
#include "Vesk/Vesk.Domain.Tournaments/TournamentPlayerLocalCreation.h"

#include "Vesk/Vesk.Core/Utils/UnixTime.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentsTransaction.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using namespace Data::Tournaments::Local;

void TournamentPlayerLocalCreation::CreateLocalTournamentPlayerProfile(
    const std::string& userId, const std::string& tournamentId, const std::string& seasonId,
    const InitialValue& initialValue, std::optional<std::int64_t> resultCreatedAt) const {
    TournamentsTransaction::Run(*Database, [&] {
        RawLocalTournamentPlayer player(userId, tournamentId, seasonId, Core::UnixTime::GetUnixTimestamp(), true);
        // The builders run inside the transaction too, so a failing catalogue read or token also
        // leaves as AggregateException, before the first write.
        auto statistics = CreateTournamentPlayerGameStatistics(userId, tournamentId, seasonId, initialValue);
        auto results = CreateTournamentPlayerResults(userId, tournamentId, seasonId, resultCreatedAt);
        // The three writes belong together: if a later one fails, the rows added by the earlier
        // ones are rolled back as well.
        Players->AddOrIgnoreLocalTournamentPlayer(player);
        Statistics->AddOrIgnore(statistics);
        Results->AddOrIgnore(results);
    });
}

std::vector<LocalTournamentPlayerGameStatisticsItem> TournamentPlayerLocalCreation::CreateTournamentPlayerGameStatistics(
    const std::string& userId, const std::string& tournamentId, const std::string& seasonId,
    const InitialValue& initialValue) const {
    std::vector<LocalTournamentPlayerGameStatisticsItem> statistics;
    const auto games = Games->GetGames();
    const auto properties = GamesProperties->GetGamesProperties();
    // One row per pair of game and property: 2 games and 5 properties, 1 of them ignored, give 2 *
    // 4 = 8 rows. Without games the list is empty.
    for (const auto& gameId : games) {
        for (const auto& property : properties) {
            if (property.UpdateMethod() == Core::Entities::GamePropertyUpdateMethod::Ignore)
                continue;
            // initialValue is asked once for each row but sees only the property, not the game. It
            // must hold a callable, since an empty std::function throws when called.
            Core::Entities::TournamentPlayerGameStatisticsItem item(
                Core::Entities::UserGameStatisticsItem(
                    userId, gameId, Core::Properties::GamePropertyValue(property.Id(), initialValue(property))),
                tournamentId, seasonId);
            // The token is made from the finished item, before that item is moved into the row.
            auto token = StatisticsAuthenticator->CreateToken(item);
            statistics.emplace_back(std::move(item), std::move(token), true);
        }
    }
    return statistics;
}

std::vector<LocalTournamentPlayerResult> TournamentPlayerLocalCreation::CreateTournamentPlayerResults(
    const std::string& userId, const std::string& tournamentId, const std::string& seasonId,
    std::optional<std::int64_t> resultCreatedAt) const {
    // One clock reading serves both times: with resultCreatedAt 100 and now 500 the result gets
    // 100 and 500, without it 500 and 500.
    auto now = Core::UnixTime::GetUnixTimestamp();
    Core::Entities::TournamentPlayerResult result(userId, tournamentId, seasonId,
                                                  Core::Entities::TournamentPlayerResultState::Pending,
                                                  resultCreatedAt.value_or(now), now);
    auto token = ResultAuthenticator->CreateToken(result);
    return {LocalTournamentPlayerResult(result, std::move(token), true)};
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
