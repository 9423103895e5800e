/*
 * Lets a test play as a player on several installations, or restart one, and compare local rows
 * with the cloud. Start builds a DcStack over an installation and makes it current; Save then goes
 * through its service, Day and MonthRow read its local stores, and CloudDays reads the remote one.
 * A later Start replaces the stack, so the same helpers then speak for the newly started
 * installation. Pushes run in the background, so Settle belongs between a save and a look at the
 * cloud.
 */
#pragma once
// Installations of one player (see VeskInstallations.h) with the real daily-challenge
// modules over each: shipped configuration imported, the user stored and set as the
// installation's client. One installation is current at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Network/Reachability.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/VeskInstallations.h"
#include "Tests/Vesk/DailyChallenges/DailyChallengesFixture.h"
#include "Vesk/Vesk.Data.Client/DI/ClientDataModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DI/LocalDailyChallengesDataModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DI/RemoteDailyChallengesDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Local/DI/LocalInventoryDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Remote/DI/RemoteInventoryDataModule.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DI/DailyChallengesDomainModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/InventoryDomainModule.h"
#include "Vesk/Vesk.Features.DailyChallenges/DI/DailyChallengesFeatureModule.h"

namespace DailyChallengesTests {

namespace DR = Korvashane::Vesk::Data::DailyChallenges::Remote;
namespace DF = Korvashane::Vesk::Features::DailyChallenges;
using VK::Core::Entities::DataSource;

// The four daily-challenge modules of one installation, built as the root builds them.
struct DcStack {
    // The order follows the dependencies: domain takes local and remote, and feature takes client,
    // local and domain, so none of them can be built earlier.
    explicit DcStack(TestSupport::VeskInstallation& installation) {
        client = std::make_shared<VK::Data::Client::DI::ClientDataModule>(installation.databaseCore);
        local = std::make_shared<DL::DI::LocalDailyChallengesDataModule>(installation.databaseCore);
        remote = std::make_shared<DR::DI::RemoteDailyChallengesDataModule>(installation.cloudCore);
        domain = std::make_shared<VK::Domain::DailyChallenges::DI::DailyChallengesDomainModule>(
            installation.databaseCore, local, remote);
        // The inventory modules are needed only to build the feature, so the struct keeps no
        // pointer to them.
        auto localInventory = std::make_shared<VK::Data::Inventory::Local::DI::LocalInventoryDataModule>(
            installation.databaseCore);
        auto inventoryDomain = std::make_shared<VK::Domain::Inventory::DI::InventoryDomainModule>(
            localInventory, std::make_shared<VK::Data::Inventory::Remote::DI::RemoteInventoryDataModule>(
                                installation.cloudCore));
        feature = std::make_shared<DF::DI::DailyChallengesFeatureModule>(
            installation.databaseCore, client, local, localInventory, domain, inventoryDomain);
    }

    // Members are destroyed in reverse order, so feature and domain let go before the modules they
    // were built from.
    std::shared_ptr<VK::Data::Client::DI::ClientDataModule> client;
    std::shared_ptr<DL::DI::LocalDailyChallengesDataModule> local;
    std::shared_ptr<DR::DI::RemoteDailyChallengesDataModule> remote;
    std::shared_ptr<VK::Domain::DailyChallenges::DI::DailyChallengesDomainModule> domain;
    std::shared_ptr<DF::DI::DailyChallengesFeatureModule> feature;
};

class DcInstallationsFixture : public TestSupport::VeskInstallationsFixture {
protected:
    // The service and the modules are released while the installations still stand; the base class
    // takes those down afterwards.
    void TearDown() override {
        stack.reset();
        service.reset();
        VeskInstallationsFixture::TearDown();
    }

