/*
 * Follows a paid ad impression from the simulated SDK through the gateway and the revenue model
 * into the recorded cloud analytics and attribution events. The model subscribes in Initialize, so
 * ads shown before that are not reported by it. Whether a sink has been started decides if an
 * event is recorded at once, kept until the start, or lost. The last test covers the stored total,
 * which the gateway gathers without the model's help.
 */
#include <gtest/gtest.h>

#include "Engine/Scripts/Analytics/DayTracker.h"
#include "Scripts/App/Ads/AdPlacement.h"
#include "Scripts/App/Ads/MediationAdsGateway.h"
#include "Scripts/App/Analytics/AdRevenueTrackingModel.h"
#include "Tests/App/Analytics/AnalyticsTestBed.h"

namespace AnalyticsTests {
namespace {

using RecordedValue = Sdk::RecordedValue;
using Strings = std::vector<std::string>;
using Korvashane::Tessaline::App::Ads::AdPlacement;
using Korvashane::Tessaline::App::Ads::MediationAdsGateway;

class AdRevenueTrackingModelTest : public AnalyticsTestBed {
protected:
    void SetUp() override {
        // The base class comes first, because the settings, the gateway and the services are built
        // on what it prepares.
        AnalyticsTestBed::SetUp();
        Configure([](auto& s) { s.RevenuePerImpression = 0.0042; });
        gateway = std::make_shared<MediationAdsGateway>();
        cloud = CloudAnalyticsService::Create();
        attribution = AttributionService::Create();
        model = std::make_shared<AdRevenueTrackingModel>(gateway, cloud, attribution);
    }

    // Shows, completes and reloads one ad, so it can be called several times in a row. ASSERT_TRUE
    // leaves only this helper when it fails; the calling test goes on.
    void ShowRewarded() {
        ASSERT_TRUE(gateway->ShowRewardedAd(AdPlacement::RewardedAd::GiftTake));
        Pass(0.25);
        Sdk().CompleteShownAd();
        Pass(network.LoadDelaySeconds + 0.5);
    }

    // The ad service reports each show to the same attribution sink under names with "ecpm" in
    // them. They are filtered out here, so that what is left comes from the impression itself.
    static Strings ImpressionEventsOf(const std::string& sink) {
        Strings names;
        for (auto& event : Sdk::AnalyticsRecorder::Instance().EventsOf(sink))
            if (event.Name.find("ecpm") == std::string::npos)
                names.push_back(event.Name);  // not the show reports
        return names;
    }

