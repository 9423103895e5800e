#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Loop.h"
#include "Tests/App/Analytics/AnalyticsTestBed.h"
#include "Tests/Support/LogCapture.h"

namespace AnalyticsTests {
namespace {

using RecordedValue = Sdk::RecordedValue;

class AnalyticsSinksTest : public AnalyticsTestBed {};

// A sink whose start-up ends when the test says, and how.
class ControlledSink : public AnalyticsService {
public:
    // The start-up waits on this source, so completing it decides when Initialize ends and whether
    // it fails. A source settles once: after a failure a new one has to be assigned before the
    // next start.
    Platform::Async::TaskCompletionSource<> started;
    // Names in the order they were delivered. Arguments are dropped because the test looks at
    // order and number alone.
    std::vector<std::string> delivered;

protected:
    // An exception set on the source is rethrown by co_await, which is how the base class gets to
    // see a failed start-up.
    Platform::Async::Task<> PerfromInitialization() override { co_await started.Task(); }
    void PerformTrackEvent(const std::string& eventName, const OptionalAnalyticsArgs&) override {
        delivered.push_back(eventName);
    }
};

TEST_F(AnalyticsSinksTest, ACallerWaitingOnAStartUpThatFailsIsToldSoAndTheNextStartBeginsAgain) {
    auto sink = Platform::GameObject::Create("Controlled")->AddComponent<ControlledSink>();
    // This sink is added as a bare component, not through a Create function like the other sinks,
    // so the test calls Prepare itself before it tracks anything.
    sink->Prepare();
    sink->TrackEvent("kept", std::nullopt);
    auto first = sink->Initialize();
    // The start-up is still pending here, so this call joins it. Both tasks must fault below, or
    // the second caller would wait for ever.
    auto joined = sink->Initialize();
    sink->started.TrySetException(Platform::InvalidOperationException("no service"));
    // Gives the waiting coroutines time on the loop to see the exception before their tasks are
    // checked.
    Pass(0.25);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(joined.IsFaulted());
    EXPECT_EQ(sink->State(), ServiceState::None);

    // Replaced before Initialize, because the retry would otherwise wait on the source that has
    // already failed and fail at once.
    sink->started = {};
    auto retry = sink->Initialize();
    sink->started.TrySetResult();
    Pass(0.25);
    EXPECT_TRUE(retry.IsCompleted());
    // One entry, not two: the event outlived the failed start and was delivered once by the
    // second.
    EXPECT_EQ(sink->delivered, std::vector<std::string>{"kept"});
}

TEST_F(AnalyticsSinksTest, EventsTrackedBeforeTheSinkIsReadyArriveInOrderOnceItIs) {
    // The answer comes after 3 s of fake time. Pass(2) ends before it and leaves the recorder
    // empty; the further 1.25 s reach 3.25 s and go past it.
    Sdk::CloudAnalyticsSdk::Instance().SetBehaviour({.DelaySeconds = 3});
    auto cloud = CloudAnalyticsService::Create();
    for (const char* name : {"first", "second", "third"})
        cloud->TrackEvent(name, std::nullopt);
    auto task = cloud->Initialize();
    EXPECT_EQ(cloud->State(), ServiceState::Initializing);
    // Tracked while Initializing, this event joins the same queue behind the first three, so it
    // must come out fourth.
    cloud->TrackEvent("fourth", std::nullopt);
    Pass(2);
    EXPECT_TRUE(Cloud().empty());
    Pass(1.25);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(cloud->State(), ServiceState::Ready);
    EXPECT_EQ(Cloud(), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    // A ready sink delivers within the call: no time passes between this line and the check.
    cloud->TrackEvent("fifth", std::nullopt);
    EXPECT_EQ(Cloud().back(), "fifth");
}

TEST_F(AnalyticsSinksTest, ASecondInitializeWaitsForTheFirstAndOneAfterSuccessReturnsAtOnce) {
    Sdk::SocialSdk::Instance().SetBehaviour({.DelaySeconds = 2});
    auto social = SocialService::Create();
    auto first = social->Initialize();
    auto second = social->Initialize();
    Pass(1);
    // After 1 s of the 2 s delay the second call must still be waiting, although it was not the
    // one that began the start-up. At 2.25 s both are done.
    EXPECT_FALSE(second.IsCompleted());
    Pass(1.25);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    // No Pass follows this call, so its task has to be complete when it is returned.
    EXPECT_TRUE(social->Initialize().IsCompleted());
}

TEST_F(AnalyticsSinksTest, ASinkThatNeverStartsKeepsItsQueue) {
    Sdk::SocialSdk::Instance().SetBehaviour({.NeverStarts = true});
    auto social = SocialService::Create();
    auto task = social->Initialize();
    social->TrackEvent("kept", std::nullopt);
    // There is no time limit on a start-up: after 600 s the sink is still Initializing, neither
    // failed nor ready, and the event is still held.
    Pass(600, 5);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(social->State(), ServiceState::Initializing);
    EXPECT_TRUE(Social().empty());
    // Releases the start that was held back, and the ordinary path then empties the queue.
    Sdk::SocialSdk::Instance().AnswerHeldBackStarts();
    Pass(0.25);
    EXPECT_EQ(Social(), std::vector<std::string>{"kept"});
}

// The end of the loop's run drops the answers the SDKs still owed: a start-up waiting on one
// ends failed, the sink can start again and its queue is kept, and nothing waits on for ever.
TEST_F(AnalyticsSinksTest, AStartUpWhoseAnswerTheEndOfTheRunDropsFailsAndTheNextStartDelivers) {
    // One row for each sink under test: how to make it, how to set its SDK's behaviour and how to
    // read what arrived. The steps below then run through the common interface alone.
    struct Case {
        const char* sink;
        std::function<std::shared_ptr<IAnalyticsService>()> create;
        std::function<void(Sdk::SdkStartBehaviour)> behave;
        std::function<std::vector<std::string>()> delivered;
    };
    const std::vector<Case> cases{
        {"cloud", [] { return std::shared_ptr<IAnalyticsService>(CloudAnalyticsService::Create()); },
         [](Sdk::SdkStartBehaviour b) { Sdk::CloudAnalyticsSdk::Instance().SetBehaviour(b); }, Cloud},
        {"social", [] { return std::shared_ptr<IAnalyticsService>(SocialService::Create()); },
         [](Sdk::SdkStartBehaviour b) { Sdk::SocialSdk::Instance().SetBehaviour(b); }, Social},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sink);
        c.behave({.DelaySeconds = 3});
        auto sink = c.create();
        sink->TrackEvent("kept", std::nullopt);
        auto first = sink->Initialize();
        Pass(1);
        // One of the three seconds has gone by, so the SDK still owes its answer when the loop is
        // reset.
        ASSERT_FALSE(first.IsCompleted());
        Platform::Loop::Reset();
        // An ASSERT, because the restart below means nothing while the first start-up is still
        // pending.
        ASSERT_TRUE(first.IsCompleted()) << "the start-up still waits for an answer that can no longer come";
        EXPECT_FALSE(first.IsCompletedSuccessfully());
        EXPECT_EQ(sink->State(), ServiceState::None);
        EXPECT_TRUE(c.delivered().empty());

        // Takes the 3 s delay away again. Start lets just 0.25 s pass and would fail with the
        // delay still set.
        c.behave({});
        Start(sink);
        EXPECT_EQ(c.delivered(), std::vector<std::string>{"kept"});
    }
}

TEST_F(AnalyticsSinksTest, AFailedStartLeavesTheQueueAndFailsWaitersSoALaterStartDeliversIt) {
    TestSupport::LogCapture log;
    Sdk::CloudAnalyticsSdk::Instance().SetBehaviour({.ThrowsOnStart = true});
    auto cloud = CloudAnalyticsService::Create();
    cloud->TrackEvent("kept", std::nullopt);
    auto first = cloud->Initialize();
    Pass(0.25);
    ASSERT_TRUE(first.IsFaulted());
    // Result rethrows the failure wrapped in an AggregateException, so a caller that asks for the
    // result doesn't get the SDK's own exception type directly.
    EXPECT_THROW(first.Result(), Platform::AggregateException);
    EXPECT_EQ(cloud->State(), ServiceState::None);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Exception, "dependency check"));

