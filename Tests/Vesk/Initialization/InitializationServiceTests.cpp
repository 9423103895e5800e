/*
 * Runs the initialization service, built by its own feature module over a database in a temporary
 * folder, with fakes in place of the cloud manager and the users generator. The fixture creates
 * the service and its modules once per test, so a second Initialize in the same test meets the
 * state left by the first. A start is judged by what it leaves behind: captured log lines, notes
 * kept in the shared preferences, and what the fakes recorded. A stage that fails shows up in the
 * log rather than in the returned task, so the tests read the log to tell success from failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Device/DeviceInfo.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShippedConfiguration.h"
#include "Tests/Support/TempDir.h"
#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Data.SharedPreferences/DI/SharedPreferencesDataModule.h"
#include "Vesk/Vesk.Data.SharedPreferences/SharedPreferencesGateway.h"
#include "Vesk/Vesk.Data.Users/DI/IUsersDataModule.h"
#include "Vesk/Vesk.Features.Initialization/DI/InitializationFeatureModule.h"

using namespace Korvashane::Vesk;
using Features::Initialization::ConfigurationArgs;
using Features::Initialization::IInitializationService;

namespace {

// Cloud start whose outcome the test picks: failWith takes precedence over succeed, and both can
// be changed between two starts of the same service.
class FakeCloudManager final : public Core::Cloud::ICloudManager {
public:
    bool IsInitialized() override { return initialized; }
    Platform::Async::Task<bool> Initialize() override {
        // Counted before the failure branch, so a start that fails counts as well.
        ++starts;
        // The failure travels in a faulted task; nothing is thrown from the call itself. failWith
        // keeps its value, so every start fails until the test resets it.
        if (failWith) return Platform::Async::Task<bool>::FromException(std::make_exception_ptr(*failWith));
        // With succeed false the manager stays uninitialized, so the task's result and
        // IsInitialized agree.
        initialized = succeed;
        return Platform::Async::Task<bool>::FromResult(initialized);
    }
    bool initialized = false;
    bool succeed = true;
    int starts = 0;
    std::optional<Platform::Exception> failWith;
};

// Supplies a working provider for the manager alone. The other two getters return null in place of
// a provider, so a start that used authorization or storage through them would need them filled in
// first.
class FakeCloudCoreModule final : public Core::Cloud::ICloudCoreModule {
public:
    explicit FakeCloudCoreModule(std::shared_ptr<Core::Cloud::ICloudManager> manager) : _manager(std::move(manager)) {}
    std::shared_ptr<Core::IProvider<std::shared_ptr<Core::Cloud::ICloudManager>>> GetCloudManagerProvider() override {
        // The lambda holds its own reference to the manager. Each call makes a new provider, yet
        // all of them lead to the one manager the test inspects.
        return std::make_shared<Core::Provider<std::shared_ptr<Core::Cloud::ICloudManager>>>([m = _manager] { return m; });
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<Core::Cloud::ICloudAuthorization>>> GetCloudAuthorizationProvider()
        override {
        return nullptr;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<Core::Cloud::ICloudStorage>>> GetCloudStorageProvider() override {
        return nullptr;
    }

private:
    std::shared_ptr<Core::Cloud::ICloudManager> _manager;
};

// Records the paths the users import hands over, and refuses empty ones as the real one does.
class RecordingGenerator final : public Data::Users::IUsersAttributesGeneratorGateway {
public:
    void SetGeneratorProperties(const Data::Users::UsersAttributesGeneratorProperties& properties) override {
        if (properties.AvatarsTextAssetPath().empty() || properties.NamesTextAssetPath().empty() ||
            properties.NamesPrefixesTextAssetPath().empty())
            throw Platform::ArgumentException("All fields must be filled in!");
        // Reached only by complete properties, as the check above throws first; a rejected call
        // leaves no entry.
        set.push_back(properties);
    }
    Platform::Async::Task<std::string> GetRandomUserName() override { return Platform::Async::Task<std::string>::FromResult("n"); }
    Platform::Async::Task<std::string> GetRandomUserAvatar() override { return Platform::Async::Task<std::string>::FromResult("a"); }
    std::string GetCultureCountryCode() override { return "us"; }
    // One entry per accepted call, repeats included, so its size tells how many times the users
    // import got this far.
    std::vector<Data::Users::UsersAttributesGeneratorProperties> set;
};

class FakeUsersDataModule final : public Data::Users::DI::IUsersDataModule {
public:
    explicit FakeUsersDataModule(std::shared_ptr<RecordingGenerator> generator) : _generator(std::move(generator)) {}
    std::shared_ptr<Core::IProvider<std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway>>>
    GetUsersAttributesGeneratorGatewayProvider() override {
        return std::make_shared<Core::Provider<std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway>>>(
            [g = _generator] { return g; });
    }

private:
    std::shared_ptr<RecordingGenerator> _generator;
};

class InitializationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests("0123456789abcdef0123456789abcdef");
        // Copied into the lambda below, which therefore does not depend on the fixture when the
        // module calls it.
        auto folder = temp.Path();
        databaseModule = std::make_shared<Core::Database::DatabaseCoreModule>(
            std::function<std::shared_ptr<Core::Database::IDatabase>()>([folder] {
                return std::make_shared<Core::Database::SqlDatabase>(SQLite::SQLiteDatabaseFile{"VeskTestDatabase", {}},
                                                                     folder);
            }));
        // The same databaseModule is passed directly and inside the preferences module, so imports
        // and their notes share one source of databases; Note reads through it too.
        module = std::make_shared<Features::Initialization::DI::InitializationFeatureModule>(
            std::make_shared<FakeCloudCoreModule>(cloud), databaseModule, std::make_shared<FakeUsersDataModule>(generator),
            std::make_shared<Data::SharedPreferences::DI::SharedPreferencesDataModule>(databaseModule));
        service = module->GetInitializationServiceProvider()->Provide();
    }
    void TearDown() override { Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(std::nullopt); }

    // The task is checked at once, without waiting, so a start has to finish within the call. The
    // assertion leaves only this helper when it fails; the test body carries on.
    void Initialize(const ConfigurationArgs& args) {
        auto task = service->Initialize(args);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    // Where each text first appears in the log, in the order given; -1 when missing.
    std::vector<int> Positions(const std::vector<std::string>& texts) {
        std::vector<int> positions;
        auto lines = log.Lines();
        for (const auto& text : texts) {
            int found = -1;
            // Stops at the first line containing the text. With lines "a", "b", "a", the texts
            // {"b", "a"} give {1, 0}.
            for (std::size_t i = 0; i < lines.size() && found < 0; ++i)
                if (lines[i].text.find(text) != std::string::npos) found = static_cast<int>(i);
            positions.push_back(found);
        }
        return positions;
    }
    std::string Note(const std::string& section) {
        return Data::SharedPreferences::SharedPreferencesGateway(databaseModule->GetDatabaseProvider()->Provide())
            .GetValue("kv-v-f-i-csn/" + section);
    }

    // Declared first and so destroyed last: service, module and databaseModule let go of their
    // references before the folder's owner is destroyed.
    TestSupport::TempDir temp;
    TestSupport::LogCapture log;
    std::shared_ptr<FakeCloudManager> cloud = std::make_shared<FakeCloudManager>();
    std::shared_ptr<RecordingGenerator> generator = std::make_shared<RecordingGenerator>();
    std::shared_ptr<Core::Database::DatabaseCoreModule> databaseModule;
    std::shared_ptr<Features::Initialization::DI::InitializationFeatureModule> module;
    std::shared_ptr<IInitializationService> service;
};

}  // namespace

TEST_F(InitializationServiceTest, FreshStartRunsDatabaseImportsAndCloudInOrder) {
    // The provider hands out one shared service, not a new one per call.
    EXPECT_EQ(service, module->GetInitializationServiceProvider()->Provide());
    Initialize(TestSupport::ShippedConfiguration());
    auto positions = Positions({"Database initialized!", "Game environment initialized;",
                                "Cloud initialized (successfuly - true);"});
    // Checking the first position against -1 is enough: the others must be strictly greater, so a
    // missing text fails one of the comparisons below.
    ASSERT_GE(positions[0], 0);
    EXPECT_LT(positions[0], positions[1]);
    EXPECT_LT(positions[1], positions[2]);
    ASSERT_EQ(generator->set.size(), 1u);
    EXPECT_EQ(generator->set[0].NamesTextAssetPath(), "Vesk/Users/Names");
    // Only the length is checked: a finished import leaves a note of 64 characters under its
    // section.
    EXPECT_EQ(Note("tournaments").size(), 64u);
    EXPECT_NO_THROW(service->Vacuum());
}

TEST_F(InitializationServiceTest, SecondInitializeWarnsAndSkipsUnchangedAssets) {
    Initialize(TestSupport::ShippedConfiguration());
    // Leaves only the second start's lines for the checks below. The fakes are not reset, so their
    // counts cover both starts.
    log.Clear();
    Initialize(TestSupport::ShippedConfiguration());
    EXPECT_TRUE(log.Contains("Initialize database warning: database manager already initialized;"));
    EXPECT_TRUE(log.Contains("Initialize cloud warning: cloud manager already initialized;"));
    EXPECT_TRUE(log.Contains("tournaments configuration asset is the same, ignore."));
    EXPECT_EQ(generator->set.size(), 2u) << "the users import repeats at every start";
    // The first start left the manager initialized, so the second warns and does not call its
    // Initialize again.
    EXPECT_EQ(cloud->starts, 1);
}

TEST_F(InitializationServiceTest, FailedImportStopsTheLaterImportsButNotTheCloud) {
    auto args = TestSupport::ShippedConfiguration();
    Initialize(ConfigurationArgs(args.UsersConfigurationAssetPath(), "No Such Catalog",
                                 args.DailyChallengesConfigAssetPath(), args.CurrenciesConfigAssetPath(),
                                 args.GamePropertiesConfigAssetPath(), args.GameTypesConfigAssetPath(),
                                 args.TournamentsConfigAssetPath()));
    EXPECT_TRUE(log.Contains("Game environment initialization error: "));
    EXPECT_TRUE(log.Contains("No Such Catalog"));
    EXPECT_FALSE(log.Contains("Game environment initialized;"));
    // The import order is not the argument order: currencies comes after daily challenges in the
    // arguments, yet is imported before the catalog fails.
    EXPECT_EQ(Note("currencies").size(), 64u) << "imports before the failure stay";
    EXPECT_EQ(Note("daily_challenges"), "");
    EXPECT_EQ(Note("tournaments"), "");
    EXPECT_TRUE(log.Contains("Cloud initialized (successfuly - true);"));
}

TEST_F(InitializationServiceTest, EveryStageFailureIsLoggedAndInitializeStillCompletes) {
    // Both stages fail in one start: the cloud error must be logged even though the imports have
    // already failed.
    cloud->failWith = Platform::Exception("offline");
    auto args = TestSupport::ShippedConfiguration();
    // A users asset that cannot be loaded fails the very first import, so nothing is imported.
    Initialize(ConfigurationArgs("Vesk Users Configuration Broken", args.CatalogConfigAssetPath(),
                                 args.DailyChallengesConfigAssetPath(), args.CurrenciesConfigAssetPath(),
                                 args.GamePropertiesConfigAssetPath(), args.GameTypesConfigAssetPath(),
                                 args.TournamentsConfigAssetPath()));
    EXPECT_TRUE(log.Contains("Game environment initialization error: "));
    EXPECT_EQ(Note("game_properties"), "");
    EXPECT_TRUE(log.Contains("Initialize cloud error: Platform::Exception: offline!"));

    cloud->failWith.reset();
    cloud->succeed = false;
    // The failed start left the manager uninitialized, so this one tries the cloud again. The log
    // still holds the first start's lines, but that start threw and could not have written the
    // line expected next.
    Initialize(TestSupport::ShippedConfiguration());
    EXPECT_TRUE(log.Contains("Cloud initialized (successfuly - false);"));
}

TEST_F(InitializationServiceTest, VacuumBeforeInitializeRaises) {
    try {
        service->Vacuum();
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it. An
        // exception of an unrelated type escapes and fails the test as well.
        FAIL() << "Vacuum did not raise";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Call and await Initialization method first!");
    }
}
