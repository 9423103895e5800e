/*
 * Runs the app's start-up sequence against fakes and checks which steps ran, what was logged and
 * whether the sequence as a whole failed. A test arranges a Fakes set, builds the model over it
 * with Model and drives it with Run, which pumps frames until the sequence ends or time runs out;
 * WhatRan then turns the fakes' counters into one comparable Ran. The backend fake is not passed
 * to the model but installed as a process-wide instance, so it must be in place before the
 * sequence starts and removed after the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Core/Shutdown.h"
#include "Scripts/App/AppInitializationModel.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/FakeAdsGateway.h"
#include "Tests/Support/FakeAnalyticsService.h"
#include "Tests/Support/FakeVeskApplication.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace AppTests {
namespace {

using Korvashane::Tessaline::App::AppInitializationModel;
using TestSupport::FakeAnalyticsService;
using TestSupport::FakeVeskApplication;
using Outcome = FakeVeskApplication::Outcome;
using Start = FakeAnalyticsService::Start;

// Both methods that can throw count the call first, so a step that fails still shows as having
// run: the clean-up case expects a failure together with a clean-up count of 1.
class RecordingRevenueModel : public Korvashane::Tessaline::App::Analytics::IAdRevenueTrackingModel {
public:
    bool initializeThrows = false, sendThrows = false;
    int initializeCalls = 0, sendCalls = 0, disposeCalls = 0;
    void Initialize() override {
        ++initializeCalls;
        if (initializeThrows) throw Platform::InvalidOperationException("revenue tracking could not start");
    }
    void SendReceivedAdRevenue() override {
        ++sendCalls;
        if (sendThrows) throw Platform::InvalidOperationException("revenue clean-up failed");
    }
    void Dispose() override { ++disposeCalls; }
};

class StartingAdsGateway : public TestSupport::FakeAdsGateway {
public:
    bool throws = false;
    int initializeCalls = 0;
    // The failure comes back inside the returned task instead of being thrown from the call, so
    // the sequence meets it when it waits for the ads.
    Platform::Async::Task<> Initiailze() override {
        ++initializeCalls;
        if (throws)
            return Platform::Async::Task<>::FromException(
                std::make_exception_ptr(Platform::InvalidOperationException("ads could not start")));
        return Platform::Async::Task<>::CompletedTask();
    }
};

// Shared pointers let a test give these objects to the model and still read their counters
// afterwards. Behaviour flags have to be set before the sequence starts.
struct Fakes {
    std::shared_ptr<StartingAdsGateway> ads = std::make_shared<StartingAdsGateway>();
    std::shared_ptr<FakeAnalyticsService> cloud = std::make_shared<FakeAnalyticsService>("cloud");
    std::shared_ptr<FakeAnalyticsService> attribution = std::make_shared<FakeAnalyticsService>("attribution");
    std::shared_ptr<FakeAnalyticsService> social = std::make_shared<FakeAnalyticsService>("social");
    std::shared_ptr<RecordingRevenueModel> revenue = std::make_shared<RecordingRevenueModel>();
    std::shared_ptr<FakeVeskApplication> vesk = std::make_shared<FakeVeskApplication>();
};

// What ran: backend start, sign-in, cloud sink, ads, attribution sink, social sink, clean-up.
struct Ran {
    // The cases fill these by position, so the order must stay in step with WhatRan and every
    // table row. For example {1, 0, 1, 1, 1, 1, 1} says that only the sign-in was skipped.
    int backend, signIn, cloud, ads, attribution, social, cleanUp;
    bool operator==(const Ran&) const = default;
};

// Lets GoogleTest print both sides of a failed comparison by step name; without it a mismatch
// would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Ran& r) {
    return out << "{backend " << r.backend << ", sign-in " << r.signIn << ", cloud " << r.cloud << ", ads " << r.ads
               << ", attribution " << r.attribution << ", social " << r.social << ", clean-up " << r.cleanUp << "}";
}

class AppInitializationModelTests : public TestSupport::FrameFixture {
protected:
    // The instance is static and would otherwise carry this test's fake backend into the next
    // test.
    void TearDown() override {
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
        FrameFixture::TearDown();
    }
    // Runs the sequence for at most ten seconds of frames; answers whether it failed.
    static std::optional<bool> Run(AppInitializationModel& model, Fakes& f) {
        // The model's constructor takes no backend, so this must come before Initialize or the
        // counters in f.vesk would stay at zero.
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(f.vesk);
        auto task = model.Initialize();
        // Handlers are tried in order, so the timeout stays ahead of the general one. An empty
        // answer means the sequence is still pending, neither ended nor failed; it can go on in
        // later frames, so the model and the fakes must outlive this call.
        try {
            Platform::Async::RunUntilComplete(task, {.maxFrames = 600});
            return false;
        } catch (const Platform::TimeoutException&) {
            return std::nullopt;
        } catch (const std::exception&) {
            return true;
        }
    }
    // The cloud sink is passed apart from the other two because it has its own place in the
    // sequence: when the ads fail it has already started, while the two in the list have not.
    static AppInitializationModel Model(Fakes& f) { return AppInitializationModel(f.ads, f.cloud, {f.attribution, f.social}, f.revenue); }
    static Ran WhatRan(const Fakes& f) {
        return {f.vesk->initializeCalls, f.vesk->authorization->calls, f.cloud->initializeCalls, f.ads->initializeCalls,
                f.attribution->initializeCalls, f.social->initializeCalls, f.revenue->sendCalls};
    }
};

TEST_F(AppInitializationModelTests, EachStepFailingInTurnIsLoggedAndTheSequenceGoesOnWhereItShould) {
    struct Case {
        const char* name;
        std::function<void(Fakes&)> arrange;
        // Whether the sequence's own task ends in an exception. A step's failure that is only
        // logged leaves this false.
        bool fails;
        Ran ran;
        const char* logged;  // the error in the log, or none
        // True in just those cases where both the backend's start and the sign-in succeed; a
        // failing sink or ad gateway does not change it.
        bool cloudAskable;   // what BackendReady answers
    };
    // Three failures end the sequence and reach the caller without an error in the log: the
    // revenue tracking's start, the ads and the revenue clean-up. The others let it go on, and of
    // those a sign-in that fails or never ends logs no error either. In the ads row, {1, 1, 1, 1,
    // 0, 0, 0}, the ads count as run because the fake counts before failing, and the two remaining
    // sinks and the clean-up are never reached.
    const std::vector<Case> cases{
        {"nothing fails", [](Fakes&) {}, false, {1, 1, 1, 1, 1, 1, 1}, nullptr, true},
        {"revenue tracking start", [](Fakes& f) { f.revenue->initializeThrows = true; }, true, {0, 0, 0, 0, 0, 0, 0},
         nullptr, false},
        {"backend start fails", [](Fakes& f) { f.vesk->initialize = Outcome::Fails; }, false, {1, 0, 1, 1, 1, 1, 1},
         "the database is corrupt", false},
        {"backend start throws", [](Fakes& f) { f.vesk->initialize = Outcome::ThrowsAtOnce; }, false,
         {1, 0, 1, 1, 1, 1, 1}, "backend could not start", false},
        {"sign-in cannot start", [](Fakes& f) { f.vesk->authorization->outcome = Outcome::ThrowsAtOnce; }, false,
         {1, 1, 1, 1, 1, 1, 1}, "sign-in could not start", false},
        {"sign-in never ends", [](Fakes& f) { f.vesk->authorization->outcome = Outcome::Hangs; }, false,
         {1, 1, 1, 1, 1, 1, 1}, nullptr, false},
        {"sign-in fails", [](Fakes& f) { f.vesk->authorization->outcome = Outcome::Fails; }, false,
         {1, 1, 1, 1, 1, 1, 1}, nullptr, false},
        {"cloud sink", [](Fakes& f) { f.cloud->start = Start::Fails; }, false, {1, 1, 1, 1, 1, 1, 1},
         "cloud failed to start", true},
        {"ads", [](Fakes& f) { f.ads->throws = true; }, true, {1, 1, 1, 1, 0, 0, 0}, nullptr, true},
        {"attribution sink", [](Fakes& f) { f.attribution->start = Start::Fails; }, false, {1, 1, 1, 1, 1, 1, 1},
         "attribution failed to start", true},
        {"social sink", [](Fakes& f) { f.social->start = Start::Fails; }, false, {1, 1, 1, 1, 1, 1, 1},
         "social failed to start", true},
        {"revenue clean-up", [](Fakes& f) { f.revenue->sendThrows = true; }, true, {1, 1, 1, 1, 1, 1, 1}, nullptr,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fakes and a fresh log capture for each case keep counts and errors from adding up
        // across the table.
        Fakes f;
        c.arrange(f);
        TestSupport::LogCapture log;
        auto model = Model(f);
        // An empty optional equals neither true nor false, so a sequence that runs out of frames
        // fails this check whatever the case expects.
        EXPECT_EQ(Run(model, f), std::optional<bool>(c.fails));
        EXPECT_EQ(WhatRan(f), c.ran);
        // Checked apart from Ran because it holds for every case, including the one where this
        // very call throws.
        EXPECT_EQ(f.revenue->initializeCalls, 1);
        if (c.logged)
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, c.logged) ||
                        log.Contains(Platform::LogLevel::Exception, c.logged));
        else
            EXPECT_EQ(log.Count(Platform::LogLevel::Error) + log.Count(Platform::LogLevel::Exception), 0u);
        // Past the sign-in's wait, the backend's readiness is settled.
        auto ready = model.BackendReady();
        // At Run's rate of 600 frames for ten seconds, this is eleven more seconds. A sign-in that
        // hangs must by then have been given up and answered with false.
        Frames(660);
        ASSERT_TRUE(ready.IsCompleted());
        EXPECT_EQ(ready.Result(), c.cloudAskable);
        // A sign-in still running holds its service; let it end before the fakes go.
        f.vesk->authorization->hanging.TrySetResult(FakeVeskApplication::User());
        // The model and the fakes are destroyed at the end of this iteration, so whatever resumes
        // from the sign-in gets its frames now.
        Frames(2);
    }
}

TEST_F(AppInitializationModelTests, TheBackendStartsWithTheSevenConfigurationAssets) {
    Fakes f;
    auto model = Model(f);
    ASSERT_EQ(Run(model, f), std::optional<bool>(false));
    // The fake keeps the arguments the backend was started with; the check must stop the test
    // here, as the next line dereferences them.
    ASSERT_TRUE(f.vesk->configuration.has_value());
    const auto& args = *f.vesk->configuration;
    EXPECT_EQ(args.UsersConfigurationAssetPath(), "Vesk Users Configuration");
    EXPECT_EQ(args.CatalogConfigAssetPath(), "Vesk Catalog Configuration");
    EXPECT_EQ(args.DailyChallengesConfigAssetPath(), "Vesk Daily Challenges Configuration");
    EXPECT_EQ(args.CurrenciesConfigAssetPath(), "Vesk Currencies Configuration");
    EXPECT_EQ(args.GamePropertiesConfigAssetPath(), "Vesk Game Properties Configuration");
    // This asset's name does not follow its accessor as the others do: the game types are read
    // from "Games".
    EXPECT_EQ(args.GameTypesConfigAssetPath(), "Vesk Games Configuration");
    EXPECT_EQ(args.TournamentsConfigAssetPath(), "Vesk Tournaments Configuration");
}

TEST_F(AppInitializationModelTests, TheTwoRemainingSinksStartTogether) {
    Fakes f;
    f.attribution->start = Start::Hangs;
    auto model = Model(f);
    // With one sink hanging, the sequence uses up all its frames and is still pending.
    EXPECT_EQ(Run(model, f), std::nullopt) << "waits for every sink";
    // The attribution sink comes first in the list and has not finished, so a count of 1 here
    // shows that the social sink does not wait its turn behind it.
    EXPECT_EQ(f.social->initializeCalls, 1);
    EXPECT_EQ(f.revenue->sendCalls, 0);
    f.attribution->hanging.TrySetResult();
    Frames(2);
    // The clean-up comes only after both sinks have ended; releasing the hanging one is enough to
    // let the pending sequence reach it.
    EXPECT_EQ(f.revenue->sendCalls, 1);
}

// A run ends once, so the end is played in a child process.
TEST_F(AppInitializationModelTests, ASinkStillStartingWhenTheRunEndsLogsNoErrorWhileOneThatFailsThenStillDoes) {
    // The test name and the variable must match the child test exactly, since a skipped test also
    // exits with 0.
    const pid_t child = TestSupport::StartChildTest(
        "AppInitializationModelChild.SinksEndingBeforeAndAfterTheEndOfTheRun", {"TESSALINE_START_UP_END_CHILD=1"});
    const int status = TestSupport::WaitForChild(child);
    // The exit code means something only after a normal exit, so WIFEXITED is asked first; a child
    // killed by a signal fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// A suite name of its own lets the parent pick this test out, while the fixture's helpers are
// inherited.
class AppInitializationModelChild : public AppInitializationModelTests {};

TEST_F(AppInitializationModelChild, SinksEndingBeforeAndAfterTheEndOfTheRun) {
    // In an ordinary run of the suite this test must not go on, because ending the run here would
    // end it for every later test in the process.
    if (!std::getenv("TESSALINE_START_UP_END_CHILD")) GTEST_SKIP() << "started by the start-up end test only";
    using Platform::OperationCanceledException;
    auto cancelled = [] { return std::make_exception_ptr(OperationCanceledException()); };
    struct Case {
        const char* name;
        std::function<std::exception_ptr()> ending;  // how the attribution sink's start ends; none: cancelled
        bool error;
    };
    // While the game runs, a cancelled start is as much an error as a failed one.
    const std::vector<Case> whileRunning{
        {"cancelled while the game runs", nullptr, true},
        {"fails while the game runs", [] { return std::make_exception_ptr(Platform::Exception("attribution broke")); },
         true},
    };
    // After the end a cancellation is expected and is no error, even wrapped in an aggregate. One
    // real failure beside it makes the whole aggregate an error again, logged once.
    const std::vector<Case> atTheEnd{
        {"cancelled by the end", nullptr, false},
        {"cancelled by the end, inside an aggregate",
         [&] { return std::make_exception_ptr(Platform::AggregateException({cancelled(), cancelled()})); }, false},
        {"fails after the end", [] { return std::make_exception_ptr(Platform::Exception("attribution broke")); },
         true},
        {"fails after the end beside a cancellation",
         [&] {
             return std::make_exception_ptr(Platform::AggregateException(
                 {cancelled(), std::make_exception_ptr(Platform::Exception("attribution broke"))}));
         },
         true},
    };
    // Drives the sequence by hand instead of through Run, because the sink's start has to be ended
    // midway. A failed ASSERT leaves only this lambda, so the remaining cases are still played.
    auto play = [&](const Case& c) {
        SCOPED_TRACE(c.name);
        Fakes f;
        f.attribution->start = Start::Hangs;
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(f.vesk);
        auto model = Model(f);
        auto sequence = model.Initialize();
        // A few frames bring the sequence as far as the attribution sink, which then hangs; the
        // next check makes sure it got there.
        Frames(5);
        ASSERT_EQ(f.attribution->initializeCalls, 1);
        // Opened only now, so that the counts below cover the sink's ending and not the start-up
        // before it.
        TestSupport::LogCapture log;
        if (c.ending)
            f.attribution->hanging.TrySetException(c.ending());
        else
            f.attribution->hanging = {};  // its producer gone: the start is cancelled
        // However the sink ends, the sequence itself must not fail: an exception here would leave
        // play and fail the test.
        Platform::Async::RunUntilComplete(sequence, {.maxFrames = 600});
        EXPECT_EQ(f.revenue->sendCalls, 1) << "the sequence ran to its end";
        const auto errors = log.Count(Platform::LogLevel::Error) + log.Count(Platform::LogLevel::Exception);
        EXPECT_EQ(errors, c.error ? 1u : 0u);
        // A quiet cancellation still leaves a trace, as an ordinary message.
        if (!c.error) {
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Message, "The operation was canceled."));
        }
        f.vesk->authorization->hanging.TrySetResult(FakeVeskApplication::User());
        Frames(2);
    };
    for (const auto& c : whileRunning) play(c);
    // Cannot be undone, so the cases for a running game have to be played first.
    Platform::Shutdown::Run();
    for (const auto& c : atTheEnd) play(c);
}

}  // namespace
}  // namespace AppTests