    Sdk::CloudAnalyticsSdk::Instance().SetBehaviour({});
    Start(cloud);
    EXPECT_EQ(Cloud(), std::vector<std::string>{"kept"});
}

TEST_F(AnalyticsSinksTest, AnSdkThatThrowsWhileDeliveringIsLoggedAndTheNextEventStillGoes) {
    TestSupport::LogCapture log;
    auto cloud = CloudAnalyticsService::Create();
    Start(cloud);
    // Set after Start, so that the start-up succeeds and the delivery is what throws.
    Sdk::CloudAnalyticsSdk::Instance().SetBehaviour({.ThrowsOnEvent = true});
    cloud->TrackEvent("refused", std::nullopt);
    // TrackEvent keeps the exception from its caller and logs an error that names the event. The
    // refused event is not queued for another try: the final check finds "accepted" alone.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "refused"));
    Sdk::CloudAnalyticsSdk::Instance().SetBehaviour({});
    cloud->TrackEvent("accepted", std::nullopt);
    EXPECT_EQ(Cloud(), std::vector<std::string>{"accepted"});
}

TEST_F(AnalyticsSinksTest, CloudParametersKeepFloatsAndLongsTypedAndEverythingElseAsText) {
    auto cloud = CloudAnalyticsService::Create();
    Start(cloud);
    // One argument of each kind. The int 12 becomes the text "12" while the 64-bit integer stays a
    // number; the double stays a number, true becomes "True" and null becomes an empty text.
    cloud->TrackEvent("typed", AnalyticsArgs{{"level_id", 12},
                                             {"session_uptime", std::int64_t{123456789012}},
                                             {"value", 0.0042},
                                             {"success", true},
                                             {"placement", "inter_level_start"},
                                             {"none", nullptr}});
    auto events = Sdk::AnalyticsRecorder::Instance().EventsOf("cloud_analytics");
    ASSERT_EQ(events.size(), 1u);
    const Sdk::RecordedParameters expected{{"level_id", RecordedValue(std::string("12"))},
                                           {"session_uptime", RecordedValue(std::int64_t{123456789012})},
                                           {"value", RecordedValue(0.0042)},
                                           {"success", RecordedValue(std::string("True"))},
                                           {"placement", RecordedValue(std::string("inter_level_start"))},
                                           {"none", RecordedValue(std::string())}};
    // Parameters are compared as a sequence, so their order must match the order of the arguments
    // too.
    EXPECT_EQ(events[0].Parameters, expected);
}

