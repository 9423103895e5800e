#pragma once
// Installations of the game as the backend sees them: each has a data folder of its own
// (its database copied from the shipped seed, its signed-in cloud account) and a device
// identifier of its own, and all of them share one cloud server file through
// TESSALINE_CLOUD_SERVER_FILE, so two installations act as two devices of one player.
// One installation is current at a time; Start makes it current with fresh modules.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Device/DeviceInfo.h"
#include "Platform/Network/Reachability.h"
#include "Platform/Storage/DataFolder.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/DI/CloudCoreModule.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"

namespace TestSupport {

class VeskInstallation {
public:
    VeskInstallation(std::filesystem::path folder, std::string deviceId)
        : _folder(std::move(folder)), _deviceId(std::move(deviceId)) {
        std::filesystem::create_directories(_folder);
    }

    // A start of the game here: the process's data folder, device and cloud become this
    // installation's; the database and cloud modules are new, nothing is opened yet.
    void Start() {
        cloudCore.reset();
        databaseCore.reset();
        MakeCurrent();
        databaseCore = std::make_shared<Korvashane::Vesk::Core::Database::DatabaseCoreModule>(
            Korvashane::Vesk::Core::Database::DatabaseCoreModule::DefaultDatabasePath);
        cloudCore = std::make_shared<Korvashane::Vesk::Core::Cloud::CloudCoreModule>();
    }
    // The process's data folder, device and cloud become this installation's, with no cloud
    // client started yet: what a new process of the game finds.
    void MakeCurrent() {
        Platform::Storage::DataFolder::SetPath(_folder);
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(_deviceId);
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
    }
    // Start, open and migrate the database, start the cloud and sign in: anonymously, or
    // into the account `uid` of another installation.
    std::string StartSignedIn(const std::optional<std::string>& uid = std::nullopt) {
        Start();
        databaseCore->GetDatabaseManagerProvider()->Provide()->Initialize();
        Run(cloudCore->GetCloudManagerProvider()->Provide()->Initialize());
        if (uid) {
            auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
            Run(cloud->Auth().SignInWithExistingAccount(Platform::Cloud::ServerOperator(cloud->Server()).IssueCredential(*uid)));
        }
        return Run(cloudCore->GetCloudAuthorizationProvider()->Provide()->Authorize()).UserId();
    }

    std::shared_ptr<Korvashane::Vesk::Core::Database::IDatabase> Database() {
        return databaseCore->GetDatabaseProvider()->Provide();
    }
    std::int64_t Count(const std::string& sql) {
        Korvashane::Vesk::Core::Database::ColumnValueMapper<std::int64_t> value("V");
        return Database()->Fetch(sql, value).at(0);
    }
    void AddUser(const std::string& id) {
        Database()->Execute("INSERT INTO USERS(ID, NAME, AVATAR, COUNTRY, CREATED_AT, UPDATED_AT, RELEVANCE_TIMESTAMP, "
                            "IS_DIRTY) VALUES(?, 'Brave Otter', 'a1', 'de', 10, 20, 20, 0);",
                            id);
    }
    const std::string& DeviceId() const { return _deviceId; }
    const std::filesystem::path& Folder() const { return _folder; }

    // Frames that do not move the clock: no time limit passes while the emulator works.
    template <typename T>
    static T Run(const Platform::Async::Task<T>& task) {
        Platform::Async::RunOptions options;
        options.frameSeconds = 0;
        return Platform::Async::RunUntilComplete(task, options);
    }

    std::shared_ptr<Korvashane::Vesk::Core::Database::DatabaseCoreModule> databaseCore;
    std::shared_ptr<Korvashane::Vesk::Core::Cloud::CloudCoreModule> cloudCore;

private:
    std::filesystem::path _folder;
    std::string _deviceId;
};

// Frames on a still loop clock until `done`, while the emulator's worker answers on the real
// clock: no time limit of a request passes meanwhile. False when `seconds` of real time went by.
inline bool RunFramesUntil(const std::function<bool()>& done, double seconds = 60) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Platform::Loop::Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class VeskInstallationsFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Korvashane::Vesk::Core::MainThreadDispatcher::Initialize();
        Platform::Network::Reachability::SetReachable(true);
        ::setenv(Platform::Cloud::CloudApp::ServerFileVariable, (temp / "cloud_server.sqlite").c_str(), 1);
    }
    void TearDown() override {
        first.cloudCore.reset();
        first.databaseCore.reset();
        second.cloudCore.reset();
        second.databaseCore.reset();
        third.cloudCore.reset();
        third.databaseCore.reset();
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        ::unsetenv(Platform::Cloud::CloudApp::ServerFileVariable);
        Platform::Storage::DataFolder::SetPath({});
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(std::nullopt);
        Platform::Network::Reachability::SetReachable(true);
        FrameFixture::TearDown();
    }

    template <typename T>
    static T Run(const Platform::Async::Task<T>& task) {
        return VeskInstallation::Run(task);
    }
    // Lets the background work end however slowly the emulator's worker runs: its queue
    // drains, then the continuations of its answers run on the main thread, as often as it
    // takes for what those send in turn. The clock stands still meanwhile.
    static void SettleCloud() {
        for (int i = 0; i < 30; ++i) {
            Platform::Cloud::CloudApp::DefaultInstance()->WaitUntilIdle();
            Platform::Loop::StepFrames(10, 0);
        }
    }

    TempDir temp;
    VeskInstallation first{temp / "first", "1111aaaa2222bbbb3333cccc4444dddd"};
    VeskInstallation second{temp / "second", "5555eeee6666ffff7777aaaa8888bbbb"};
    VeskInstallation third{temp / "third", "9999cccc0000dddd1111eeee2222ffff"};
};

}  // namespace TestSupport