    std::shared_ptr<MediationAdsGateway> gateway;
    std::shared_ptr<IAnalyticsService> cloud, attribution;
    std::shared_ptr<AdRevenueTrackingModel> model;
};

TEST_F(AdRevenueTrackingModelTest, APaidImpressionReachesCloudAnalyticsAndAttributionWithTheirParameters) {
    Start(cloud);
    Start(attribution);
    StartService();
    model->Initialize();
    ShowRewarded();

    auto cloudEvents = Sdk::AnalyticsRecorder::Instance().EventsOf("cloud_analytics");
    ASSERT_EQ(cloudEvents.size(), 2u);
    EXPECT_EQ(cloudEvents[0].Name, "ad_impression");
    EXPECT_EQ(cloudEvents[1].Name, "custom_ad_impression");
    EXPECT_EQ(cloudEvents[0].Parameters, cloudEvents[1].Parameters);
    const auto& p = cloudEvents[0].Parameters;
    ASSERT_EQ(p.size(), 8u);
    const Strings names{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                        "value",       "currency",  "session_id",   "session_uptime"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(p[i].first, names[i]);
    EXPECT_EQ(p[0].second, RecordedValue(std::string("SimulatedMediation")));
    // The unit reported is the one that was really shown, here the preferred one, and not the
    // ordinary unit behind the placement.
    EXPECT_EQ(p[2].second, RecordedValue(Secrets::PreferredRewardedUnitId()));
    EXPECT_EQ(p[3].second, RecordedValue(std::string("REWARDED")));
    EXPECT_EQ(p[4].second, RecordedValue(0.0042));
    EXPECT_EQ(p[5].second, RecordedValue(std::string("USD")));
    EXPECT_EQ(p[6].second, RecordedValue(gateway->GetSessionId()));
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(p[7].second));
    EXPECT_GT(std::get<std::int64_t>(p[7].second), 0);

    EXPECT_EQ(ImpressionEventsOf("attribution"), (Strings{"ad_revenue", "impression"}));
    auto attributionEvents = Sdk::AnalyticsRecorder::Instance().EventsOf("attribution");
    // Counted from the end, because the show report is recorded in the same sink ahead of these
    // two events.
    const auto& revenue = attributionEvents[attributionEvents.size() - 2].Parameters;
    EXPECT_EQ(revenue[0].second, RecordedValue(std::string("Simulated Network")));
    EXPECT_EQ(revenue[1].second, RecordedValue(std::int64_t{3}));
    EXPECT_EQ(revenue[4], (std::pair<std::string, RecordedValue>{"country", std::string("US")}));
    const auto& impression = attributionEvents.back().Parameters;
    // Attribution gets the revenue and the uptime as text, while cloud analytics gets a double and
    // a 64-bit integer. RecordedValue compares the type too, so 0.0042 and "0.0042" are not equal.
    EXPECT_EQ(impression[0], (std::pair<std::string, RecordedValue>{"revenue", std::string("0.0042")}));
    EXPECT_EQ(impression.size(), 11u);
    EXPECT_EQ(impression.back().first, "session_uptime");
    EXPECT_TRUE(std::holds_alternative<std::string>(impression.back().second));
}

TEST_F(AdRevenueTrackingModelTest, ImpressionsBeforeTheSinksStartWaitForThemButTheRevenueReportIsDropped) {
    StartService();
    model->Initialize();
    ShowRewarded();
    EXPECT_TRUE(Sdk::AnalyticsRecorder::Instance().EventsOf("cloud_analytics").empty());
    Start(cloud);
    Start(attribution);
    // Starting a sink delivers the impressions that waited for it. The "ad_revenue" event is not
    // among them: it is lost if attribution is not running when the ad pays.
    EXPECT_EQ(Cloud(), (Strings{"ad_impression", "custom_ad_impression"}));
    EXPECT_EQ(ImpressionEventsOf("attribution"), Strings{"impression"});
}

TEST_F(AdRevenueTrackingModelTest, InitializingTwiceReportsTwiceAndDisposeStopsReporting) {
    Start(cloud);
    StartService();
    model->Initialize();
    model->Initialize();
    ShowRewarded();
    // Each Initialize adds a subscription of its own, so one ad gives two times two events. A
    // single Dispose ends both.
    EXPECT_EQ(Cloud().size(), 4u);
    model->Dispose();
    Sdk::AnalyticsRecorder::Instance().Clear();
    ShowRewarded();
    EXPECT_TRUE(Cloud().empty());
}

TEST_F(AdRevenueTrackingModelTest, TheStoredTotalIsKeptOnTheFirstPlayDayAndClearedFromTheNextOn) {
    Korvashane::Engine::Analytics::DayTracker().Track(Platform::Time::LocalNow());
    StartService();
    // The ad is shown before the model subscribes, so the total checked below comes from the
    // gateway's own bookkeeping.
    ShowRewarded();
    model->Initialize();
    model->SendReceivedAdRevenue();
    EXPECT_EQ(gateway->GetReceivedAdRevenue().size(), 1u);

    // Moves the clock one full day past its default start, so the day tracked above is no longer
    // today. A second model then stands for the next session.
    clock->SetUtcNow(Platform::ManualClock::DefaultStart() + std::chrono::hours(24));
    auto nextDay = std::make_shared<AdRevenueTrackingModel>(gateway, cloud, attribution);
    nextDay->Initialize();
    nextDay->SendReceivedAdRevenue();
    EXPECT_TRUE(gateway->GetReceivedAdRevenue().empty());
    EXPECT_TRUE(Sdk::AnalyticsRecorder::Instance().EventsOf("cloud_analytics").empty());  // nothing is sent
}

}  // namespace
}  // namespace AnalyticsTests