TEST_F(AnalyticsSinksTest, AttributionTurnsEveryValueIntoInvariantTextAndReportsRevenueOnlyOnceStarted) {
    AttributionAdRevenueArgs revenue(AttributionAdRevenueMediationNetworkType::Mediation, "Net", 0.5, "USD",
                                     "US", "unit", "place", "INTER", "exact", "np", "dsp");
    // LogAdRevenue is static and can be called before any service exists. Such a call is dropped,
    // not queued as TrackEvent's events are.
    AttributionService::LogAdRevenue(revenue);
    EXPECT_TRUE(Attribution().empty());  // nothing before the start, nothing kept

    auto attribution = AttributionService::Create();
    Start(attribution);
    EXPECT_TRUE(Sdk::AttributionSdk::Instance().IsDebug());
    EXPECT_TRUE(Sdk::AttributionSdk::Instance().IsAdRevenueStarted());
    // Doubles become text here as well, unlike in the cloud sink: 1234.5 is recorded as "1234.5"
    // with a point, and false as "False".
    attribution->TrackEvent("typed", AnalyticsArgs{{"revenue", 1234.5}, {"level_id", 7}, {"flag", false}});
    AttributionService::LogAdRevenue(revenue);
    auto events = Sdk::AnalyticsRecorder::Instance().EventsOf("attribution");
    // Two events, "typed" and one "ad_revenue": the revenue logged before the start was not sent
    // afterwards.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Parameters,
              (Sdk::RecordedParameters{{"revenue", RecordedValue(std::string("1234.5"))},
                                       {"level_id", RecordedValue(std::string("7"))},
                                       {"flag", RecordedValue(std::string("False"))}}));
    EXPECT_EQ(events[1].Name, "ad_revenue");
    // The network type goes out as a 64-bit integer, not as text like TrackEvent's values:
    // Mediation becomes 3, and Other becomes 5 below.
    EXPECT_EQ(events[1].Parameters[1],
              (std::pair<std::string, RecordedValue>{"mediation_network", std::int64_t{3}}));
    EXPECT_EQ(AttributionService::ConvertEntityNetworkTypeToAttribution(
                  AttributionAdRevenueMediationNetworkType::Other),
              5);
    // A value without a mapping throws instead of being passed on as a number; the cast makes one.
    EXPECT_THROW(AttributionService::ConvertEntityNetworkTypeToAttribution(
                     static_cast<AttributionAdRevenueMediationNetworkType>(7)),
                 Platform::NotImplementedException);
}

