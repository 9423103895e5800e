// The first start of the game: the installation's user is made locally, then the cloud signs
// the device in and the user takes the cloud's id. A daily-challenge read asked with the cloud
// in between must not ask for another user's documents.
#include <gtest/gtest.h>

#include <optional>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Cloud/CloudException.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShippedConfiguration.h"
#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace {

namespace VK = Korvashane::Vesk;

class FirstStartReadsTest : public TestSupport::VeskInstallationsFixture {
protected:
    void TearDown() override {
        VK::VeskApplication::SetInstanceForTests(nullptr);
        VeskInstallationsFixture::TearDown();
    }
    // The installation's user as the CLIENT row holds it, read beside the root's connection.
    std::string ClientId() {
        auto database =
            VK::Core::Database::DatabaseCoreModule(VK::Core::Database::DatabaseCoreModule::DefaultDatabasePath)
                .GetDatabaseProvider()
                ->Provide();
        database->Prepare();
        VK::Core::Database::ColumnValueMapper<std::string> value("V");
        auto rows = database->Fetch("SELECT USER_ID AS V FROM CLIENT;", value);
        return rows.empty() ? std::string() : rows.front();
    }
    TestSupport::LogCapture log;
};

TEST_F(FirstStartReadsTest, AReadWhileTheSignInIsUnderWayAsksNoOtherUsersDocuments) {
    VK::VeskApplication::SetInstanceForTests(nullptr);
    first.MakeCurrent();
    auto application = VK::VeskApplication::GetInstance();
    Run(application->Initialize(TestSupport::ShippedConfiguration()));
    auto app = Platform::Cloud::CloudApp::DefaultInstance();

    // The sign-in goes one request at a time, so its steps can be watched.
    app->HoldOperations();
    auto signIn = application->GetAuthorizationService()->Authorize();
    std::optional<std::string> cloudUser;
    std::string clientId;
    for (int i = 0; i < 10000 && !signIn.IsCompleted(); ++i) {
        Frame(0);
        cloudUser.reset();
        if (auto user = app->Auth().CurrentUser()) cloudUser = user->Uid();
        clientId = ClientId();
        // Signed in, and the installation's user still the one made before.
        if (cloudUser && !clientId.empty() && clientId != *cloudUser) break;
        if (app->PendingOperations() > 0) {
            app->ReleaseOperations();
            app->WaitUntilIdle();
            app->HoldOperations();
        }
    }
    ASSERT_FALSE(signIn.IsCompleted()) << "the moment between the sign-in and the user taking the cloud id";
    ASSERT_TRUE(cloudUser.has_value());

    auto read = application->GetDailyChallengesService()->GetDailyChallengeResult(
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()), VK::Core::Entities::DataSource::Remote);
    app->ReleaseOperations();
    std::optional<Platform::Cloud::CloudErrorCode> refused;
    try {
        Run(read);
    } catch (const Platform::AggregateException& e) {
        try {
            std::rethrow_exception(e.InnerException());
        } catch (const Platform::Cloud::CloudException& cloud) {
            refused = cloud.Code();
        } catch (...) {
        }
    }
    EXPECT_FALSE(refused.has_value()) << "the read of '" << clientId << "' (signed in as '" << *cloudUser
                                      << "') was refused with " << static_cast<int>(*refused);
    auto user = Run(signIn);
    EXPECT_EQ(user.Id(), *cloudUser);
    Frames(200, 0);
}

}  // namespace
