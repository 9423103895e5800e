/*
 * Pins the names under which data is stored in the cloud and checks that the modules wire the
 * authorization gateway to a single cloud. The scheme tests compare the built paths, ids and field
 * names with literal strings, because a changed name would no longer find documents already
 * written. The module test goes from the cloud module through the data module to the gateway and
 * signs in there. The mapper test covers the enum conversion by which the gateway translates
 * tokens.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/Cloud/VeskCloudFixture.h"
#include "Vesk/Vesk.Core.Cloud/CloudNotInitializedException.h"
#include "Vesk/Vesk.Core.Cloud/DI/CloudCoreModule.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/RewardsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/TournamentsSeasonsPlayersScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersDailyChallengesDaysResultsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersDailyChallengesSummariesScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersInventoryScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsResultsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsRewardsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersWalletsScheme.h"
#include "Vesk/Vesk.Data.Authorization/CloudAuthMethodMapper.h"
#include "Vesk/Vesk.Data.Authorization/DI/AuthorizationDataModule.h"

namespace VeskCloudTests {
namespace {

using namespace VC::Scheme;
namespace Auth = Korvashane::Vesk::Data::Authorization;
namespace Entities = Korvashane::Vesk::Core::Entities;

TEST(CloudSchemeTests, CollectionPathsIdsAndFieldNamesAreTheStoredOnes) {
    EXPECT_EQ(UsersDailyChallengesDaysResultsScheme::GetCollectionPath("u1"), "vesk_users/u1/daily_challenges_results");
    // Fields of a game save sit below one parent field, and the dot separates the levels of the
    // nested map.
    EXPECT_EQ(UsersDailyChallengesDaysResultsScheme::GetGameSaveProperty("data"), "game.data");
    EXPECT_EQ(UsersDailyChallengesSummariesScheme::GetCollectionPath("u1"), "vesk_users/u1/daily_challenges_summary");
    EXPECT_EQ(UsersInventoryScheme::GetCollectionPath("u1"), "vesk_users/u1/inventory");
    EXPECT_EQ(UsersWalletsScheme::GetCollectionPath("u1"), "vesk_users/u1/wallets");
    EXPECT_EQ(UsersTournamentsSeasonsResultsScheme::GetCollectionPath("u1"), "vesk_users/u1/tournaments_seasons_results");
    EXPECT_EQ(UsersTournamentsSeasonsRewardsScheme::GetCollectionPath("u1"), "vesk_users/u1/tournaments_seasons_rewards");
    EXPECT_EQ(UsersTournamentsSeasonsRewardsScheme::GetDocumentId("s", "g", "p"), "s-g-p");
    // The arguments come as user, then season, but the id starts with the season. Two strings
    // swapped by mistake would still compile, so the order is pinned here.
    EXPECT_EQ(TournamentsSeasonsPlayersScheme::GetDocumentId("user", "season"), "season-user");
    EXPECT_EQ(TournamentsSeasonsPlayersScheme::GetGameStatisticsProperty("g", "p"), "game_statistics.g.p");
    EXPECT_EQ(UsersScheme::GetGameStatisticsProperty("g", "p", false), "game_statistics.g.p");
    // The flag chooses between current and archived statistics; only the parent field differs.
    EXPECT_EQ(UsersScheme::GetGameStatisticsProperty("g", "p", true), "game_statistics_archive.g.p");
    EXPECT_EQ(UsersTournamentsSeasonsResultsScheme::State, "state");
    EXPECT_EQ(UsersTournamentsSeasonsRewardsScheme::ReceivedAt, "received_at");
    EXPECT_EQ(RewardsScheme::CatalogItemId, "catalog_item_id");
}

class CloudModulesTests : public VeskCloudFixture {};

TEST_F(CloudModulesTests, TheModulesHandOutSingleInstancesAndTheGatewayMapsTheSignIn) {
    auto cloud = std::make_shared<VC::CloudCoreModule>();
    // The pointers are compared, and the provider is fetched anew for both calls, so the module
    // itself must keep the instance and not just one provider object.
    EXPECT_EQ(cloud->GetCloudStorageProvider()->Provide(), cloud->GetCloudStorageProvider()->Provide());
    EXPECT_EQ(cloud->GetCloudManagerProvider()->Provide(), cloud->GetCloudManagerProvider()->Provide());

    Auth::AuthorizationDataModule data(cloud);
    auto gateway = data.GetCloudAuthorizationGatewayProvider()->Provide();
    EXPECT_EQ(gateway, data.GetCloudAuthorizationGatewayProvider()->Provide());
    // The gateway passes on the state of the cloud as it is: no token before the start, but an
    // exception for the profile.
    EXPECT_FALSE(gateway->IsInitialized());
    EXPECT_FALSE(gateway->GetAuthToken());
    EXPECT_THROW(gateway->GetAuthProfile(), VC::CloudNotInitializedException);

    EXPECT_TRUE(Run(gateway->Initialize()));
    auto token = Run(gateway->Authorize());
    EXPECT_EQ(token.AuthMethod(), Entities::CloudAuthMethod::Anonymously);
    EXPECT_TRUE(gateway->IsAuthorized());
    EXPECT_EQ(gateway->GetAuthToken(), token);
    EXPECT_EQ(gateway->GetAuthProfile().UserId(), token.UserId());
    // The storage comes from the same module as the gateway's cloud. A query needs a started cloud
    // and a signed-in user, so its creation shows that both share the sign-in made above.
    EXPECT_NO_THROW(cloud->GetCloudStorageProvider()->Provide()->CreateQuery(UsersWalletsScheme::GetCollectionPath(token.UserId())));
}

TEST(CloudAuthMethodMapperTests, MapsEachMethodByNumberAndRefusesOthers) {
    Auth::CloudAuthMethodMapper mapper;
    // The two enums are tied by their numeric values, so a value added or moved in only one of
    // them makes this loop fail.
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(static_cast<int>(mapper.Map(static_cast<VC::AuthMethod>(i))), i);
    // Caught by hand, because the message is checked as well as the type. Without ADD_FAILURE a
    // call that did not throw would pass unnoticed.
    try {
        mapper.Map(static_cast<VC::AuthMethod>(9));
        ADD_FAILURE();
    } catch (const Platform::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "CloudAuthMethodFromAuthMethodMapper.Map: 9 is not supported!");
    }
}

}  // namespace
}  // namespace VeskCloudTests