// Fixes where plain digits end: 0.0001 stays plain but 0.00001 is "1E-05", and 123456789012345
// stays plain but 1e15 is "1E+15". The exponent carries its sign and is padded to two digits. The
// sum 0.1 + 0.2 needs 17 digits to read back as the same double, so none may be rounded away.
TEST(AnalyticsValueText, ADoubleIsItsShortestInvariantTextWithExponentsOnlyOutsidePlainRange) {
    const std::pair<double, const char*> cases[] = {
        {0.0001, "0.0001"},  {0.0042, "0.0042"},       {1e-05, "1E-05"},
        {1.5e-06, "1.5E-06"}, {100000000.0, "100000000"}, {1234.5, "1234.5"},
        {1e15, "1E+15"},     {123456789012345.0, "123456789012345"},
        {-0.25, "-0.25"},    {0.0, "0"},                {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(AnalyticsValue(value).ToString(), text) << value;
}

TEST_F(AnalyticsSinksTest, ARunOfTheGameWritesOneJsonLinePerEventWithSecretsMasked) {
    Sdk::AnalyticsRecorder::Instance().SetFileOutput(true);
    // Registered before the events are tracked, so that the value is known when the second one is
    // written.
    Sdk::AnalyticsRecorder::Instance().AddSecret("0123456789abcdef");
    auto social = SocialService::Create();
    Start(social);
    social->TrackEvent("level_start", AnalyticsArgs{{"level_id", 1}});
    social->TrackEvent("shown", AnalyticsArgs{{"ad_unit", "0123456789abcdef"}});
    // Pushes the lines out to the file before it is read. The output is then switched off, because
    // the recorder is shared with the tests that follow.
    Sdk::AnalyticsRecorder::Instance().Flush();
    Sdk::AnalyticsRecorder::Instance().SetFileOutput(false);
    std::ifstream file(data / "analytics.jsonl");
    std::string first, second, third;
    std::getline(file, first);
    std::getline(file, second);
    // A third read must fail: two events give two lines, and the start-up writes none of its own.
    EXPECT_FALSE(std::getline(file, third));
    // rfind with position 0 tests whether the line starts with this text. The prefix stops inside
    // the seconds, since Start has already moved the clock on by a fraction.
    EXPECT_EQ(
        first.rfind(
            R"({"sink":"social","name":"level_start","parameters":{"level_id":1},"time":"2026-01-15T12:00:0)",
            0),
        0u)
        << first;
    EXPECT_NE(second.find(R"("ad_unit":"[secret]")"), std::string::npos) << second;
}

TEST_F(AnalyticsSinksTest, TheAttributionKeyIsASettingAndNeverLogged) {
    // The temporary stream closes at the end of this statement, so the file is complete when
    // DeveloperKey reads it.
    std::ofstream(data / "ads-settings.json") << R"({"attribution_dev_key": "Abcdefghij0123456789XY"})";
    EXPECT_EQ(AttributionService::DeveloperKey(), "Abcdefghij0123456789XY");
    TestSupport::LogCapture log;
    Start(AttributionService::Create());
    // Shows that the start-up did use a key; without this, the missing log line below would prove
    // little.
    EXPECT_TRUE(Sdk::AttributionSdk::Instance().HasDeveloperKey());
    EXPECT_FALSE(log.Contains("Abcdefghij0123456789XY"));
}

}  // namespace
}  // namespace AnalyticsTests
