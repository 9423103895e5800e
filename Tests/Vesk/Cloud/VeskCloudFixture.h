#pragma once
// The framework's cloud layer over an emulator of its own (fresh server file, one device),
// started and signed in unless a test says otherwise. Frames run on the fake clock.
#include <memory>
#include <string>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Network/Reachability.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/CloudAuthorization.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/CloudManager.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudStorage.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"

namespace VeskCloudTests {

namespace VC = Korvashane::Vesk::Core::Cloud;

class VeskCloudFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Korvashane::Vesk::Core::MainThreadDispatcher::Initialize();
        Platform::Network::Reachability::SetReachable(true);
        UseDevice("deviceA");
    }
    void TearDown() override {
        storage.reset();
        authorization.reset();
        manager.reset();
        app.reset();
        VC::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        Platform::Network::Reachability::SetReachable(true);
        FrameFixture::TearDown();
    }

    // A fresh start of the game on that device: new emulator client and new cloud layer.
    void UseDevice(const std::string& name) {
        storage.reset();
        authorization.reset();
        manager.reset();
        VC::CloudContext::ResetForTests();
        Platform::Cloud::CloudAppOptions options;
        options.serverFile = temp / "server.sqlite";
        options.deviceFolder = temp / name;
        app = Platform::Cloud::CloudApp::Create(options);
        Platform::Cloud::CloudApp::SetDefaultInstance(app);
        manager = std::make_shared<VC::CloudManager>();
        authorization = std::make_shared<VC::CloudAuthorization>(manager);
        storage = std::make_shared<VC::CloudStorage>(manager, authorization);
    }

    std::string StartAndSignIn() {
        EXPECT_TRUE(Run(manager->Initialize()));
        return Run(authorization->Authorize()).UserId();
    }

    // Frames that do not move the clock: no time limit passes while the worker works.
    template <typename T>
    static T Run(const Platform::Async::Task<T>& task) {
        Platform::Async::RunOptions options;
        options.frameSeconds = 0;
        return Platform::Async::RunUntilComplete(task, options);
    }

    // The single inner failure of the aggregate the task failed with.
    template <typename T>
    static std::exception_ptr InnerFailure(const Platform::Async::Task<T>& task) {
        try {
            Run(task);
        } catch (const Platform::AggregateException& e) {
            EXPECT_EQ(e.InnerExceptions().size(), 1u);
            return e.InnerException();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not an aggregate: " << e.what();
            return nullptr;
        }
        ADD_FAILURE() << "the task did not fail";
        return nullptr;
    }

    template <typename E>
    static bool Holds(const std::exception_ptr& error) {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const E&) {
            return true;
        } catch (...) {
        }
        return false;
    }

    TestSupport::TempDir temp;
    std::shared_ptr<Platform::Cloud::CloudApp> app;
    std::shared_ptr<VC::CloudManager> manager;
    std::shared_ptr<VC::CloudAuthorization> authorization;
    std::shared_ptr<VC::CloudStorage> storage;
};

}  // namespace VeskCloudTests
