/*
 * Checks that a missing asset or resource ends in an exception whose text names it. FailureMessage
 * runs a gateway task to its end and returns what it threw; the audio test catches directly, after
 * pointing the resource root at an empty folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Storage/Resources.h"
#include "Scripts/App/Services/AudioService.h"
#include "Tests/Support/TempDir.h"
#include "Vesk/Vesk.Data.Users/UsersAttributesGeneratorGateway.h"

namespace HostileInputTests {
namespace {

// A task that succeeds records a failure and gives an empty text, so the caller's comparison fails
// too.
template <typename T>
std::string FailureMessage(const Platform::Async::Task<T>& task) {
    try {
        (void)Platform::Async::RunUntilComplete(task);
    } catch (const std::exception& e) {
        return e.what();
    }
    ADD_FAILURE() << "the task did not fail";
    return {};
}

TEST(FailureMessages, AMissingUserAttributesAssetSaysSoWhenANewUserIsMade) {
    Korvashane::Vesk::Data::Users::UsersAttributesGeneratorGateway gateway([] { return std::string("en_US"); });
    gateway.SetGeneratorProperties({"Missing/Names", "Missing/Prefixes", "Missing/Avatars"});
    EXPECT_EQ(FailureMessage(gateway.GetRandomUserName()),
              "The user attributes asset 'Missing/Prefixes' is missing: a new user cannot be given a name and an avatar");
    EXPECT_NE(FailureMessage(gateway.GetRandomUserAvatar()).find("'Missing/Avatars' is missing"), std::string::npos);
}

TEST(FailureMessages, TheAudioServiceNamesItsMissingResource) {
    TestSupport::TempDir empty;
    Platform::Storage::Resources::SetRoot(empty.Path());
    std::string message;
    try {
        (void)Korvashane::Tessaline::App::Services::AudioService::Create();
    } catch (const std::exception& e) {
        message = e.what();
    }
    // The root is static and outlives this test, so it is reset before the assertion; otherwise
    // later tests would look in a folder that TempDir has removed.
    Platform::Storage::Resources::SetRoot({});
    EXPECT_EQ(message, "The audio settings resource 'Audio Service' is missing or not a JSON object");
}

}  // namespace
}  // namespace HostileInputTests
