/*
 * Follows pours from the board's PourWater call to the return to rest: timing, tilt, sorting
 * orders, layer changes, confetti and failures. MakePour takes both bottles as they are after the
 * pour, then the receiving layer's id, the giving layer's id and the volume, while ShowBottles
 * sets the state before it. The two must agree, since the animation looks layers up by id. Tests
 * step the clock frame by frame or run it until idle, and read progress from the views and from
 * the board's state listener. The last test drives PourWaterAnimation without a board.
 */
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/Views/WaterColorPalette.h"
#include "Tests/Game/Views/BoardFixture.h"
#include "Tests/Support/LogCapture.h"

namespace BoardTests {
namespace {

// Bottle 1 gives its top layer (id 11, colour 2) to bottle 2 (top layer id 20, colour 2).
struct SimplePour {
    Bottle from = MakeBottle(1, {{1, 2}, {2, 1}});
    Bottle to = MakeBottle(2, {{2, 1}});
    PourWaterResult Result() const {
        // One unit moves: bottle 1 is left with its two units of colour 1, and layer 20 in bottle
        // 2 grows from one unit to two.
        return MakePour(MakeBottle(1, {{1, 2}}), MakeBottle(2, {{2, 2}}), 20, 11, 1);
    }
};

TEST(PourDirectionTest, TheTargetsSideDecidesAndTheSourceBreaksATieAtTheCentre) {
    EXPECT_EQ(PourWaterAnimation::PouringDirection(-0.1f, 3), 1);
    EXPECT_EQ(PourWaterAnimation::PouringDirection(0.1f, -3), -1);
    // A source further to the left changes nothing while the target is clearly off centre.
    EXPECT_EQ(PourWaterAnimation::PouringDirection(-2, -5), 1);
    // 0.05 still counts as the centre, while 0.1 above does not, so here the source's side
    // decides.
    EXPECT_EQ(PourWaterAnimation::PouringDirection(0.05f, 2), 1);    // source to the right
    EXPECT_EQ(PourWaterAnimation::PouringDirection(0.05f, -2), -1);  // source to the left
}

TEST_F(BoardFixture, APourRunsItsPhasesInOrderOnTheClock) {
    SimplePour pour;
    ShowBottles({pour.from, pour.to});
    auto source = View(1);
    auto target = View(2);
    std::vector<std::pair<std::string, double>> events;
    // Records each state change in the order it is reported; the order is checked at the end.
    board->OnBoardBottleStateListener = [&](GameBoardView&, BottleView& v) {
        events.emplace_back(std::to_string(v.GetBottleId()) + ":" + ToString(v.GetState()),
                            Platform::Time::TimeSinceStart());
    };
    const double start = Platform::Time::TimeSinceStart();
    board->PourWater(pour.Result());
    ASSERT_TRUE(board->IsPlayingPourWaterAnimation());
    const float duration = source->GetPouringDuration(1);

    // -1 means not seen yet, so only the first frame with the stream and the first one after it
    // without are kept.
    double streamOn = -1, streamOff = -1, tiltPeak = 0;
    float targetVolume = 0;
    // The five-second limit lets a stuck animation fail the checks below instead of looping for
    // ever.
    while (board->IsPlayingPourWaterAnimation() && Platform::Time::TimeSinceStart() - start < 5) {
        Frame();
        const double t = Platform::Time::TimeSinceStart() - start;
        const bool stream = source->GetPouringWaterView()->GetGameObject().ActiveSelf();
        if (stream && streamOn < 0)
            streamOn = t;
        if (!stream && streamOn >= 0 && streamOff < 0)
            streamOff = t;
        // Angles come back as 0 to 360; the shift turns 300 into -60, so a tilt to either side
        // measures as 60.
        tiltPeak = std::max<double>(
            tiltPeak,
            std::fabs(Platform::Mathf::Repeat360(source->BottleRotation().EulerAngles().z + 180) - 180));
        const float v = target->FindWaterView(20)->GetVolume();
        EXPECT_GE(v + 1e-4f, targetVolume) << "the target never loses water";
        targetVolume = v;
    }
    const double done = Platform::Time::TimeSinceStart() - start;
    const double frame = 1.0 / 60;
    // Changes are noticed only at frame ends, so later phases are allowed more frames of error.
    // The stream starts after 0.3 s and lasts for the pouring duration, and the return takes
    // another 0.4 s.
    EXPECT_NEAR(streamOn, 0.3, 2 * frame);
    EXPECT_NEAR(streamOff, 0.3 + duration, 3 * frame);
    EXPECT_NEAR(done, 0.7 + duration, 5 * frame);
    EXPECT_GT(tiltPeak, 45);
    EXPECT_FLOAT_EQ(targetVolume, 2);
    EXPECT_EQ(source->FindWaterView(11), nullptr);  // poured out whole
    // Adding one degree before wrapping moves the check away from the seam, where 359.99 and 0.01
    // would look far apart.
    EXPECT_NEAR(Platform::Mathf::Repeat360(source->BottleRotation().EulerAngles().z + 1), 1, 0.01f);

    // Source out, target in, then the source back before the target settles.
    ASSERT_EQ(events.size(), 4u);
    // The target is reported first at the start and last at the end, so its pouring state spans
    // that of the source.
    EXPECT_EQ(events[0].first, "2:PouringIn");
    EXPECT_EQ(events[1].first, "1:PouringOut");
    EXPECT_EQ(events[2].first, "1:None");
    EXPECT_EQ(events[3].first, "2:None");
    // The animation is complete before the source has settled in its place, hence the extra time.
    RunFor(0.4);
    EXPECT_NEAR(source->ContentTransform().AnchoredPosition().Length(), 0, 0.01f);
}

TEST_F(BoardFixture, APartialPourKeepsTheLayerAndAWholeOneUncoversTheNextWithAFade) {
    ShowBottles({MakeBottle(1, {{1, 1, true}, {2, 2}}), MakeBottle(2, {{2, 3}}), MakeBottle(3, {{3, 3}})});
    // Only one of the two units leaves, so layer 11 must survive with a volume of 1.
    board->PourWater(MakePour(MakeBottle(1, {{1, 1, true}, {2, 1}}), MakeBottle(2, {{2, 4}}), 20, 11, 1));
    RunUntilIdle();
    ASSERT_NE(View(1)->FindWaterView(11), nullptr);
    EXPECT_FLOAT_EQ(View(1)->FindWaterView(11)->GetVolume(), 1);

    board->SetBottles({MakeBottle(1, {{1, 1, true}, {2, 2}}), MakeBottle(3, {{3, 2}})});
    // Both units leave this time. Layer 31 does not exist in bottle 3 before the pour, so the
    // animation has to create it.
    board->PourWater(MakePour(MakeBottle(1, {{1, 1, false}}), MakeBottle(3, {{3, 2}, {2, 2}}), 31, 11, 2));
    auto uncovered = View(1)->FindWaterView(10);
    // Uncovering belongs to the animation: starting the pour must not reveal the layer yet.
    ASSERT_TRUE(uncovered->IsHidden());
    RunUntilIdle();
    EXPECT_EQ(View(1)->FindWaterView(11), nullptr);
    EXPECT_FALSE(uncovered->IsHidden());
    EXPECT_EQ(uncovered->Idle()->GetColor(), WaterColorPalette::GetActiveInstance()->GetColor(1));
    EXPECT_FLOAT_EQ(View(3)->FindWaterView(31)->GetVolume(), 2);  // a new layer grew from nothing
}

TEST_F(BoardFixture, TwoPoursIntoOneTargetShareOneAnimationAndKeepTheirOrder) {
    ShowBottles({MakeBottle(1, {{1, 1}}), MakeBottle(2, {{1, 1}}), MakeBottle(3, {{1, 2}})});
    int completions = 0;
    board->OnBoardBottleStateListener = [&](GameBoardView&, BottleView& v) {
        if (v.GetBottleId() == 3 && v.GetState() == BottleViewState::None)
            ++completions;
    };
    board->PourWater(MakePour(MakeBottle(1, {}), MakeBottle(3, {{1, 3}}), 30, 10, 1));
    // The first pour is still running when the second arrives, so the second joins it as another
    // source instead of starting its own animation.
    Frames(3);
    board->PourWater(MakePour(MakeBottle(2, {}), MakeBottle(3, {{1, 4}}), 30, 20, 1));
    ASSERT_EQ(board->PourWaterAnimations().size(), 1u);
    auto animation = board->PourWaterAnimations()[0];
    EXPECT_EQ(animation->GetPouringOutBottlesIds(), (std::vector<std::int32_t>{1, 2}));
    Frame();
    // Sources sort by the animation's order of 10 plus their place in the queue, so the later
    // bottle is drawn over the earlier one.
    EXPECT_EQ(View(1)->NestedCanvas()->SortingOrder(), 11);
    EXPECT_EQ(View(2)->NestedCanvas()->SortingOrder(), 12);
    EXPECT_EQ(View(3)->NestedCanvas()->SortingOrder(), 0);  // 2 once its pour-in starts
    RunFor(0.35);
    EXPECT_EQ(View(3)->NestedCanvas()->SortingOrder(), 2);
    RunUntilIdle();
    // The target comes to rest once, after both sources, and not once for each pour.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(animation->GetState(), WaterPouringAnimationState::Completed);
    EXPECT_FLOAT_EQ(View(3)->FindWaterView(30)->GetVolume(), 4);
    for (int id : {1, 2, 3})
        EXPECT_EQ(View(id)->GetState(), BottleViewState::None);
}

TEST_F(BoardFixture, PoursIntoTwoTargetsRunSideBySideWithRisingOrders) {
    // Rebuilds the board and starts two pours with different targets, which therefore can't share
    // an animation. The step of 10 leaves room for the sources of each: 11 and 12 stay below the
    // next animation's 20.
    auto layout = [&] {
        ShowBottles({MakeBottle(1, {{1, 1}}), MakeBottle(2, {{2, 1}}), MakeBottle(3, {{1, 1}}),
                     MakeBottle(4, {{2, 1}})});
        board->PourWater(MakePour(MakeBottle(1, {}), MakeBottle(3, {{1, 2}}), 30, 10, 1));
        board->PourWater(MakePour(MakeBottle(2, {}), MakeBottle(4, {{2, 2}}), 40, 20, 1));
        std::vector<std::int32_t> orders;
        for (auto& a : board->PourWaterAnimations())
            orders.push_back(a->AnimationOrder());
        return orders;
    };
    EXPECT_EQ(layout(), (std::vector<std::int32_t>{10, 20}));
    // Five frames in, both pours are still running, so the second call rebuilds a busy board.
    Frames(5);
    EXPECT_EQ(layout(), (std::vector<std::int32_t>{10, 20}));  // a rebuild starts again from 10
}

TEST_F(BoardFixture, ARebuildDuringAPourCutsItOffWithoutACompletion) {
    SimplePour pour;
    ShowBottles({pour.from, pour.to});
    board->PourWater(pour.Result());
    // Twenty frames are about 0.33 s, just after the stream starts.
    Frames(20);
    // The test keeps its own reference, so the state can still be read after the board has let the
    // animation go.
    auto animation = board->PourWaterAnimations().at(0);
    board->SetBottles({MakeBottle(1, {{1, 2}}), MakeBottle(2, {{2, 2}})});
    EXPECT_FALSE(board->IsPlayingPourWaterAnimation());
    // Long enough for a routine left behind to finish the pour and change the state, if one were
    // still running.
    RunFor(2);
    EXPECT_EQ(animation->GetState(), WaterPouringAnimationState::Running);  // dropped, never completed
    EXPECT_EQ(View(1)->GetState(), BottleViewState::None);
}

// The source turns towards the target: counter-clockwise (a positive angle) when the target
// stands to its left, clockwise when to its right.
TEST_F(BoardFixture, TheSourceTiltsTowardsTheTargetOnEitherSide) {
    struct Case {
        const char* name;
        bool sourceLeft;
        float sign;
    };
    for (const auto& c : {Case{"source left of the target", true, -1}, Case{"source right of the target", false, 1}}) {
        SimplePour pour;
        // The order in the list decides which bottle stands on the left; the assertion below
        // confirms this before the tilt is judged.
        ShowBottles(c.sourceLeft ? std::vector<Bottle>{pour.from, pour.to} : std::vector<Bottle>{pour.to, pour.from});
        ASSERT_EQ(View(1)->GetTransform().Position().x < View(2)->GetTransform().Position().x, c.sourceLeft) << c.name;
        board->PourWater(pour.Result());
        float peak = 0;
        for (int i = 0; i < 300 && board->IsPlayingPourWaterAnimation(); ++i) {
            Frame();
            const float z = Platform::Mathf::Repeat360(View(1)->BottleRotation().EulerAngles().z + 180) - 180;
            // Compares sizes but keeps the sign, so a peak of -60 times the expected sign -1 gives
            // 60 and passes.
            if (std::fabs(z) > std::fabs(peak)) peak = z;
        }
        EXPECT_GT(peak * c.sign, 45) << c.name << ": peak " << peak;
        // Lets the bottles settle before the next case rebuilds the board.
        Frames(60);
    }
}

struct ConfettiCase {
    const char* name;
    Bottle from, to, fromAfter, toAfter;
    // The two layer ids and the volume, in the order MakePour takes them.
    std::int32_t pourIn, pourOut, volume;
    bool confetti;
};

TEST_F(BoardFixture, ConfettiCelebratesOnlyABottleThisPourCompleted) {
    // Only the first case brings a bottle of full capacity to four units of one colour by adding
    // to it. The second merely moves a bottle that was already complete, the third fills a reduced
    // bottle, and the fourth ends full but with two colours.
    const ConfettiCase cases[] = {
        {"completes", MakeBottle(1, {{1, 1}}), MakeBottle(2, {{1, 3}}), MakeBottle(1, {}),
         MakeBottle(2, {{1, 4}}), 20, 10, 1, true},
        {"whole bottle into an empty one", MakeBottle(1, {{1, 4}}), MakeBottle(2, {}), MakeBottle(1, {}),
         MakeBottle(2, {{1, 4}}), 20, 10, 4, false},
        {"reduced capacity", MakeBottle(1, {{1, 1}}), MakeBottle(2, {}, 1, 4), MakeBottle(1, {}),
         MakeBottle(2, {{1, 1}}, 1, 4), 20, 10, 1, false},
        {"full but of two colours", MakeBottle(1, {{1, 1}}), MakeBottle(2, {{2, 1}, {1, 2}}), MakeBottle(1, {}),
         MakeBottle(2, {{2, 1}, {1, 3}}), 21, 10, 1, false},
    };
    for (const auto& c : cases) {
        ShowBottles({c.from, c.to});
        board->PourWater(MakePour(c.fromAfter, c.toAfter, c.pourIn, c.pourOut, c.volume));
        RunUntilIdle();
        auto& confetti = *View(2)->Confetti().front();
        // Either sign is enough: particles may still be in the air after the effect has stopped
        // playing.
        EXPECT_EQ(!confetti.Particles().empty() || confetti.IsPlaying(), c.confetti) << c.name;
        // Two seconds between cases, so confetti from the first can't be taken for confetti in the
        // next.
        Frames(120);
    }
}

TEST_F(BoardFixture, AFailingPourStepEndsTheAnimationInsteadOfHangingTheBoard) {
    TestSupport::LogCapture log;
    ShowBottles({MakeBottle(1, {{1, 1}}), MakeBottle(2, {{1, 1}})});
    // The source holds no layer 99: the job fails in its set-up.
    board->PourWater(MakePour(MakeBottle(1, {}), MakeBottle(2, {{1, 2}}), 20, 99, 1));
    const double waited = RunUntilIdle();
    // Less than a normal pour needs, so the animation ended because of the error and did not play
    // out.
    EXPECT_LT(waited, 1.0);
    EXPECT_FALSE(board->IsPlayingPourWaterAnimation());
    EXPECT_TRUE(log.Contains("Water with id 99 not found in bottle view 1"));
    EXPECT_EQ(View(1)->GetState(), BottleViewState::None);
    EXPECT_EQ(View(2)->GetState(), BottleViewState::None);
    // The failure also has to undo the raised sorting order, or the target would stay above its
    // neighbours.
    EXPECT_EQ(View(2)->NestedCanvas()->SortingOrder(), 0);
}

TEST_F(BoardFixture, AListenerFailingAtTheEndOfAPourStillLetsTheAnimationComplete) {
    TestSupport::LogCapture log;
    SimplePour pour;
    ShowBottles({pour.from, pour.to});
    int failures = 0;
    board->OnBoardBottleStateListener = [&](GameBoardView&, BottleView& v) {
        if (v.GetState() == BottleViewState::None) {
            // Counted before the throw, so a report counts even though the listener fails. Two of
            // them show that the source's failure did not keep the target from being put to rest.
            ++failures;
            throw Platform::InvalidOperationException("listener failed");
        }
    };
    board->PourWater(pour.Result());
    const double waited = RunUntilIdle();
    EXPECT_LT(waited, 3.0);
    EXPECT_FALSE(board->IsPlayingPourWaterAnimation());
    EXPECT_EQ(failures, 2) << "both the source and the target report their return to rest";
    EXPECT_TRUE(log.Contains("listener failed"));
    // The views reach None although the listener threw on that very change.
    EXPECT_EQ(View(1)->GetState(), BottleViewState::None);
    EXPECT_EQ(View(2)->GetState(), BottleViewState::None);
}

TEST_F(BoardFixture, AnAnimationRunsOnceAndTakesSourcesOnlyWhileRunning) {
    ShowBottles({MakeBottle(1, {{1, 1}}), MakeBottle(2, {{1, 1}})});
    struct NoHandler : PourWaterAnimation::IHandler {
        void OnPourWaterAnimationStart(PourWaterAnimation&) override {}
        void OnPourWaterAnimationComplete(PourWaterAnimation&) override { ++completions; }
        // The empty handle means that no routine ever runs, so the animation stays in Running
        // until the test completes it by hand.
        Platform::Routines::RoutineHandle StartRoutine(Platform::Routines::Routine) override { return {}; }
        void StopRoutine(const Platform::Routines::RoutineHandle&) override {}
        int completions = 0;
    } handler;
    // The animation gets a plain pointer to the handler, which is declared first and so outlives
    // it.
    auto animation = std::make_shared<PourWaterAnimation>(10, &handler);
    auto pour = MakePour(MakeBottle(1, {}), MakeBottle(2, {{1, 2}}), 20, 10, 1);
    try {
        animation->AddPouringOutBottle(View(1), pour);
        FAIL();
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Animation is not running!");
    }
    // The target comes first and the source second, the reverse of MakePour's order.
    animation->Execute(View(2), View(1), pour);
    try {
        animation->Execute(View(2), View(1), pour);
        FAIL();
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Can not execute from state Running");
    }
    animation->Complete();
    // A second completion has to be ignored, or the handler would be told twice about one pour.
    animation->Complete();
    EXPECT_EQ(handler.completions, 1);
}

}  // namespace
}  // namespace BoardTests
