#pragma once
// A tournament the real configuration import has written, on a real migrated database file:
// tournament "t1" with its details, an "en" and a "de" text, two leaderboards of the game
// "summary" ("score", a long ranked descending with 50 places and place-range rewards: place
// 1 a catalog item, places 2-5 50 coins; "time", a double ranked ascending with 10 places and
// no rewards), the currency "coins" and the catalog item "Bottle_02"; and the running season
// "s1" (index 1) of "t1". Every row is checked after the import, so a foreign key that refuses
// one shows here and not as a silent gap later.
//
// TournamentsConfiguration::Import writes the same configuration into any migrated database
// (a VeskInstallation's, say); TournamentsFixture gives a test its own database with it.
// Link Vesk.Features.Initialization and Vesk.Data.SharedPreferences.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Device/DeviceInfo.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"
#include "Vesk/Vesk.Data.SharedPreferences/SharedPreferencesGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/CatalogConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/CurrenciesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/GamePropertiesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/GamesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/TournamentsConfigurationGateway.h"

namespace TestSupport {

class TournamentsConfiguration {
public:
    static constexpr const char* TournamentId = "t1";
    static constexpr const char* SeasonId = "s1";
    static constexpr const char* GameId = "summary";
    static constexpr const char* ScoreProperty = "score";  // long, max; leaderboard desc, 50 places
    static constexpr const char* TimeProperty = "time";    // double, min; leaderboard asc, 10 places
    static constexpr const char* CurrencyId = "coins";
    static constexpr const char* CatalogItemId = "Bottle_02";
    static constexpr std::int64_t SeasonAnnounceDate = 1'000'000;
    static constexpr std::int64_t SeasonStartDate = 1'100'000;
    static constexpr std::int64_t SeasonEndDate = 1'700'000;
    static constexpr std::int32_t SeasonGroupTimeOffset = 3600;

