/*
 * Tests the local repositories for currencies, games and game properties against rows written with
 * plain SQL. A currency row carries a token computed from its id, its start amount and the device
 * identifier; the authenticator recomputes it, so a change to any of these must be detected. Games
 * and properties are read in table order, with text ids mapped to enum values. The last test
 * checks that the data modules open the database on first use and then share it.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Exceptions.h"
#include "Platform/Device/DeviceInfo.h"
#include "Tests/Vesk/Data/DatabaseFixture.h"
#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.Catalog/Local/DI/LocalCatalogDataModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/DI/LocalCurrenciesDataModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyAuthenticator.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyTokenSource.h"
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/PropertyUpdateMethodFromEntryIdMapper.h"

using namespace Korvashane::Vesk::Data::Currencies::Local;
using Korvashane::Vesk::Data::Currencies::Local::DI::LocalCurrenciesDataModule;
using Korvashane::Vesk::Core::Identifier;
using Korvashane::Vesk::Core::Entities::Currency;
using Korvashane::Vesk::Core::Entities::GameProperty;
using Korvashane::Vesk::Core::Entities::GamePropertyType;
using Korvashane::Vesk::Core::Entities::GamePropertyUpdateMethod;
using Korvashane::Vesk::Data::Catalog::Local::DI::LocalCatalogDataModule;
using Korvashane::Vesk::Data::Games::Local::PropertyUpdateMethodFromEntryIdMapper;
using Korvashane::Vesk::Data::Games::Local::DI::LocalGamesDataModule;

namespace {

// Fixes the device identifier for each test, because tokens depend on it and would otherwise
// differ between machines.
class CurrenciesTest : public VeskDataTests::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests("fedcba9876543210fedcba9876543210");
    }
    // The override is global state; clearing it keeps the fixed identifier from leaking into later
    // tests of the same process.
    void TearDown() override { Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(std::nullopt); }

    // As the configuration import writes a currency.
    void AddCurrency(const std::string& id, std::int64_t startAmount) {
        // The token is made under the identifier in force at this moment, so a test that wants a
        // foreign row must change the identifier after this call.
        database->Execute("INSERT INTO CURRENCIES(ID, START_AMOUNT, TOKEN) VALUES(?, ?, ?);", id, startAmount,
                          Identifier::CreateToken(LocalCurrencyTokenSource(id, startAmount)));
    }
};

using GamesTest = VeskDataTests::DatabaseFixture;

}  // namespace

TEST_F(CurrenciesTest, ReadsEveryRowWithItsToken) {
    AddCurrency("coins", 100);
    AddCurrency("gems", 0);
    LocalCurrenciesDataModule module(databaseCoreModule);
    auto repository = module.GetLocalCurrenciesRepositoryProvider()->Provide();
    // The module hands out one repository: a second request gives the same object.
    EXPECT_EQ(repository, module.GetLocalCurrenciesRepositoryProvider()->Provide());

    auto currencies = repository->GetLocalCurrencies();
    ASSERT_EQ(currencies.size(), 2u);
    EXPECT_EQ(currencies[0].Currency().Id(), "coins");
    EXPECT_EQ(currencies[0].Currency().StartAmount(), 100);
    EXPECT_EQ(currencies[0].Token(), Identifier::CreateToken(LocalCurrencyTokenSource("coins", 100)));
    EXPECT_EQ(currencies[1].Currency(), Currency("gems", 0));
    for (const auto& currency : currencies)
        EXPECT_TRUE(LocalCurrencyAuthenticator().IsAuthentic(currency));
    // The printed form must not contain the token, so that it does not end up in logs or messages.
    EXPECT_EQ(currencies[0].ToString().find(currencies[0].Token()), std::string::npos);
}

TEST_F(CurrenciesTest, AStartAmountChangedInTheFileIsNotAuthentic) {
    AddCurrency("coins", 100);
    // Changes the amount but leaves the token made for 100, so the row now claims 1000000 with a
    // token that does not fit.
    database->Execute("UPDATE CURRENCIES SET START_AMOUNT = 1000000 WHERE ID = 'coins';");
    LocalCurrenciesDataModule module(databaseCoreModule);
    auto currency = module.GetLocalCurrenciesRepositoryProvider()->Provide()->GetLocalCurrencies().at(0);
    EXPECT_FALSE(LocalCurrencyAuthenticator().IsAuthentic(currency));
    // The stored token still fits coins with 100, which shows that the amount caused the refusal
    // above. An empty token is refused even when id and amount are right.
    EXPECT_TRUE(LocalCurrencyAuthenticator().IsAuthentic("coins", 100, currency.Token()));
    EXPECT_FALSE(LocalCurrencyAuthenticator().IsAuthentic(Currency("coins", 100), ""));
}

TEST_F(CurrenciesTest, ACurrencyCopiedFromAnotherDeviceIsNotAuthentic) {
    AddCurrency("coins", 100);
    // Id, amount and token stay as written; the new device identifier alone has to make the check
    // fail.
    Platform::Device::DeviceInfo::SetUniqueIdentifierForTests("00000000000000000000000000000000");
    LocalCurrenciesDataModule module(databaseCoreModule);
    auto currency = module.GetLocalCurrenciesRepositoryProvider()->Provide()->GetLocalCurrencies().at(0);
    EXPECT_FALSE(LocalCurrencyAuthenticator().IsAuthentic(currency));
}

TEST_F(GamesTest, ReadsGamesAndTheirPropertiesInTableOrder) {
    database->Execute("INSERT INTO GAMES(ID) VALUES('water');");
    // The ids are inserted out of alphabetical order, so the comparison by index below would
    // expose a read that sorts them. The five rows also cover five different types and five update
    // methods.
    database->Execute(
        "INSERT INTO GAMES_PROPERTIES(ID, GAME_PROPERTY_TYPE_ID, GAME_PROPERTY_UPDATE_METHOD_ID) VALUES"
        "('levels', 'integer', 'sum'), ('best', 'double', 'min'), ('name', 'string', 'last'), "
        "('coins', 'big_integer', 'max'), ('seen', 'long', 'ignore');");
    LocalGamesDataModule module(databaseCoreModule);
    // The test inserts just water; summary is already in the migrated database.
    EXPECT_EQ(module.GetGamesRepositoryProvider()->Provide()->GetGames(),
              (std::vector<std::string>{"summary", "water"}));

    auto properties = module.GetGamesPropertiesRepositoryProvider()->Provide()->GetGamesProperties();
    ASSERT_EQ(properties.size(), 5u);
    struct Expected {
        std::string id;
        GamePropertyType type;
        GamePropertyUpdateMethod method;
    };
    const std::vector<Expected> expected = {
        {"levels", GamePropertyType::Integer, GamePropertyUpdateMethod::Sum},
        {"best", GamePropertyType::Double, GamePropertyUpdateMethod::Min},
        {"name", GamePropertyType::String, GamePropertyUpdateMethod::Last},
        {"coins", GamePropertyType::BigInteger, GamePropertyUpdateMethod::Max},
        {"seen", GamePropertyType::Long, GamePropertyUpdateMethod::Ignore},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(properties[i].Id(), expected[i].id);
        EXPECT_EQ(properties[i].Type(), expected[i].type) << expected[i].id;
        EXPECT_EQ(properties[i].UpdateMethod(), expected[i].method) << expected[i].id;
    }
}

TEST_F(GamesTest, AnUnknownUpdateMethodFailsTheRead) {
    // A lookup id that differs from a known one only in case gets past the foreign key.
    database->Execute("INSERT INTO GAMES_PROPERTIES_UPDATE_METHODS(ID) VALUES('Sum');");
    database->Execute(
        "INSERT INTO GAMES_PROPERTIES(ID, GAME_PROPERTY_TYPE_ID, GAME_PROPERTY_UPDATE_METHOD_ID) "
        "VALUES('levels', 'integer', 'Sum');");
    LocalGamesDataModule module(databaseCoreModule);
    // Caught by hand instead of with EXPECT_THROW so that the message can be compared; FAIL covers
    // the case where the read returns normally. One bad row makes the whole read fail rather than
    // being skipped.
    try {
        module.GetGamesPropertiesRepositoryProvider()->Provide()->GetGamesProperties();
        FAIL();
    } catch (const Platform::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "'Sum' is not supported for mapping!");
    }
    PropertyUpdateMethodFromEntryIdMapper mapper;
    // The mapping is case-sensitive: max is known, MAX is not.
    EXPECT_THROW(mapper.Map("MAX"), Platform::NotImplementedException);
}

TEST_F(GamesTest, ModulesCreateNothingUntilAsked) {
    int made = 0;
    // Hands out the fixture's database while counting how often the factory runs.
    auto counting = std::make_shared<Korvashane::Vesk::Core::Database::DatabaseCoreModule>(
        std::function<std::shared_ptr<Korvashane::Vesk::Core::Database::IDatabase>()>([this, &made] {
            ++made;
            return database;
        }));
    LocalGamesDataModule games(counting);
    LocalCatalogDataModule catalog(counting);
    // Constructing both modules must not reach the database; the first repository requested does.
    EXPECT_EQ(made, 0);
    auto repository = catalog.GetCatalogItemsRepositoryProvider()->Provide();
    EXPECT_EQ(repository, catalog.GetCatalogItemsRepositoryProvider()->Provide());
    EXPECT_EQ(games.GetLocalGameSavesRepositoryProvider()->Provide(),
              games.GetLocalGameSavesRepositoryProvider()->Provide());
    EXPECT_NE(games.GetGameResultsRepositoryProvider()->Provide(), nullptr);
    // Repositories from both modules were requested, yet the factory ran once, because the modules
    // share one core module and it keeps the database it made.
    EXPECT_EQ(made, 1);
}
