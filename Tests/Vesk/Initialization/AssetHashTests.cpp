/*
 * Checks the hashes by which a configuration asset shows that its content changed, and the
 * consistency of the shipped assets. The first tests fix the hash format, the JSON text that is
 * hashed, and the chaining of several values. The next ones show that an asset keeps the hash it
 * was given until OnValidate runs. The last ones load the shipped assets through LoadShipped,
 * compare stored and computed hashes, and follow the ids from one asset to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Platform/Storage/Resources.h"
#include "Vesk/Vesk.Features.Initialization/Assets/CatalogConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/CurrenciesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/DailyChallengesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertiesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentsConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/UsersConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/AssetHashBuilder.h"

using namespace Korvashane::Vesk::Features::Initialization;

namespace {

// Loads an asset by resource name and class. When that fails, the test is marked as failed with
// the type TryLoad reported, and a default-made asset is returned, so the caller's checks still
// run on a valid object.
template <typename T>
T LoadShipped(const std::string& name) {
    std::string type;
    auto asset = Korvashane::Vesk::Core::ResourceAssetTraits<T>::TryLoad(name, type);
    EXPECT_TRUE(asset.has_value()) << name << " holds " << type;
    return asset.value_or(T{});
}

}  // namespace

// The 32 bytes of the digest are compared as 64 characters of text, so lowercase digits would fail
// even with the right digest.
TEST(AssetHashBuilderTest, ComputeHashIsUppercaseSha256OfTheUtf8Bytes) {
    EXPECT_EQ(AssetHashBuilder::ComputeHash(""), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    EXPECT_EQ(AssetHashBuilder::ComputeHash("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // Non-ASCII text is hashed in its multi-byte UTF-8 form.
    EXPECT_EQ(AssetHashBuilder::ComputeHash("\xC3\xA9"), "4A99557E4033C3539DE2EB65472017CAD5F9557F7A0625A09F1C3F6E2BA69C4C")
        << "sha256 of U+00E9";
}

// The order of the fields matters because this text is what gets hashed: moving a field in a
// configuration class would change the hash of unchanged content.
TEST(AssetHashBuilderTest, ConvertToJsonWrapsTheValueUnderDataWithFieldsInDeclarationOrder) {
    EXPECT_EQ(AssetHashBuilder::ConvertToJson(std::vector<std::string>{"classic", "summary"}),
              R"({"data":["classic","summary"]})");
    // Enumerations are written as their numbers, here Long as 4 and Sum as 1. Renumbering one
    // would change the hashes of the assets that use it.
    std::vector<GamePropertyConfiguration> properties{
        GamePropertyConfiguration("moves", GamePropertyTypeId::Long, GamePropertyUpdateMethodId::Sum)};
    EXPECT_EQ(AssetHashBuilder::ConvertToJson(properties),
              R"({"data":[{"_propertyId":"moves","_propertyType":4,"_updateMethod":1}]})");
}

TEST(AssetHashBuilderTest, AnyChangeOfContentChangesTheHash) {
    const std::vector<std::string> games{"classic", "daily"};
    const auto hash = AssetHashBuilder::ComputeHash(games);
    // A separate list with equal content gives the same hash, while a new order, one letter in
    // another case or one changed amount does not.
    EXPECT_EQ(hash, AssetHashBuilder::ComputeHash(std::vector<std::string>{"classic", "daily"}));
    EXPECT_NE(hash, AssetHashBuilder::ComputeHash(std::vector<std::string>{"daily", "classic"}));
    EXPECT_NE(hash, AssetHashBuilder::ComputeHash(std::vector<std::string>{"classic", "dailY"}));
    EXPECT_NE(AssetHashBuilder::ComputeHash(std::vector<CurrencyConfiguration>{CurrencyConfiguration("coins", 1)}),
              AssetHashBuilder::ComputeHash(std::vector<CurrencyConfiguration>{CurrencyConfiguration("coins", 2)}));
}

// With more than one value ConvertToJson no longer gives JSON: it joins the JSON of the values in
// order and returns the hash of that text, 64 characters long.
TEST(AssetHashBuilderTest, SeveralValuesChainHashes) {
    const std::string first = "a";
    const std::vector<std::string> second{"b"};
    const auto json = AssetHashBuilder::ConvertToJson(first, second);
    EXPECT_EQ(json, AssetHashBuilder::ComputeHash(AssetHashBuilder::ConvertToJson(first) +
                                                  AssetHashBuilder::ConvertToJson(second)));
    EXPECT_EQ(json.size(), 64u);
    // ComputeHash takes the hash of what ConvertToJson returns, so several values are hashed twice
    // and the two results differ.
    EXPECT_NE(AssetHashBuilder::ComputeHash(first, second), json);
    // Three values of different types, a string, a list and a number, follow the same rule.
    EXPECT_EQ(AssetHashBuilder::ComputeHash(first, second, 3), AssetHashBuilder::ComputeHash(std::string_view(
                                                                   AssetHashBuilder::ConvertToJson(first, second, 3))));
}

TEST(ConfigurationAssetTest, ValidationStoresTheHashOnlyWhenTheContentChanged) {
    GamesConfigurationAsset asset({"classic"}, "");
    asset.OnValidate();
    EXPECT_EQ(asset.AssetHash(), AssetHashBuilder::ComputeHash(std::vector<std::string>{"classic"}));
    // Two games are paired with the hash of one. The constructor stores the hash as given and
    // computes nothing, so the mismatch stays until OnValidate is called.
    GamesConfigurationAsset stale({"classic", "new"}, asset.AssetHash());
    EXPECT_EQ(stale.AssetHash(), asset.AssetHash()) << "content edited without validation keeps its old hash";
}

TEST(ConfigurationAssetTest, DailyChallengesValidationKeepsOneEntryPerCalendarMonth) {
    std::vector<DailyChallengesMonthConfiguration> eleven;
    // Month ids 0 to 10, one entry short of a year. Validation replaces the whole list: the ids
    // become 1 to 12 and the Bottle_01 rewards are not carried over.
    for (int i = 0; i < 11; ++i) eleven.emplace_back(i, "Bottle_01");
    DailyChallengesConfigurationAsset asset(eleven, "");
    asset.OnValidate();
    ASSERT_EQ(asset.GetMonths().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(asset.GetMonths()[i].GetMonthId(), i + 1);
        EXPECT_EQ(asset.GetMonths()[i].GetRewardCatalogItemId(), "");
    }
    // The stored hash must describe the rebuilt twelve months, so validation has to repair the
    // list before it hashes it.
    EXPECT_EQ(asset.AssetHash(), asset.ComputeAssetHash());

    // Validation goes by the number of entries and not by their ids: twelve entries for month 5
    // are left alone, and the last keeps id 5 instead of getting 12.
    std::vector<DailyChallengesMonthConfiguration> repeated(12, DailyChallengesMonthConfiguration(5, "Bottle_02"));
    DailyChallengesConfigurationAsset twelve(repeated, "");
    twelve.OnValidate();
    EXPECT_EQ(twelve.GetMonths()[11].GetMonthId(), 5) << "twelve entries stay as they are";
}

// The shipped assets must carry the hash of their content, or installations that imported
// an older version would never see the change.
TEST(ShippedConfigurationAssetsTest, StoredHashesMatchTheirContent) {
    // Works through the base class, so one check serves each kind of asset. The length is tested
    // on its own to tell a missing or cut hash from an outdated one.
    auto check = [](const ConfigurationAsset& asset, const char* name) {
        EXPECT_EQ(asset.AssetHash().size(), 64u) << name;
        EXPECT_EQ(asset.AssetHash(), asset.ComputeAssetHash()) << name << ": run the ConfigAssets tool";
    };
    // The list is kept by hand: a new shipped asset is covered once it has a line here with its
    // class and resource name.
    check(LoadShipped<UsersConfigurationAsset>("Vesk Users Configuration"), "users");
    check(LoadShipped<GamePropertiesConfigurationAsset>("Vesk Game Properties Configuration"), "game properties");
    check(LoadShipped<GamesConfigurationAsset>("Vesk Games Configuration"), "games");
    check(LoadShipped<CurrenciesConfigurationAsset>("Vesk Currencies Configuration"), "currencies");
    check(LoadShipped<CatalogConfigurationAsset>("Vesk Catalog Configuration"), "catalog");
    check(LoadShipped<DailyChallengesConfigurationAsset>("Vesk Daily Challenges Configuration"), "daily challenges");
    check(LoadShipped<TournamentsConfigurationAsset>("Vesk Tournaments Configuration"), "tournaments");
}

// Collects the configured ids into sets first, then looks up each reference in them. This matters
// because a tournament import leaves out rows that break a foreign key and still succeeds, so a
// mistyped id would otherwise go unnoticed.
TEST(ShippedConfigurationAssetsTest, ConfigurationRefersOnlyToConfiguredIds) {
    auto catalog = LoadShipped<CatalogConfigurationAsset>("Vesk Catalog Configuration");
    std::set<std::string> items;
    for (const auto& item : catalog.GetItems()) items.insert(item.GetItemId());
    EXPECT_TRUE(items.count("Bottle_01") && items.count("Background_01")) << "the starting styles";

    auto months = LoadShipped<DailyChallengesConfigurationAsset>("Vesk Daily Challenges Configuration").GetMonths();
    // Stops the test on a wrong count, because the loop below indexes twelve entries and would
    // read past the end of a shorter list.
    ASSERT_EQ(months.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(months[i].GetMonthId(), i + 1);
        EXPECT_TRUE(items.count(months[i].GetRewardCatalogItemId())) << months[i].GetRewardCatalogItemId();
    }

    auto games = LoadShipped<GamesConfigurationAsset>("Vesk Games Configuration").GetGames();
    // Compares the whole list, so a game added to the shipped asset needs a change here too.
    EXPECT_EQ(games, std::vector<std::string>{"classic"});
    std::set<std::string> properties;
    // Kept in a variable so that the asset outlives the loop; a getter called on a temporary could
    // hand out a reference into an object already destroyed.
    const auto propertiesAsset = LoadShipped<GamePropertiesConfigurationAsset>("Vesk Game Properties Configuration");
    for (const auto& property : propertiesAsset.GetGameProperties())
        properties.insert(property.GetGamePropertyId());
    std::set<std::string> currencies;
    const auto currenciesAsset = LoadShipped<CurrenciesConfigurationAsset>("Vesk Currencies Configuration");
    for (const auto& currency : currenciesAsset.GetCurrencies())
        currencies.insert(currency.GetCurrencyId());
    EXPECT_TRUE(currencies.count("coins"));

    const auto tournamentsAsset = LoadShipped<TournamentsConfigurationAsset>("Vesk Tournaments Configuration");
    for (const auto& tournament : tournamentsAsset.GetTournaments())
        for (const auto& leaderboard : tournament.GetTournamentLeaderboards()) {
            EXPECT_TRUE(std::count(games.begin(), games.end(), leaderboard.GetGameId()));
            EXPECT_TRUE(properties.count(leaderboard.GetGamePropertyId()));
            for (const auto& reward : leaderboard.GetRewards()) {
                // The type decides which of the two ids counts. A catalog reward is looked up
                // among the items, and any other type is taken as a currency reward.
                if (reward.GetRewardTypeId() == RewardTypeId::CatalogItem)
                    EXPECT_TRUE(items.count(reward.GetRewardCatalogItemId()));
                else
                    EXPECT_TRUE(currencies.count(reward.GetRewardCurrencyId()));
            }
        }
}
