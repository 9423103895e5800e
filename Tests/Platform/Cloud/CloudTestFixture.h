#pragma once
// An emulator on a fresh server file, as one device, on the fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Network/Reachability.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace CloudTests {

class CloudFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Network::Reachability::SetReachable(true);
        app = Device("deviceA");
    }
    void TearDown() override {
        app.reset();
        Platform::Network::Reachability::SetReachable(true);
        FrameFixture::TearDown();
    }

    std::shared_ptr<Platform::Cloud::CloudApp> Device(const std::string& name) {
        Platform::Cloud::CloudAppOptions options;
        options.serverFile = temp / "server.sqlite";
        options.deviceFolder = temp / name;
        return Platform::Cloud::CloudApp::Create(options);
    }

    // Frames run without moving the clock, so no time limit can pass while the worker works.
    template <typename T>
    static T Run(const Platform::Async::Task<T>& task) {
        Platform::Async::RunOptions options;
        options.frameSeconds = 0;
        return Platform::Async::RunUntilComplete(task, options);
    }

    // The error code a request fails with; a request that succeeds fails the test.
    template <typename T>
    static Platform::Cloud::CloudErrorCode FailureOf(const Platform::Async::Task<T>& task) {
        try {
            Run(task);
        } catch (const Platform::Cloud::CloudException& e) {
            return e.Code();
        }
        ADD_FAILURE() << "the request did not fail";
        return Platform::Cloud::CloudErrorCode::Internal;
    }

    std::string SignIn() { return Run(app->Auth().SignInAnonymously()).Uid(); }

    TestSupport::TempDir temp;
    std::shared_ptr<Platform::Cloud::CloudApp> app;
};

}  // namespace CloudTests