    // Writes the assets into `assetsFolder`, imports them through the real gateways, stores
    // the running season and checks that every row is there. Resources load from the
    // shipped root again afterwards.
    static void Import(const std::shared_ptr<Korvashane::Vesk::Core::Database::IDatabase>& database,
                       const std::filesystem::path& assetsFolder) {
        namespace Init = Korvashane::Vesk::Features::Initialization;
        using Json = nlohmann::ordered_json;
        std::filesystem::create_directories(assetsFolder);
        auto write = [&](const char* name, const char* type, const char* field, Json value) {
            Json json = Json::object();
            json["$type"] = type;
            json["_assetHash"] = std::string("fixture-") + name;
            json[field] = std::move(value);
            std::ofstream(assetsFolder / (std::string(name) + ".json")) << json.dump(2);
        };
        write("Properties", "GamePropertiesConfigurationAsset", "_gameProperties",
              Json::array({Json{{"_propertyId", ScoreProperty}, {"_propertyType", 4}, {"_updateMethod", 3}},
                           Json{{"_propertyId", TimeProperty}, {"_propertyType", 2}, {"_updateMethod", 2}}}));
        write("Games", "GamesConfigurationAsset", "_games", Json::array({GameId}));
        write("Currencies", "CurrenciesConfigurationAsset", "_currencies",
              Json::array({Json{{"_currencyId", CurrencyId}, {"_startAmount", 200}}}));
        write("Catalog", "CatalogConfigurationAsset", "_items",
              Json::array({Json{
                  {"_itemId", CatalogItemId},
                  {"_itemClass", "bottle"},
                  {"_itemFamily", "cosmetics"},
                  {"_itemPath", "Bottles/Bottle_02"},
                  {"_localization",
                   Json::array({Json{{"_language", "en"}, {"_title", "Ocean"}, {"_description", "d"}}})}}}));
        auto reward = [](int type, const char* item, const char* currency, int start, int end, int amount) {
            return Json{{"_rewardTypeId", type},
                        {"_rewardCatalogItemId", item},
                        {"_rewardCurrencyId", currency},
                        {"_startPlace", start},
                        {"_endPlace", end},
                        {"_amount", amount}};
        };
        Json leaderboards =
            Json::array({Json{{"_gameId", GameId},
                              {"_gamePropertyId", ScoreProperty},
                              {"_sortingOrderId", 1},
                              {"_size", 50},
                              {"_rewards", Json::array({reward(0, CatalogItemId, "", 1, 1, 1),
                                                        reward(1, "", CurrencyId, 2, 5, 50)})}},
                         Json{{"_gameId", GameId},
                              {"_gamePropertyId", TimeProperty},
                              {"_sortingOrderId", 0},
                              {"_size", 10},
                              {"_rewards", Json::array()}}});
        Json localizations = Json::array({Json{{"_language", "EN"},
                                               {"_name", "Weekly Cup"},
                                               {"_description", "Sort fast"},
                                               {"_announce", "Soon"}},
                                          Json{{"_language", "DE"},
                                               {"_name", "Wochenpokal"},
                                               {"_description", "Schnell"},
                                               {"_announce", "Bald"}}});
        write("Tournaments", "TournamentsConfigurationAsset", "_tournaments",
              Json::array({Json{
                  {"_tournamentId", TournamentId},
                  {"_tournamentClass", "leaderboard"},
                  {"_tournamentFamily", "weekly"},
                  {"_tournamentDetails", {{"_cover", "Covers/t1"}, {"_icon", "Icons/t1"}, {"_priority", 3}}},
                  {"_tournamentLocalizations", localizations},
                  {"_tournamentLeaderboards", leaderboards}}}));

        auto preferences =
            std::make_shared<Korvashane::Vesk::Data::SharedPreferences::SharedPreferencesGateway>(database);
        Platform::Storage::Resources::SetRoot(assetsFolder);
        Run(Init::GamePropertiesConfigurationGateway(
                database, preferences, std::make_shared<Init::PropertyTypeEntryIdMapper>(),
                std::make_shared<Init::PropertyUpdateMethodEntryIdMapper>())
                .SyncGamePropertiesConfiguration("Properties"));
        Run(Init::GamesConfigurationGateway(database, preferences).SyncGameTypesConfiguration("Games"));
        Run(Init::CurrenciesConfigurationGateway(database, preferences)
                .SyncCurrenciesConfiguration("Currencies"));
        Run(Init::CatalogConfigurationGateway(database, preferences).SyncCatalogConfiguration("Catalog"));
        Run(Init::TournamentsConfigurationGateway(
                database, preferences, std::make_shared<Init::RewardTypeEntryIdMapper>(),
                std::make_shared<Init::TournamentLeaderboardSortingOrderEntryIdMapper>())
                .SyncTournamentsConfiguration("Tournaments"));
        Platform::Storage::Resources::SetRoot({});

        ASSERT_EQ(database->Execute(
                      "INSERT INTO TOURNAMENTS_SEASONS(ID, SEASON_INDEX, TOURNAMENT_ID, "
                      "TOURNAMENT_SEASON_STATE_ID, ANNOUNCE_DATE, START_DATE, END_DATE, GROUP_TIME_OFFSET) "
                      "VALUES (?, 1, ?, 'running', ?, ?, ?, ?);",
                      SeasonId, TournamentId, SeasonAnnounceDate, SeasonStartDate, SeasonEndDate,
                      SeasonGroupTimeOffset),
                  1);
        for (auto [table, rows] : {std::pair{"GAMES_PROPERTIES", 2},
                                   {"CURRENCIES", 1},
                                   {"CATALOG_ITEMS", 1},
                                   {"TOURNAMENTS", 1},
                                   {"TOURNAMENTS_DETAILS", 1},
                                   {"TOURNAMENTS_LOCALIZATIONS", 2},
                                   {"TOURNAMENTS_LEADERBOARDS", 2},
                                   {"TOURNAMENTS_LEADERBOARDS_REWARDS", 2},
                                   {"TOURNAMENTS_SEASONS", 1}})
            ASSERT_EQ(Count(*database, std::string("SELECT COUNT(*) AS V FROM ") + table + ";"), rows)
                << table;
    }

