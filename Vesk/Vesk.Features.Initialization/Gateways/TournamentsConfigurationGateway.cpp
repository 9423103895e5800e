#include "Vesk/Vesk.Features.Initialization/Gateways/TournamentsConfigurationGateway.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Resources/ResourceLoader.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ConfigurationImport.h"

namespace Korvashane::Vesk::Features::Initialization {

TournamentsConfigurationGateway::TournamentsConfigurationGateway(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway,
        std::shared_ptr<RewardTypeEntryIdMapper> rewardTypeEntryIdMapper,
        std::shared_ptr<TournamentLeaderboardSortingOrderEntryIdMapper> tournamentLeaderboardSortingOrderEntryIdMapper)
    : _database(std::move(database)), _configurationSyncNote(std::move(sharedPreferencesGateway), Section), _rewardTypeEntryIdMapper(std::move(rewardTypeEntryIdMapper)), _tournamentLeaderboardSortingOrderEntryIdMapper(std::move(tournamentLeaderboardSortingOrderEntryIdMapper)) {
    if (!_database) throw Platform::ArgumentNullException("database");
    if (!_rewardTypeEntryIdMapper) throw Platform::ArgumentNullException("rewardTypeEntryIdMapper");
    if (!_tournamentLeaderboardSortingOrderEntryIdMapper) throw Platform::ArgumentNullException("tournamentLeaderboardSortingOrderEntryIdMapper");
}

Platform::Async::Task<> TournamentsConfigurationGateway::SyncTournamentsConfiguration(std::string configurationPath) {
    Core::ResourceLoader<TournamentsConfigurationAsset> loader;
    const TournamentsConfigurationAsset asset = co_await loader.Load(configurationPath);
    if (ConfigurationImport::IsAlreadyImported(asset, _configurationSyncNote, Section)) co_return;
    ConfigurationImport::WriteInTransaction(*_database, [this, &asset] { InsertTournaments(asset); });
    // The hash the asset carries: a row the database refused waits for the asset's next change.
    _configurationSyncNote.SetValue(asset.AssetHash());
}

namespace {

// An empty id means no item (or no currency): stored as NULL, it meets no foreign key.
Core::Database::SQLiteValue OptionalId(const std::string& id) {
    return id.empty() ? Core::Database::SQLiteValue(nullptr) : Core::Database::SQLiteValue(id);
}

}  // namespace

void TournamentsConfigurationGateway::InsertTournaments(const TournamentsConfigurationAsset& asset) {
    for (const auto& tournament : asset.GetTournaments()) {
        const auto& tournamentId = tournament.GetTournamentId();
        _database->Execute(
            "INSERT INTO TOURNAMENTS(ID,CLASS,FAMILY)VALUES(?,?,?) ON CONFLICT (ID) DO UPDATE SET "
            "CLASS = excluded.CLASS, FAMILY = excluded.FAMILY;",
            tournamentId, tournament.GetTournamentClass(), tournament.GetTournamentFamily());
        const auto& details = tournament.GetTournamentDetails();
        _database->Execute(
            "INSERT INTO TOURNAMENTS_DETAILS(TOURNAMENT_ID,COVER,ICON,PRIORITY)VALUES(?,?,?,?) ON CONFLICT "
            "(TOURNAMENT_ID) DO UPDATE SET COVER = excluded.COVER, ICON = excluded.ICON, PRIORITY = excluded.PRIORITY;",
            tournamentId, details.GetCover(), details.GetIcon(), details.GetPriority());
        for (const auto& localization : tournament.GetTournamentLocalizations()) {
            _database->Execute(
                "INSERT INTO TOURNAMENTS_LOCALIZATIONS(TOURNAMENT_ID,LANGUAGE,NAME,DESCRIPTION,ANNOUNCE)VALUES(?,?,?,?,?) "
                "ON CONFLICT (TOURNAMENT_ID, LANGUAGE) DO UPDATE SET NAME = excluded.NAME, "
                "DESCRIPTION = excluded.DESCRIPTION, ANNOUNCE = excluded.ANNOUNCE;",
                tournamentId, ConfigurationImport::ToLowerInvariant(localization.GetLanguage()), localization.GetName(),
                localization.GetDescription(), localization.GetAnnounce());
        }
        // A listed tournament's rewards are replaced as a whole, whatever leaderboard they belong to.
        _database->Execute("DELETE FROM TOURNAMENTS_LEADERBOARDS_REWARDS WHERE TOURNAMENT_ID = ?;", tournamentId);
        for (const auto& leaderboard : tournament.GetTournamentLeaderboards()) {
            InsertTournamentLeaderboard(tournamentId, leaderboard);
        }
    }
}

void TournamentsConfigurationGateway::InsertTournamentLeaderboard(const std::string& tournamentId,
                                                                  const TournamentLeaderboard& leaderboard) {
    auto sortingOrder = _tournamentLeaderboardSortingOrderEntryIdMapper->Map(leaderboard.GetSortingOrderId());
    _database->Execute(
        "INSERT INTO TOURNAMENTS_LEADERBOARDS(TOURNAMENT_ID,GAME_ID,GAME_PROPERTY_ID,"
        "TOURNAMENT_LEADERBOARD_SORTING_ORDER_ID,SIZE)VALUES(?,?,?,?,?) ON CONFLICT (TOURNAMENT_ID, GAME_ID, "
        "GAME_PROPERTY_ID) DO UPDATE SET TOURNAMENT_LEADERBOARD_SORTING_ORDER_ID = "
        "excluded.TOURNAMENT_LEADERBOARD_SORTING_ORDER_ID, SIZE = excluded.SIZE;",
        tournamentId, leaderboard.GetGameId(), leaderboard.GetGamePropertyId(), sortingOrder, leaderboard.GetSize());
    for (const auto& reward : leaderboard.GetRewards()) {
        auto rewardType = _rewardTypeEntryIdMapper->Map(reward.GetRewardTypeId());
        _database->Execute(
            "INSERT INTO TOURNAMENTS_LEADERBOARDS_REWARDS(TOURNAMENT_ID,GAME_ID,GAME_PROPERTY_ID,REWARD_TYPE_ID,"
            "REWARD_CATALOG_ITEM_ID,REWARD_CURRENCY_ID,START_PLACE,END_PLACE,AMOUNT)VALUES(?,?,?,?,?,?,?,?,?);",
            tournamentId, leaderboard.GetGameId(), leaderboard.GetGamePropertyId(), rewardType,
            OptionalId(reward.GetRewardCatalogItemId()), OptionalId(reward.GetRewardCurrencyId()),
            reward.GetStartPlace(), reward.GetEndPlace(), reward.GetAmount());
    }
}

}  // namespace Korvashane::Vesk::Features::Initialization
