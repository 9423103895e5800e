#pragma once
// A test of the ads library on the fake clock, with the simulated ad network, a fresh data
// folder and preference store, and analytics recorded in memory only. SDK callbacks arrive on
// the SDKs' own threads; Pass() moves time, waits for those callbacks and runs the frames that
// bring them to the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Common/Ads/MediationAdsSecrets.h"
#include "Common/Ads/MediationAdsService.h"
#include "Platform/Ads/AdQualitySdk.h"
#include "Platform/Ads/MediationSdk.h"
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace TestSupport {

class AdsTestBed : public FrameFixture {
protected:
    using Secrets = Korvashane::Common::Ads::Mediation::MediationAdsSecrets;
    using Service = Korvashane::Common::Ads::Mediation::MediationAdsService;

    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Storage::DataFolder::SetPath(data.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        Platform::Analytics::AnalyticsRecorder::Instance().SetFileOutput(false);
        Platform::Analytics::AnalyticsRecorder::Instance().Clear();
        network.FillRate = 1;
        network.LoadDelaySeconds = 1;
        network.InitializationDelaySeconds = 0.5;
        Sdk().SetSettings(network);
    }

    void TearDown() override {
        Service::Destroy();
        Settle();
        FrameFixture::TearDown();
        Platform::Storage::DataFolder::SetPath({});
        Platform::Storage::PreferenceStore::ResetInstance();
    }

    static Platform::Ads::MediationSdk& Sdk() { return Platform::Ads::MediationSdk::Instance(); }
    static Platform::Ads::AdQualitySdk& Quality() { return Platform::Ads::AdQualitySdk::Instance(); }

    void Configure(const std::function<void(Platform::Ads::SimulatedAdsSettings&)>& change) {
        change(network);
        Sdk().SetSettings(network);
    }

    // Delivers what the SDKs have posted, until nothing new reaches the main thread.
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            Quality().WaitForCallbacks();
            Sdk().WaitForCallbacks();
            Frame(0);
        }
    }

    // Real time passes in frames of `step` seconds, each followed by the callbacks it caused.
    void Pass(double seconds, double step = 0.25) {
        for (double left = seconds; left > 1e-9; left -= step) {
            Frame(std::min(step, left));
            Settle();
        }
    }

    // The game's four units, placements and interval, started and loaded.
    std::shared_ptr<Service> StartService(bool waitForLoads = true) {
        std::vector<Korvashane::Common::Ads::Mediation::AdUnit> units{
            {Secrets::BannerUnitId(), Korvashane::Common::Ads::Mediation::AdType::Banner},
            {Secrets::InterstitialUnitId(), Korvashane::Common::Ads::Mediation::AdType::Interstitial},
            {Secrets::MrecUnitId(), Korvashane::Common::Ads::Mediation::AdType::Mrec},
            {Secrets::RewardedUnitId(), Korvashane::Common::Ads::Mediation::AdType::Rewarded}};
        Platform::Ads::AdQualityConfiguration quality;
        quality.AndroidApiKey = Secrets::AdQualityApiKey();
        quality.FullscreenAdTimeLimitSeconds = 25;
        auto service = Service::Create(Secrets::SdkKey(), quality, units);
        service->RegisterPlacements({{"banner_game", Secrets::BannerUnitId()},
                                     {"inter_level_complete", Secrets::InterstitialUnitId()},
                                     {"inter_level_start", Secrets::InterstitialUnitId()},
                                     {"reward_gift_take", Secrets::RewardedUnitId()}});
        service->SetFullscreenAdInterval(60);
        initialized = service->Initialize();
        Pass(waitForLoads ? network.InitializationDelaySeconds + network.LoadDelaySeconds + 0.5
                          : network.InitializationDelaySeconds + 0.25);
        return service;
    }

    TempDir data;
    Platform::Ads::SimulatedAdsSettings network;
    Platform::Async::Task<bool> initialized;
};

}  // namespace TestSupport
