/*
 * Runs the import of configuration assets into the database and checks the rows, the recorded hash
 * notes and the log. A test writes an asset as JSON with a hash of its choice, hands its name to a
 * gateway, then reads the tables. An asset whose hash equals the note is skipped; otherwise its
 * rows are written and the note follows. A value that can't be mapped undoes the whole import,
 * while a row the database refuses is just left out. The users import differs: it passes its paths
 * to a generator.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/Initialization/ImportFixture.h"
#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyTokenSource.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/CatalogConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/CurrenciesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/DailyChallengesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/GamePropertiesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/GamesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/TournamentsConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/UsersConfigurationGateway.h"

using namespace Korvashane::Vesk::Features::Initialization;
using Json = nlohmann::ordered_json;

namespace {

// Holds six gateways that share one database and one set of preferences, so an import sees the
// rows and notes that earlier imports of the same test left.
class ConfigurationImportTest : public VeskInitializationTests::ImportFixture {
protected:
    void SetUp() override {
        // Goes first, so that the base fixture is ready before the gateways take its database and
        // preferences.
        ImportFixture::SetUp();
        // The mappers turn the numbers in an asset into the text ids of the tables, for example
        // property type 3 into 'string' and update method 0 into 'ignore'. A number they don't
        // know makes the import fail.
        gameProperties = std::make_shared<GamePropertiesConfigurationGateway>(
            database, preferences, std::make_shared<PropertyTypeEntryIdMapper>(),
            std::make_shared<PropertyUpdateMethodEntryIdMapper>());
        games = std::make_shared<GamesConfigurationGateway>(database, preferences);
        currencies = std::make_shared<CurrenciesConfigurationGateway>(database, preferences);
        catalog = std::make_shared<CatalogConfigurationGateway>(database, preferences);
        dailyChallenges = std::make_shared<DailyChallengesConfigurationGateway>(database, preferences);
        tournaments = std::make_shared<TournamentsConfigurationGateway>(
            database, preferences, std::make_shared<RewardTypeEntryIdMapper>(),
            std::make_shared<TournamentLeaderboardSortingOrderEntryIdMapper>());
    }

    // Tournaments come last, because their leaderboards and rewards refer to games, properties,
    // currencies and catalog items. Imported earlier, those rows would be refused by their foreign
    // keys and left out without an error.
    void ImportShipped() {
        Run(gameProperties->SyncGamePropertiesConfiguration("Vesk Game Properties Configuration"));
        Run(games->SyncGameTypesConfiguration("Vesk Games Configuration"));
        Run(currencies->SyncCurrenciesConfiguration("Vesk Currencies Configuration"));
        Run(catalog->SyncCatalogConfiguration("Vesk Catalog Configuration"));
        Run(dailyChallenges->SyncDailyChallengesConfiguration("Vesk Daily Challenges Configuration"));
        Run(tournaments->SyncTournamentsConfiguration("Vesk Tournaments Configuration"));
    }

    // The single inner failure of the aggregate an import failed with.
    static std::string InnerMessage(const Platform::Async::Task<>& task) {
        // Reading Result() throws the failure of the task. A task that did not fail, or failed
        // with something other than an aggregate, ends at the empty return below, so the caller's
        // comparison with the expected message fails as well.
        EXPECT_TRUE(task.IsFaulted());
        try {
            task.Result();
        } catch (const Platform::AggregateException& e) {
            EXPECT_EQ(e.InnerExceptions().size(), 1u);
            return Platform::DescribeException(e.InnerException());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not an aggregate: " << e.what();
        }
        return {};
    }

    // Builds an asset of one field. The type must name the class the gateway expects, or loading
    // fails. The hash is free text that the import compares but does not recompute, so a test
    // forces a new import by changing "h1" to "h2".
    static Json Asset(const char* type, const char* hash, const char* field, Json value) {
        Json json = Json::object();
        json["$type"] = type;
        json["_assetHash"] = hash;
        json[field] = std::move(value);
        return json;
    }
    // Takes plain numbers instead of the enumerations, so that a test can also write a value with
    // no mapping, such as 9. The braces give a JSON object because each inner pair starts with a
    // string.
    static Json Property(const char* id, int type, int method) {
        return Json{{"_propertyId", id}, {"_propertyType", type}, {"_updateMethod", method}};
    }
    // Both ids are written whatever the type is; the test leaves the one that doesn't apply empty,
    // and the import stores that one as NULL.
    static Json Reward(int type, const char* item, const char* currency, int start, int end, int amount) {
        return Json{{"_rewardTypeId", type}, {"_rewardCatalogItemId", item}, {"_rewardCurrencyId", currency},
                    {"_startPlace", start},  {"_endPlace", end},             {"_amount", amount}};
    }
    // The default order 1 is stored as 'desc'. A test passes another number, such as 7, to make
    // the mapping fail.
    static Json Leaderboard(const char* game, const char* property, Json rewards, int order = 1, int size = 10) {
        return Json{{"_gameId", game}, {"_gamePropertyId", property}, {"_sortingOrderId", order},
                    {"_size", size},   {"_rewards", std::move(rewards)}};
    }
    // Class, family and details are fixed, so tests differ just in the id, the leaderboards and
    // the localizations.
    static Json Tournament(const char* id, Json leaderboards, Json localizations = Json::array()) {
        return Json{{"_tournamentId", id},
                    {"_tournamentClass", "leaderboard"},
                    {"_tournamentFamily", "weekly"},
                    {"_tournamentDetails", {{"_cover", "c"}, {"_icon", "i"}, {"_priority", 3}}},
                    {"_tournamentLocalizations", std::move(localizations)},
                    {"_tournamentLeaderboards", std::move(leaderboards)}};
    }
    // Games, properties, currencies and catalog items the tournament rows may refer to.
    void WriteTournamentsPrerequisites() {
        // Written by SQL and not through the gateways, so a tournament test depends on no other
        // import and gets exactly the ids it names.
        database->Execute("INSERT INTO GAMES(ID) VALUES('classic');");
        // No columns are listed here or in the next two inserts, so the values must match the
        // tables in number and order; a new column means a change here.
        database->Execute("INSERT INTO GAMES_PROPERTIES VALUES('moves','long','sum');");
        database->Execute("INSERT INTO CURRENCIES VALUES('coins',0,'t');");
        database->Execute("INSERT INTO CATALOG_ITEMS VALUES('Bottle_02','bottle','cosmetics','Bottles/Bottle_02');");
    }

    // gtest makes a new fixture object for each test, so SetUp fills these afresh and no gateway
    // is carried over to the next test.
    std::shared_ptr<GamePropertiesConfigurationGateway> gameProperties;
    std::shared_ptr<GamesConfigurationGateway> games;
    std::shared_ptr<CurrenciesConfigurationGateway> currencies;
    std::shared_ptr<CatalogConfigurationGateway> catalog;
    std::shared_ptr<DailyChallengesConfigurationGateway> dailyChallenges;
    std::shared_ptr<TournamentsConfigurationGateway> tournaments;
};

}  // namespace

TEST_F(ConfigurationImportTest, FirstStartImportsEveryAssetAndTheNextStartSkipsThemAll) {
    ImportShipped();
    EXPECT_EQ(Count("GAMES"), 2) << "the seeded 'summary' and 'classic'";
    EXPECT_GE(Count("GAMES_PROPERTIES"), 5);
    EXPECT_EQ(Count("CURRENCIES"), 1);
    EXPECT_GE(Count("CATALOG_ITEMS"), 2);
    EXPECT_EQ(Count("CATALOG_ITEMS_LOCALIZATIONS"), Count("CATALOG_ITEMS"));
    EXPECT_EQ(Count("DAILY_CHALLENGES_MONTHS"), 12);
    EXPECT_EQ(Text("SELECT MIN(ID) || '-' || MAX(ID) AS V FROM DAILY_CHALLENGES_MONTHS;"), "1-12");
    EXPECT_EQ(Count("TOURNAMENTS"), 2);
    EXPECT_GT(Count("TOURNAMENTS_LEADERBOARDS_REWARDS"), 0) << "every reward met its foreign keys";
    // The token is made from the currency id and its starting amount, so it is computed here from
    // the same pair, "coins" and 200, instead of being written out.
    EXPECT_EQ(Text("SELECT START_AMOUNT || ':' || TOKEN AS V FROM CURRENCIES WHERE ID = 'coins';"),
              "200:" + Korvashane::Vesk::Core::Identifier::CreateToken(
                           Korvashane::Vesk::Data::Currencies::Local::LocalCurrencyTokenSource("coins", 200)));
    for (const char* section : {"game_properties", "games", "currencies", "catalog", "daily_challenges", "tournaments"})
        EXPECT_EQ(Note(section).size(), 64u) << section;
    // Without this message no import was skipped, so the rows above come from the assets
    // themselves.
    EXPECT_FALSE(log.Contains("configuration asset is the same"));

    // The deleted row is a probe: an import that wrote again would bring 'classic' back and the
    // count to 2, while a skipped one leaves 1.
    database->Execute("DELETE FROM GAMES WHERE ID = 'classic';");
    // Drops the messages of the first run, so that those found below must come from the second.
    log.Clear();
    ImportShipped();
    EXPECT_EQ(Count("GAMES"), 1) << "an unchanged asset writes nothing";
    for (const char* section : {"game_properties", "games", "currencies", "catalog", "daily_challenges", "tournaments"})
        EXPECT_TRUE(log.Contains(std::string(section) + " configuration asset is the same, ignore.")) << section;
}

TEST_F(ConfigurationImportTest, ChangedAssetIsImportedAgainWithoutDeletingOldEntries) {
    WriteAsset("Currencies", Asset("CurrenciesConfigurationAsset", "h1", "_currencies",
                                   Json::array({{{"_currencyId", "coins"}, {"_startAmount", 100}}})));
    Run(currencies->SyncCurrenciesConfiguration("Currencies"));
    WriteAsset("Currencies", Asset("CurrenciesConfigurationAsset", "h2", "_currencies",
                                   Json::array({{{"_currencyId", "coins"}, {"_startAmount", 250}}})));
    Run(currencies->SyncCurrenciesConfiguration("Currencies"));
    // The row for "coins" is updated in place, and its token must follow the amount: a token still
    // made from 100 would no longer match the 250 beside it.
    EXPECT_EQ(Text("SELECT START_AMOUNT || ':' || TOKEN AS V FROM CURRENCIES;"),
              "250:" + Korvashane::Vesk::Core::Identifier::CreateToken(
                           Korvashane::Vesk::Data::Currencies::Local::LocalCurrencyTokenSource("coins", 250)));
    EXPECT_EQ(Note("currencies"), "h2");

    // The same id twice in one asset is no error and ends as one row.
    WriteAsset("Games", Asset("GamesConfigurationAsset", "g1", "_games", Json::array({"classic", "classic"})));
    Run(games->SyncGameTypesConfiguration("Games"));
    WriteAsset("Games", Asset("GamesConfigurationAsset", "g2", "_games", Json::array({"daily"})));
    Run(games->SyncGameTypesConfiguration("Games"));
    EXPECT_EQ(Count("GAMES"), 3) << "summary, classic (removed from the asset but kept) and daily";
}

TEST_F(ConfigurationImportTest, EmptyStoredHashIsNeverImportedWhileTheNoteIsAbsent) {
    WriteAsset("Games", Asset("GamesConfigurationAsset", "", "_games", Json::array({"classic"})));
    Run(games->SyncGameTypesConfiguration("Games"));
    // Just the seeded game is there. The import decides by the hash alone, so the missing
    // 'classic' is not noticed.
    EXPECT_EQ(Count("GAMES"), 1);
    EXPECT_TRUE(log.Contains("games configuration asset is the same, ignore."));
}

// The first property is valid and written before the second, with type 9, fails to map. Both
// belong to one transaction, so neither stays.
TEST_F(ConfigurationImportTest, UnknownEnumerationValueRollsBackTheWholeAsset) {
    WriteAsset("Properties", Asset("GamePropertiesConfigurationAsset", "p1", "_gameProperties",
                                   Json::array({Property("moves", 4, 1), Property("broken", 9, 1)})));
    auto task = gameProperties->SyncGamePropertiesConfiguration("Properties");
    EXPECT_EQ(InnerMessage(task), "9 is not supported for mapping!");
    EXPECT_EQ(Count("GAMES_PROPERTIES"), 0) << "the row before the bad one is rolled back too";
    // As no hash was recorded, the next start tries this asset again.
    EXPECT_EQ(Note("game_properties"), "");
}

// Unlike an unknown enumeration value, a row refused by the database does not stop the import.
// Since the hash is recorded all the same, the refused row is not tried again until the hash of
// the asset changes.
TEST_F(ConfigurationImportTest, RefusedRowIsLeftOutAndTheHashStillRecorded) {
    WriteAsset("Properties", Asset("GamePropertiesConfigurationAsset", "p1", "_gameProperties",
                                   Json::array({Property("a", 0, 1), Property("b", 3, 0)})));
    Run(gameProperties->SyncGamePropertiesConfiguration("Properties"));
    // Type 0 with method 1 becomes integer/sum, and type 3 with method 0 becomes string/ignore.
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(ID || '=' || GAME_PROPERTY_TYPE_ID || '/' || GAME_PROPERTY_UPDATE_METHOD_ID) "
                   "AS V FROM GAMES_PROPERTIES;"),
              "a=integer/sum,b=string/ignore");

    // A month reward naming no catalog item would break no key, but a tournament reward
    // naming a missing game is refused by its foreign key.
    database->Execute("INSERT INTO TOURNAMENTS_LEADERBOARDS_SORTING_ORDERS(ID) VALUES('asc') ON CONFLICT DO NOTHING;");
    // Property "a" was imported above, so the game is the reference that fails.
    WriteAsset("Tournaments",
               Asset("TournamentsConfigurationAsset", "t1", "_tournaments",
                     Json::array({Tournament("weekly", Json::array({Leaderboard("nogame", "a", Json::array(
                                                                                  {Reward(1, "", "", 1, 1, 5)}))}))})));
    Run(tournaments->SyncTournamentsConfiguration("Tournaments"));
    EXPECT_EQ(Count("TOURNAMENTS"), 1);
    // The tournament itself stays. Its leaderboard is refused for the missing game, and the
    // reward, which belongs to that leaderboard, does not get in either.
    EXPECT_EQ(Count("TOURNAMENTS_LEADERBOARDS"), 0);
    EXPECT_EQ(Count("TOURNAMENTS_LEADERBOARDS_REWARDS"), 0);
    EXPECT_EQ(Note("tournaments"), "t1");
}

// Three ways to fail before any row is written: no asset of that name, an asset of another class,
// and a list of numbers where strings are expected.
TEST_F(ConfigurationImportTest, BrokenOrMissingAssetFailsTheImportWithoutWriting) {
    EXPECT_TRUE(games->SyncGameTypesConfiguration("No Such Asset").IsFaulted());
    WriteAsset("Games", Asset("CurrenciesConfigurationAsset", "x", "_currencies", Json::array()));
    EXPECT_TRUE(games->SyncGameTypesConfiguration("Games").IsFaulted()) << "an asset of another class";
    WriteAsset("Games", Asset("GamesConfigurationAsset", "x", "_games", Json::array({1, 2})));
    auto task = games->SyncGameTypesConfiguration("Games");
    ASSERT_TRUE(task.IsFaulted());
    // A failure to read the asset comes out of the task as it is, whereas a failure while rows are
    // written arrives inside an aggregate, which InnerMessage unpacks.
    EXPECT_THROW(task.Result(), Platform::FormatException);
    EXPECT_EQ(Note("games"), "");
}

TEST_F(ConfigurationImportTest, CatalogLanguagesAreStoredInLowerCaseAndTheLaterEntryWins) {
    // "EN" and "en" fall on the same lower-case key, so three entries give two rows and "Ocean"
    // replaces "Blue".
    Json localizations = Json::array({{{"_language", "EN"}, {"_title", "Blue"}, {"_description", "first"}},
                                      {{"_language", "en"}, {"_title", "Ocean"}, {"_description", "second"}},
                                      {{"_language", "DE"}, {"_title", "Ozean"}, {"_description", "d"}}});
    Json item{{"_itemId", "Bottle_02"}, {"_itemClass", "bottle"}, {"_itemFamily", "cosmetics"},
              {"_itemPath", "Bottles/Bottle_02"}, {"_localization", localizations}};
    // A copy with the same item id, another path and no localizations. Its path replaces the first
    // one, but its empty list removes nothing: the texts of the first entry stay.
    Json again = item;
    again["_itemPath"] = "Bottles/Other";
    again["_localization"] = Json::array();
    WriteAsset("Catalog", Asset("CatalogConfigurationAsset", "c1", "_items", Json::array({item, again})));
    Run(catalog->SyncCatalogConfiguration("Catalog"));
    EXPECT_EQ(Text("SELECT PATH AS V FROM CATALOG_ITEMS;"), "Bottles/Other");
    // The inner query sorts by language so that the joined text has a fixed order to compare with.
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(LANGUAGE || ':' || TITLE || ':' || DESCRIPTION) AS V FROM "
                   "(SELECT * FROM CATALOG_ITEMS_LOCALIZATIONS ORDER BY LANGUAGE);"),
              "de:Ozean:d,en:Ocean:second");
}

TEST_F(ConfigurationImportTest, TournamentRewardsAreReplacedAsAWholeOnReimport) {
    WriteTournamentsPrerequisites();
    // Json::array is spelled out because a braced list of pairs that start with a string would
    // become an object, and a list of one element might not become an array.
    Json first = Json::array({Tournament(
        "weekly",
        Json::array({Leaderboard("classic", "moves",
                                 Json::array({Reward(0, "Bottle_02", "", 1, 1, 0), Reward(1, "", "coins", 2, 5, 50)}))}),
        Json::array({{{"_language", "EN"}, {"_name", "n"}, {"_description", "d"}, {"_announce", "a"}}}))});
    WriteAsset("Tournaments", Asset("TournamentsConfigurationAsset", "t1", "_tournaments", first));
    Run(tournaments->SyncTournamentsConfiguration("Tournaments"));
    // IFNULL is needed because joining NULL with || gives NULL, and GROUP_CONCAT skips NULL
    // values: a reward without one of its ids would vanish from the result instead of showing
    // 'null'.
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(REWARD_TYPE_ID || ':' || IFNULL(REWARD_CATALOG_ITEM_ID, 'null') || ':' || "
                   "IFNULL(REWARD_CURRENCY_ID, 'null') || ':' || AMOUNT) AS V FROM TOURNAMENTS_LEADERBOARDS_REWARDS;"),
              "catalog_item:Bottle_02:null:1,currency:null:coins:50")
        << "empty ids are stored as no id, and an amount below 1 as 1";
    EXPECT_EQ(Text("SELECT LANGUAGE AS V FROM TOURNAMENTS_LOCALIZATIONS;"), "en");
    EXPECT_EQ(Text("SELECT TOURNAMENT_LEADERBOARD_SORTING_ORDER_ID || ':' || SIZE AS V FROM TOURNAMENTS_LEADERBOARDS;"),
              "desc:10");

    // The leaderboard leaves the asset: its row stays, its rewards go.
    WriteAsset("Tournaments", Asset("TournamentsConfigurationAsset", "t2", "_tournaments",
                                    Json::array({Tournament("weekly", Json::array())})));
    // An import first deletes the rewards of the tournament and then writes those of the asset, so
    // none is left over from "t1". Leaderboards are not deleted this way.
    Run(tournaments->SyncTournamentsConfiguration("Tournaments"));
    EXPECT_EQ(Count("TOURNAMENTS_LEADERBOARDS"), 1);
    EXPECT_EQ(Count("TOURNAMENTS_LEADERBOARDS_REWARDS"), 0);
}

TEST_F(ConfigurationImportTest, TournamentWithUnknownSortingOrderRollsBackItsDeletions) {
    WriteTournamentsPrerequisites();
    WriteAsset("Tournaments",
               Asset("TournamentsConfigurationAsset", "t1", "_tournaments",
                     Json::array({Tournament("weekly", Json::array({Leaderboard(
                                                           "classic", "moves",
                                                           Json::array({Reward(1, "", "coins", 1, 1, 5)}))}))})));
    Run(tournaments->SyncTournamentsConfiguration("Tournaments"));
    // This asset has no rewards, so an import that went through would leave 0 of them. Finding 1
    // below shows that the deletion was undone, and the note stays at "t1" for the same reason.
    WriteAsset("Tournaments",
               Asset("TournamentsConfigurationAsset", "t2", "_tournaments",
                     Json::array({Tournament("weekly", Json::array({Leaderboard("classic", "moves", Json::array(), 7)}))})));
    EXPECT_EQ(InnerMessage(tournaments->SyncTournamentsConfiguration("Tournaments")), "7 is not supported for mapping!");
    EXPECT_EQ(Count("TOURNAMENTS_LEADERBOARDS_REWARDS"), 1) << "the deletion is rolled back with the rest";
    EXPECT_EQ(Note("tournaments"), "t1");
}

namespace {

// Test double for the users import: it remembers the properties it was given and throws when one
// of the three paths is empty.
class RefusingGenerator final : public Korvashane::Vesk::Data::Users::IUsersAttributesGeneratorGateway {
public:
    // Checks before it stores, so refused properties leave the earlier ones in place.
    void SetGeneratorProperties(const Korvashane::Vesk::Data::Users::UsersAttributesGeneratorProperties& p) override {
        if (p.AvatarsTextAssetPath().empty() || p.NamesTextAssetPath().empty() || p.NamesPrefixesTextAssetPath().empty())
            throw Platform::ArgumentException("All fields must be filled in!");
        properties = p;
    }
    // These answer at once with finished tasks; the test looks at nothing but the properties
    // handed over.
    Platform::Async::Task<std::string> GetRandomUserName() override { return Platform::Async::Task<std::string>::FromResult(""); }
    Platform::Async::Task<std::string> GetRandomUserAvatar() override { return Platform::Async::Task<std::string>::FromResult(""); }
    std::string GetCultureCountryCode() override { return ""; }
    Korvashane::Vesk::Data::Users::UsersAttributesGeneratorProperties properties;
};

}  // namespace

TEST_F(ConfigurationImportTest, UsersImportHandsThePathsToTheGeneratorAndFailsOnAnEmptyOne) {
    auto generator = std::make_shared<RefusingGenerator>();
    // Takes no database and no preferences. Both assets below carry the same hash and the second
    // still reaches the generator, so here the hash does not decide whether the import runs.
    UsersConfigurationGateway gateway(generator);
    Json configuration{{"_namesTextAssetPath", "N"}, {"_namesPrefixesTextAssetPath", "P"}, {"_avatarsTextAssetPath", "A"}};
    WriteAsset("Users", Asset("UsersConfigurationAsset", "", "_usersAttributesGeneratorConfiguration", configuration));
    Run(gateway.SyncUsersConfiguration("Users"));
    // The order is names, prefixes, avatars; three different letters would reveal two swapped
    // paths.
    EXPECT_EQ(generator->properties,
              Korvashane::Vesk::Data::Users::UsersAttributesGeneratorProperties("N", "P", "A"));

    configuration["_avatarsTextAssetPath"] = "";
    WriteAsset("Users", Asset("UsersConfigurationAsset", "", "_usersAttributesGeneratorConfiguration", configuration));
    auto task = gateway.SyncUsersConfiguration("Users");
    ASSERT_TRUE(task.IsFaulted());
    // The generator's exception does not leave the call above: it is kept in the task and thrown
    // when Result() is read, without an aggregate around it.
    EXPECT_THROW(task.Result(), Platform::ArgumentException);
}