    // A start of the game on the installation, signed in as `uid` (anonymously when absent).
    std::string Start(TestSupport::VeskInstallation& installation,
                      const std::optional<std::string>& uid = {}) {
        // The previous stack goes before the next installation starts, so two sets of modules
        // never work side by side.
        stack.reset();
        service.reset();
        // For an anonymous start the id is known only from this result, which is why Start returns
        // it to the test.
        auto userId = installation.StartSignedIn(uid);
        current = &installation;
        database = installation.Database();
        // Runs on each start, so a second start of the same installation imports over a database
        // that is already filled.
        ImportShippedConfiguration(database);
        installation.AddUser(userId);
        stack = std::make_unique<DcStack>(installation);
        // The client must know its user before the service is fetched and used, since Save passes
        // no user id.
        stack->client->GetClientGatewayProvider()->Provide()->SetUserId(userId);
        service = stack->feature->GetDailyChallengesServiceProvider()->Provide();
        return userId;
    }

    // A save of the day in the afternoon (its time of day does not count).
    void Save(int year, unsigned month, unsigned day, std::int32_t progress, const std::string& data = "{}") {
        // Day finds this row under DayKey, which is made from midnight of the same date.
        service->SaveDailyChallengeResult(
            DF::SaveDailyChallengeResultArgs(Utc(year, month, day, 15, 30), progress, "classic", data));
    }

    // Lets the background pushes finish: the emulator's queue drains and their continuations
    // run on the main thread.
    void Settle() {
        // One pass is not enough: a continuation run by Frame may queue new cloud work, which the
        // next round drains. Chains of up to 30 such steps settle; a longer one would need more
        // rounds.
        for (int i = 0; i < 30; ++i) {
            App()->WaitUntilIdle();
            Frame(0);
        }
    }
    static void Offline() { Platform::Network::Reachability::SetReachable(false); }
    static void Online() { Platform::Network::Reachability::SetReachable(true); }
    // Asked for at each call and not kept, so the helpers use whichever instance is the default at
    // that moment.
    static std::shared_ptr<Platform::Cloud::CloudApp> App() {
        return Platform::Cloud::CloudApp::DefaultInstance();
    }

    // Reads the installation started last and is empty when it has no row for the day. To see
    // another installation, Start it first.
    std::optional<DL::LocalDcDayResult> Day(const std::string& userId, int year, unsigned month,
                                            unsigned day) {
        return stack->local->GetLocalDcDaysResultsRepositoryProvider()->Provide()->GetLocalDcDayResult(
            userId, DayKey(year, month, day));
    }
    // Reads the summaries store, not the month results that the function of the same name in
    // DailyChallengesFixture builds rows for.
    std::optional<DL::LocalDcMonthSummary> MonthRow(const std::string& userId, int year, unsigned month) {
        return stack->local->GetLocalDcMonthsSummariesRepositoryProvider()->Provide()->GetLocalDcMonthSummary(
            userId, MonthKey(year, month));
    }
    std::shared_ptr<DR::IRemoteDcDaysResultsRepository> RemoteDays() {
        return stack->remote->GetRemoteDcDayResultsRepositoryProvider()->Provide();
    }
    std::shared_ptr<DR::IRemoteDcMonthsSummariesRepository> RemoteMonths() {
        return stack->remote->GetRemoteDcMonthsSummariesRepositoryProvider()->Provide();
    }
    // The bounds, 2000 to 2100, are simply wide enough to take in any day a test is likely to
    // save.
    std::vector<DR::RemoteDcDayResult> CloudDays(const std::string& userId) {
        return Run(RemoteDays()->GetRemoteDcDaysResults(userId, DayKey(2000, 1, 1), DayKey(2100, 1, 1)));
    }
    // Goes to the current installation, so it needs a Start before it.
    std::int64_t Scalar(const std::string& sql) { return current->Count(sql); }

    TestSupport::LogCapture log;
    // Does not own the installation, which must outlive its use here. Null until the first Start.
    TestSupport::VeskInstallation* current = nullptr;
    std::shared_ptr<VD::IDatabase> database;
    // Empty until the first Start, so the helpers that go through it cannot be called earlier.
    std::unique_ptr<DcStack> stack;
    std::shared_ptr<DF::IDailyChallengesService> service;
};

}  // namespace DailyChallengesTests