    static std::int64_t Count(Korvashane::Vesk::Core::Database::IDatabase& database,
                              const std::string& query) {
        Korvashane::Vesk::Core::Database::ColumnValueMapper<std::int64_t> value("V");
        return database.Fetch(query, value).at(0);
    }

    // A further statistic of the game ("integer" etc., "sum" etc. as the entry ids read), for
    // tests of an update method the configuration above lacks.
    static void AddProperty(Korvashane::Vesk::Core::Database::IDatabase& database, const std::string& id,
                            const std::string& type, const std::string& method) {
        ASSERT_EQ(database.Execute("INSERT INTO GAMES_PROPERTIES(ID, GAME_PROPERTY_TYPE_ID, "
                                   "GAME_PROPERTY_UPDATE_METHOD_ID) VALUES(?, ?, ?);",
                                   id, type, method),
                  1);
    }

    // A user row with the card the tournament rows show.
    static void AddUser(Korvashane::Vesk::Core::Database::IDatabase& database, const std::string& id,
                        const std::string& name = "Brave Otter", const std::string& avatar = "a1",
                        const std::string& country = "de") {
        ASSERT_EQ(database.Execute("INSERT INTO USERS(ID, NAME, AVATAR, COUNTRY, CREATED_AT, UPDATED_AT, "
                                   "RELEVANCE_TIMESTAMP, IS_DIRTY) VALUES(?, ?, ?, ?, 10, 20, 20, 0);",
                                   id, name, avatar, country),
                  1);
    }

private:
    // The imports complete at once: resources load synchronously.
    static void Run(const Platform::Async::Task<>& task) {
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
};

// A fresh migrated database file with the tournament configuration, on the fake clock at
// Now (unix seconds), with the device identifier the row tokens are bound to.
class TournamentsFixture : public FrameFixture {
protected:
    static constexpr std::int64_t Now = 1'200'000;

    void SetUp() override {
        FrameFixture::SetUp();
        clock->SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(Now)));
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests("0123456789abcdef0123456789abcdef");
        auto folder = temp / "data";
        std::filesystem::create_directories(folder);
        databaseCore = std::make_shared<Korvashane::Vesk::Core::Database::DatabaseCoreModule>(
            std::function<std::shared_ptr<Korvashane::Vesk::Core::Database::IDatabase>()>([folder] {
                return std::make_shared<Korvashane::Vesk::Core::Database::SqlDatabase>(
                    Korvashane::Vesk::SQLite::SQLiteDatabaseFile{"VeskTestDatabase", {}}, folder);
            }));
        auto manager = databaseCore->GetDatabaseManagerProvider()->Provide();
        manager->Initialize();
        ASSERT_TRUE(manager->IsInitialized());
        database = databaseCore->GetDatabaseProvider()->Provide();
        ASSERT_NO_FATAL_FAILURE(TournamentsConfiguration::Import(database, temp / "assets"));
    }
    void TearDown() override {
        Platform::Storage::Resources::SetRoot({});
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(std::nullopt);
        FrameFixture::TearDown();
    }

    std::int64_t Count(const std::string& query) { return TournamentsConfiguration::Count(*database, query); }
    void AddUser(const std::string& id, const std::string& name = "Brave Otter",
                 const std::string& avatar = "a1", const std::string& country = "de") {
        TournamentsConfiguration::AddUser(*database, id, name, avatar, country);
    }

    TempDir temp;
    std::shared_ptr<Korvashane::Vesk::Core::Database::DatabaseCoreModule> databaseCore;
    std::shared_ptr<Korvashane::Vesk::Core::Database::IDatabase> database;
};

}  // namespace TestSupport
