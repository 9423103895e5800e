/*
 * Gives the analytics tests a fixture that clears AttributionService's static state around each
 * test, starts sinks and reads the recorder. The sinks share one recorder, so Cloud, Social and
 * Attribution differ in nothing but the sink name they ask for.
 */
#pragma once
// Analytics on the fake clock with the SDK stand-ins recording in memory.
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Analytics/AttributionSdk.h"
#include "Platform/Analytics/CloudAnalyticsSdk.h"
#include "Platform/Analytics/SocialSdk.h"
#include "Scripts/App/Analytics/AttributionService.h"
#include "Scripts/App/Analytics/CloudAnalyticsService.h"
#include "Scripts/App/Analytics/SocialService.h"
#include "Tests/Support/AdsTestBed.h"

namespace AnalyticsTests {

namespace Sdk = ::Platform::Analytics;
using namespace Korvashane::Tessaline::App::Analytics;

class AnalyticsTestBed : public TestSupport::AdsTestBed {
protected:
    void SetUp() override {
        AdsTestBed::SetUp();
        AttributionService::ResetForTests();
    }
    void TearDown() override {
        // Runs before the base class tears down, the reverse of SetUp, while what the base set up
        // still exists.
        AttributionService::ResetForTests();
        AdsTestBed::TearDown();
    }

    static std::vector<std::string> Names(const std::string& sink) {
        std::vector<std::string> names;
        for (auto& event : Sdk::AnalyticsRecorder::Instance().EventsOf(sink))
            names.push_back(event.Name);
        return names;
    }
    static std::vector<std::string> Cloud() { return Names(Sdk::CloudAnalyticsSdk::SinkName); }
    static std::vector<std::string> Social() { return Names(Sdk::SocialSdk::SinkName); }
    static std::vector<std::string> Attribution() { return Names(Sdk::AttributionSdk::SinkName); }

    // Starts a sink and lets its start-up finish.
    void Start(const std::shared_ptr<IAnalyticsService>& sink) {
        auto task = sink->Initialize();
        Pass(0.25);
        // A failed ASSERT leaves Start but not the test that called it. Start-ups that need more
        // than 0.25 s fail here.
        ASSERT_TRUE(task.IsCompleted());
    }
};

}  // namespace AnalyticsTests
