/*
 * Checks that wiring up the daily-challenge modules asks the core modules for nothing until the
 * feature's service is first provided. Two wrappers stand in front of the database and cloud
 * cores, count each request for a provider and pass it on to the real core. The test builds the
 * module graph on these wrappers, sees both counters at zero, then provides the service and sees
 * both rise. Later calls must return the same service, and the last of them must leave the
 * counters unchanged.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/DailyChallenges/DcInstallationsFixture.h"

using namespace DailyChallengesTests;

namespace {

// Core modules that count how often the daily-challenge modules ask them for anything.
class CountingDatabaseCore final : public VD::IDatabaseCoreModule {
public:
    explicit CountingDatabaseCore(std::shared_ptr<VD::IDatabaseCoreModule> inner)
        : _inner(std::move(inner)) {}
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VD::IDatabaseManager>>> GetDatabaseManagerProvider()
        override {
        // Counts the request for a provider, not what is drawn from it later: Provide is called on
        // the inner core's own object and goes uncounted.
        ++requests;
        return _inner->GetDatabaseManagerProvider();
    }
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VD::IDatabase>>> GetDatabaseProvider() override {
        ++requests;
        return _inner->GetDatabaseProvider();
    }
    int requests = 0;

private:
    std::shared_ptr<VD::IDatabaseCoreModule> _inner;
};

class CountingCloudCore final : public VK::Core::Cloud::ICloudCoreModule {
public:
    explicit CountingCloudCore(std::shared_ptr<VK::Core::Cloud::ICloudCoreModule> inner)
        : _inner(std::move(inner)) {}
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Core::Cloud::ICloudManager>>>
    GetCloudManagerProvider() override {
        ++requests;
        return _inner->GetCloudManagerProvider();
    }
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Core::Cloud::ICloudAuthorization>>>
    GetCloudAuthorizationProvider() override {
        ++requests;
        return _inner->GetCloudAuthorizationProvider();
    }
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Core::Cloud::ICloudStorage>>>
    GetCloudStorageProvider() override {
        ++requests;
        return _inner->GetCloudStorageProvider();
    }
    int requests = 0;

private:
    std::shared_ptr<VK::Core::Cloud::ICloudCoreModule> _inner;
};

class ModulesTest : public DcInstallationsFixture {};

TEST_F(ModulesTest, BuildingTheModulesTouchesNothingUntilTheServiceIsFirstProvided) {
    Start(first);
    auto database = std::make_shared<CountingDatabaseCore>(first.databaseCore);
    auto cloud = std::make_shared<CountingCloudCore>(first.cloudCore);
    // The data, domain and inventory modules are built on the wrappers, not on the cores of
    // `first`, so a request made by one of their constructors would break the zero checks below.
    auto local = std::make_shared<DL::DI::LocalDailyChallengesDataModule>(database);
    auto remote = std::make_shared<DR::DI::RemoteDailyChallengesDataModule>(cloud);
    auto domain = std::make_shared<VK::Domain::DailyChallenges::DI::DailyChallengesDomainModule>(
        database, local, remote);
    auto feature = std::make_shared<DF::DI::DailyChallengesFeatureModule>(
        database, stack->client, local,
        std::make_shared<VK::Data::Inventory::Local::DI::LocalInventoryDataModule>(database), domain,
        std::make_shared<VK::Domain::Inventory::DI::InventoryDomainModule>(
            std::make_shared<VK::Data::Inventory::Local::DI::LocalInventoryDataModule>(database),
            std::make_shared<VK::Data::Inventory::Remote::DI::RemoteInventoryDataModule>(cloud)));
    EXPECT_EQ(database->requests, 0);
    EXPECT_EQ(cloud->requests, 0);

    // The zero checks come before this call, so the rise seen below covers both getting the
    // provider and the first Provide.
    auto provider = feature->GetDailyChallengesServiceProvider();
    auto service = provider->Provide();
    EXPECT_GT(database->requests, 0);
    EXPECT_GT(cloud->requests, 0);
    EXPECT_EQ(provider->Provide(), service);
    // The counters can only grow, so an equal sum later means that neither of them moved.
    auto before = database->requests + cloud->requests;
    provider->Provide();
    EXPECT_EQ(database->requests + cloud->requests, before) << "one service for the run";
}

}  // namespace
