/*
 * Stores a pulled tournament player profile on this device: the user, the player row and the
 * statistics, written in one transaction. For the player row and for each statistic it decides
 * whether the local copy stays: a dirty row does, and so does a clean, authentic statistic that
 * only grows and is ahead of the pulled one. The statistics to write are gathered first and stored
 * last, after the user and the player.
 */
#include "Vesk/Vesk.Domain.Tournaments/SaveRemoteTournamentPlayerProfileUseCase.h"

#include <algorithm>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentsTransaction.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Data::Tournaments::Local::LocalTournamentPlayerGameStatisticsItem;

namespace {
// An id with no matching property answers false, so its pulled value replaces a clean stored one.
bool OnlyGrows(const std::vector<Core::Entities::GameProperty>& properties, const std::string& propertyId) {
    auto property = std::find_if(properties.begin(), properties.end(),
                                 [&](const auto& p) { return p.Id() == propertyId; });
    return property != properties.end() &&
           (property->UpdateMethod() == Core::Entities::GamePropertyUpdateMethod::Sum ||
            property->UpdateMethod() == Core::Entities::GamePropertyUpdateMethod::Max);
}

// A clean row of this device holding more of a statistic that only grows than the pulled copy.
bool HoldsMore(const LocalTournamentPlayerGameStatisticsItem& stored, const LocalTournamentPlayerGameStatisticsItem& pulled,
               const std::vector<Core::Entities::GameProperty>& properties,
               const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator& authenticator) {
    // With a Sum property, stored 12 against pulled 10 keeps the stored row; 10 against 10 does
    // not, as the comparison is strict. Types are matched before CompareTo runs, and the token is
    // checked last, so a higher value whose token fails does not win.
    const auto& kept = stored.GamePropertyValue().PropertyValue();
    const auto& brought = pulled.GamePropertyValue().PropertyValue();
    return OnlyGrows(properties, stored.GamePropertyValue().GamePropertyId()) && kept.Type() == brought.Type() &&
           kept.CompareTo(brought) > 0 && authenticator.IsAuthentic(stored);
}
}  // namespace

SaveRemoteTournamentPlayerProfileUseCase::SaveRemoteTournamentPlayerProfileUseCase(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::Users::Local::ILocalUsersRepository> localUsers,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> players,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository> statistics,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        statisticsAuthenticator,
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties)
    : _database(std::move(database)),
      _localUsers(std::move(localUsers)),
      _players(std::move(players)),
      _statistics(std::move(statistics)),
      _statisticsAuthenticator(std::move(statisticsAuthenticator)),
      _gamesProperties(std::move(gamesProperties)) {
    if (!_database || !_localUsers || !_players || !_statistics || !_statisticsAuthenticator || !_gamesProperties)
        throw Platform::ArgumentNullException("SaveRemoteTournamentPlayerProfileUseCase");
}

std::int32_t SaveRemoteTournamentPlayerProfileUseCase::Execute(const SaveRemoteTournamentPlayerProfileUseCaseArgs& args) {
    const auto& profile = args.Profile.TournamentPlayerProfile();
    const auto& player = profile.TournamentPlayer();
    const auto properties = _gamesProperties->GetGamesProperties();
    TournamentsTransaction::Run(*_database, [&] {
        // Read inside the transaction so that the comparison and the write below belong together.
        const auto stored = _statistics->Get(player.Player().UserId(), player.TournamentId(),
                                             player.TournamentSeasonId());
        std::vector<LocalTournamentPlayerGameStatisticsItem> items;
        for (const auto& statisticsItem : profile.UserGameStatistics()) {
            Core::Entities::TournamentPlayerGameStatisticsItem item(statisticsItem, player.TournamentId(),
                                                                   player.TournamentSeasonId());
            LocalTournamentPlayerGameStatisticsItem row(item, std::string(), false);
            // The match has to hold for rows with different values, as HoldsMore then compares
            // those. A dirty row is kept whatever its value: stored 8 and dirty stays even against
            // a pulled 10.
            bool kept = std::any_of(stored.begin(), stored.end(), [&](const auto& local) {
                return local == row && (local.IsDirty() || HoldsMore(local, row, properties, *_statisticsAuthenticator));
            });
            if (kept)
                continue;
            // The token is made before the next line moves item away.
            auto token = args.EncryptWithToken ? _statisticsAuthenticator->CreateToken(item) : std::string();
            items.emplace_back(std::move(item), std::move(token), false);
        }
        Core::Entities::User user(player.Player().UserId(), player.Player().Name(), player.Player().Avatar(),
                                  player.Player().Country(), player.JoinedAt(), player.JoinedAt());
        _localUsers->AddOrIgnoreLocalUser(Data::Users::Local::LocalUser(std::move(user), false));
        // A dirty player row holds a join the cloud has not been told of yet: it stays as it is.
        if (!_players->IsDirty(player.TournamentId(), player.TournamentSeasonId(), player.Player().UserId()))
            _players->AddOrUpdateLocalTournamentPlayer(
                Data::Tournaments::Local::LocalTournamentPlayer(player, false));
        // Rows that were kept are not in this list, so they hold on to their value and dirty flag
        // for a later push.
        _statistics->AddOrUpdate(items);
    });
    // The answer is 0 whatever was stored or kept, so it tells the caller nothing about the number
    // of rows.
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
