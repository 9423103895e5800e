/*
 * Tests the fortune wheel's rules, timer text, widget and dialog. The rules tests call the
 * presenter's button, timer and ad callbacks by hand and read the outcome from a recording view
 * and the player data, so no wheel turns there. The widget tests build a wheel from bare objects
 * and step its routine frame by frame. The window test plays one free spin through the real
 * dialog, with taps found by colour. Where a test needs a certain prize, it scripts the random
 * draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <iterator>
#include <map>

#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelDialogScene.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelModel.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelPresenter.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelView.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Scripts/Features/Game/Rewards/TakeGiftUseCase.h"
#include "Tests/Economy/DialogWindow.h"
#include "Tests/Economy/EconomyFixture.h"

namespace EconomyTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
using namespace std::chrono;
using Type = FortuneWheelPrizeType;
namespace Layout = DialogLayout;

// 2026-03-10 21:30 local time, three hours ahead of UTC.
sys_seconds LocalStart() { return sys_days(2026y / March / 10) + hours(21) + minutes(30); }
// Added to UTC to get local time: 21:30 local is 18:30 UTC, and the local midnight that begins
// March 11 is 21:00 UTC on March 10. Times given to the fake clock have it subtracted, while the
// model's refill time is compared as local time, without it.
constexpr std::int64_t Offset = 3 * 3600;

// Answers the values it is given for Value(), then 0.5; integer draws come from a seeded twister.
class ScriptedRandom : public Platform::IRandomSource {
public:
    // Consumed from the front by whichever code draws first, so a scripted prize works only while
    // the prize draw is the first Value() call after the push.
    std::deque<float> values;
    std::int32_t Range(std::int32_t min, std::int32_t max) override { return _rest.Range(min, max); }
    float Range(float min, float max) override { return _rest.Range(min, max); }
    float Value() override {
        if (values.empty())
            return 0.5f;
        const float v = values.front();
        values.pop_front();
        return v;
    }

private:
    Platform::MersenneRandomSource _rest{7};
};

// Records the presenter's calls and starts nothing: Spin() reports no end and ShowAdForSpin()
// brings no ad result, so a test must make the next presenter call itself. The lists keep the
// whole history, with the latest at back(), except prizes, which is replaced at each call.
class RecordingWheelView : public IFortuneWheelView {
public:
    struct Status {
        std::int32_t free, ad;
        sys_seconds next;
    };
    std::vector<FortuneWheelPrizeRef> prizes;
    std::vector<Status> statuses;
    std::vector<FortuneWheelPrizeRef> spins;
    std::vector<FortuneWheelTakeRewardArgs> claims;
    int adRequests = 0;
    std::vector<std::string> messages;

    void SetPrizes(const std::vector<FortuneWheelPrizeRef>& value) override { prizes = value; }
    void SetFortuneWheelStatus(std::int32_t free, std::int32_t ad, sys_seconds next) override {
        statuses.push_back({free, ad, next});
    }
    void Spin(const FortuneWheelPrizeRef& prize) override { spins.push_back(prize); }
    void ShowTakeReward(const FortuneWheelTakeRewardArgs& args) override { claims.push_back(args); }
    void ShowGift(const TakeGiftResult&) override {}
    void ShowAdForSpin() override { ++adRequests; }
    void OpenMessageDialog(const MessageViewModel& viewModel) override { messages.push_back(viewModel.Text); }
    void Close() override {}
};

class FortuneWheelRulesTests : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Platform::Time::SetUtcOffsetSeconds(Offset);
        clock->SetUtcNow(LocalStart() - seconds(Offset));
        // The game screen runs the refill whenever the wheel's data changes.
        Channel::OnFortuneWheelChanged().Add(refill);
        presenter.AttachView(&view);
    }
    void TearDown() override {
        // The receiver reaches the model through this fixture, so it must leave the channel before
        // the members are destroyed.
        Channel::OnFortuneWheelChanged().Remove(refill);
        EconomyFixture::TearDown();
    }
    // Queues one draw and makes the scripted source the active one in place of the seeded
    // generator; EconomyFixture::TearDown() takes it out again.
    void Script(float value) {
        random->values.push_back(value);
        Platform::Random::SetSource(random);
    }
    // The draw value in the middle of a sector's share.
    static float ValueOf(int sector) {
        // Built from the presenter's own prizes, so the value follows a change of weights. The
        // middle of the range keeps clear of its borders, where rounding to float could pick a
        // neighbour: sector 2 has only 0.002 of 0.987, about 0.2 percent of the draws.
        auto collection = ProbabilisticCollection<FortuneWheelPrizeRef>::FromCollection(FortuneWheelPresenter::CreatePrizes());
        const auto& range = collection.RangeAt(sector);
        return static_cast<float>((range.Start + range.End) / 2);
    }

    // Members are built in the order written here, and the presenter is given the model and the
    // catalog, so both must stay above it.
    std::shared_ptr<CatalogItemsRepository> catalog = MakeCatalog(12, 8);
    std::shared_ptr<FortuneWheelModel> model = std::make_shared<FortuneWheelModel>(userData, nullptr);
    Korvashane::Engine::Flow::Receiver<void> refill{[this] { model->Update(); }};
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    FortuneWheelPresenter presenter{model, userData, std::make_shared<TakeGiftUseCase>(userData, catalog), catalog};
    RecordingWheelView view;
};

TEST_F(FortuneWheelRulesTests, TheFirstUpdateEverGivesOneFreeAndThreeAdSpinsUntilLocalMidnight) {
    model->Update();
    EXPECT_EQ(model->GetFortuneWheelFreeSpinCount(), 1);
    EXPECT_EQ(model->GetFortuneWheelAvailableSpinCount(), 3);
    EXPECT_EQ(model->GetNextFortuneWheelSpinCountUpdate(), sys_days(2026y / March / 11));
}

TEST_F(FortuneWheelRulesTests, TheRefillComesJustAfterLocalMidnightAndSetsTheCounts) {
    model->Update();
    userData->SetFortuneWheelFreeSpinCount(0);
    userData->SetFortuneWheelAvailableSpinCount(1);
    // This is 21:00 UTC on March 10. The refill needs a time strictly later than the stored one,
    // which the extra millisecond below provides.
    clock->SetUtcNow(sys_days(2026y / March / 11) - seconds(Offset));
    model->Update();
    EXPECT_EQ(model->GetFortuneWheelFreeSpinCount(), 0) << "exactly at the refill time nothing changes";
    clock->Advance(0.001);
    model->Update();
    EXPECT_EQ(model->GetFortuneWheelFreeSpinCount(), 1);
    EXPECT_EQ(model->GetFortuneWheelAvailableSpinCount(), 3) << "left-over spins are not added";
    EXPECT_EQ(model->GetNextFortuneWheelSpinCountUpdate(), sys_days(2026y / March / 12));
}

TEST_F(FortuneWheelRulesTests, OneFreeSpinADayThenThreeAdSpinsThenNone) {
    presenter.OnCreateView();
    ASSERT_EQ(view.prizes.size(), 8u);
    ASSERT_FALSE(view.statuses.empty());
    EXPECT_EQ(view.statuses.back().free, 1);

    presenter.OnSpinButtonClick();
    EXPECT_EQ(view.spins.size(), 1u);
    EXPECT_EQ(view.adRequests, 0);
    presenter.OnTimerOut();
    EXPECT_EQ(view.statuses.back().free, 0);
    EXPECT_EQ(view.statuses.back().ad, 3);

    presenter.OnSpinButtonClick();
    ASSERT_EQ(view.adRequests, 1);
    presenter.OnAdResultForSpin(false);
    EXPECT_EQ(view.messages, std::vector<std::string>{"Watch the full video to get a reward"});
    EXPECT_EQ(userData->FortuneWheelAvailableSpinCount(), 3) << "a failed ad costs no spin";
    // Each watched ad leads to one spin and uses one up, so the ad spins go from 3 to 0 and the
    // recorded spins from 1 to 4. With the failed ad before them, the requests reach 4 and must
    // stay there at the last click.
    for (int i = 0; i < 3; ++i) {
        presenter.OnSpinButtonClick();
        presenter.OnAdResultForSpin(true);
    }
    EXPECT_EQ(view.spins.size(), 4u);
    presenter.OnTimerOut();
    EXPECT_EQ(view.statuses.back().free, 0);
    EXPECT_EQ(view.statuses.back().ad, 0);
    presenter.OnSpinButtonClick();
    EXPECT_EQ(view.adRequests, 4) << "no more ads are asked for today";

    // One second into the new local day, 21:00:01 UTC on March 10. Moving the clock tells nobody,
    // so it takes the OnTimerOut() call to bring the refilled counts to the view.
    clock->SetUtcNow(sys_days(2026y / March / 11) + seconds(1) - seconds(Offset));
    presenter.OnTimerOut();
    EXPECT_EQ(view.statuses.back().free, 1) << "refilled at the local midnight";
    EXPECT_EQ(view.statuses.back().ad, 3);
}

// The prize table, in the order of the sectors on the wheel.
struct Sector {
    Type type;
    std::int32_t count;
    double weight;
};
// The weights add up to 0.987, not 1, so a sector's chance is its weight divided by that sum: 25
// coins come in about 30.4 percent of the spins.
constexpr Sector Sectors[] = {
    {Type::Coins, 25, 0.3},     {Type::AddBottleHint, 1, 0.005}, {Type::Coins, 1000, 0.002}, {Type::Bottle, 1, 0.005},
    {Type::Coins, 60, 0.36},    {Type::Background, 1, 0.005},    {Type::Coins, 40, 0.3},     {Type::UndoHint, 5, 0.01},
};

TEST_F(FortuneWheelRulesTests, TheWheelShowsTheEightPrizesSectorBySector) {
    presenter.OnCreateView();
    ASSERT_EQ(view.prizes.size(), std::size(Sectors));
    for (std::size_t i = 0; i < view.prizes.size(); ++i) {
        SCOPED_TRACE("sector " + std::to_string(i));
        EXPECT_EQ(view.prizes[i]->Type, Sectors[i].type);
        EXPECT_EQ(view.prizes[i]->Count, Sectors[i].count);
        EXPECT_DOUBLE_EQ(view.prizes[i]->GetItemProbability(), Sectors[i].weight);
    }
}

TEST_F(FortuneWheelRulesTests, ThePrizesComeByTheirWeightsOverManySpins) {
    Platform::Random::SetSeed(99);
    auto collection = ProbabilisticCollection<FortuneWheelPrizeRef>::FromCollection(FortuneWheelPresenter::CreatePrizes());
    const auto prizes = collection.GetItems();
    ASSERT_EQ(prizes.size(), std::size(Sectors));
    constexpr int Spins = 200000;
    std::map<FortuneWheelPrizeRef, int> counts;
    for (int i = 0; i < Spins; ++i)
        ++counts[collection.GetItem(Platform::Random::Value())];
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const double p = Sectors[i].weight / 0.987;
        const double expected = p * Spins;
        // The standard deviation of a binomial count. For the rarest prize, 1000 coins, about 405
        // hits are expected with a sigma of about 20, so roughly 305 to 505 pass. A prize that
        // never came reads as 0 from the map and fails.
        const double sigma = std::sqrt(Spins * p * (1 - p));
        EXPECT_NEAR(counts[prizes[i]], expected, 5 * sigma) << "sector " << i;
    }
}

TEST_F(FortuneWheelRulesTests, ACoinPrizeIsStoredAtTheSpinAndAnnouncedWhenTheCoinsArrive) {
    EventCounter<std::int32_t> balanceEvents(Channel::OnBalanceChanged());
    userData->SetBalance(500);
    presenter.OnCreateView();
    Script(ValueOf(2));
    presenter.OnSpinButtonClick();
    ASSERT_EQ(view.spins.back()->Count, 1000);
    EXPECT_EQ(userData->Balance(), 1500);
    EXPECT_EQ(balanceEvents.count, 0);
    presenter.OnClaimButtonClick();
    ASSERT_EQ(view.claims.size(), 1u);
    // The stored balance is 1500 by now, yet the claim still carries the 500 from before the spin,
    // so the view can count up from the old amount.
    EXPECT_EQ(view.claims[0].StartBalance, 500);
    EXPECT_EQ(view.claims[0].EndBalance, 1500);
    // The counter covers the whole test, so the spin, the claim and the arriving coins may give
    // one event in all.
    presenter.OnCoinsTaking();
    EXPECT_EQ(balanceEvents.count, 1);
}

TEST_F(FortuneWheelRulesTests, HintPrizesAreStoredAtTheSpinAndAnnouncedAtTheClaim) {
    EventCounter<void> hintEvents(Channel::OnHintsChanged());
    const auto undo = userData->UndoHintsCount();
    presenter.OnCreateView();
    Script(ValueOf(7));
    presenter.OnSpinButtonClick();
    EXPECT_EQ(view.spins.back()->Type, Type::UndoHint);
    EXPECT_EQ(userData->UndoHintsCount(), undo + 5);
    EXPECT_EQ(hintEvents.count, 0);
    presenter.OnClaimButtonClick();
    EXPECT_EQ(hintEvents.count, 1);
}

TEST_F(FortuneWheelRulesTests, ABottlePrizeWithEveryBottleOwnedPaysCoinsAndShowsAnOwnedBottle) {
    // Starts at 2 because the test relies on Bottle_01 being owned without collecting it; with 12
    // bottles in the catalog, no new one is then left to give.
    for (int i = 2; i <= 12; ++i)
        userData->CollectBottleStyleId((i < 10 ? "Bottle_0" : "Bottle_") + std::to_string(i));
    EventCounter<std::int32_t> balanceEvents(Channel::OnBalanceChanged());
    presenter.OnCreateView();
    Script(ValueOf(3));
    presenter.OnSpinButtonClick();
    ASSERT_EQ(view.spins.back()->Type, Type::Bottle);
    // No balance was set, so 100 is the starting balance together with the coins paid in place of
    // the bottle.
    EXPECT_EQ(userData->Balance(), 100);
    const auto& gift = presenter.LastSpin()->Gift;
    EXPECT_EQ(gift.GiftType(), GiftType::Bottle);
    ASSERT_TRUE(gift.CatalogItem().has_value());
    EXPECT_EQ(gift.CatalogItem()->ItemType(), CatalogItemType::Bottle);
    EXPECT_EQ(balanceEvents.count, 0);
}

TEST(FortuneWheelTimerTests, TheTimerShowsHoursMinutesAndSecondsAsNeeded) {
    // Units above the first nonzero one are left out and the rest take two digits, while a time
    // already past gives no text.
    EXPECT_EQ(FortuneWheelDialogScene::FormatTimeLeft(hours(5) + minutes(3) + seconds(9)), "05h 03m 09s");
    EXPECT_EQ(FortuneWheelDialogScene::FormatTimeLeft(minutes(3) + seconds(9)), "03m 09s");
    EXPECT_EQ(FortuneWheelDialogScene::FormatTimeLeft(seconds(9)), "09s");
    EXPECT_EQ(FortuneWheelDialogScene::FormatTimeLeft(seconds(-1)), std::nullopt);
}

// The widget on the fake clock: the layout of the sectors and the turn.
class WheelWidgetTests : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        root = Platform::GameObject::Create("Wheel");
        auto sectors = Platform::GameObject::Create("Sectors", root.get());
        auto holder = Platform::GameObject::Create("Templates", root.get());
        // The template sits under an inactive holder, so it is not shown itself and only serves as
        // the pattern for the wheel's sectors.
        holder->SetActive(false);
        auto sectorObject = Platform::GameObject::Create("Sector", holder.get());
        WheelSectorView::Parts parts;
        auto add = [&](const char* name) {
            return Platform::ObjectRef<Platform::GameObject>(Platform::GameObject::Create(name, sectorObject.get()).get());
        };
        parts.coinsIcon = add("Coins");
        parts.coinsIconMin = add("Min");
        parts.coinsIconAverage = add("Average");
        parts.coinsIconMax = add("Max");
        parts.undoIcon = add("Undo");
        parts.bottleIcon = add("Bottle");
        parts.backgroundIcon = add("Background");
        parts.addBottleIcon = add("AddBottle");
        auto count = Platform::GameObject::Create("Count", sectorObject.get());
        parts.countText = count->AddComponent<Platform::UI::Text>().get();
        auto sector = sectorObject->AddComponent<WheelSectorView>();
        sector->SetParts(parts);
        wheel = root->AddComponent<FortuneWheelView>();
        // The parts go in before the prizes, because SetPrizes() needs the template and the parent
        // to make the sectors.
        wheel->SetParts(FortuneWheelView::DefaultSettings(), sector, sectors.get());
        prizes = FortuneWheelPresenter::CreatePrizes();
        wheel->SetPrizes(prizes);
    }
    static bool Shown(Platform::GameObject* sector, const char* part) { return sector->FindChild(part)->ActiveSelf(); }

    std::shared_ptr<Platform::GameObject> root;
    std::shared_ptr<FortuneWheelView> wheel;
    std::vector<FortuneWheelPrizeRef> prizes;
};

TEST_F(WheelWidgetTests, SectorsShowTheirPrizes) {
    const auto& sectors = wheel->Sectors();
    ASSERT_EQ(sectors.size(), 8u);
    auto at = [&](int i) { return &sectors[static_cast<std::size_t>(i)]->GetGameObject(); };
    // Coin prizes choose one of three icons by amount: 25 shows Min, 60 shows Average and 1000
    // shows Max.
    EXPECT_TRUE(Shown(at(0), "Min"));
    EXPECT_FALSE(Shown(at(0), "Average"));
    EXPECT_TRUE(Shown(at(4), "Average"));
    EXPECT_TRUE(Shown(at(2), "Max"));
    EXPECT_EQ(at(2)->FindChild("Count")->GetComponent<Platform::UI::Text>()->GetText(), "1000");
    EXPECT_TRUE(Shown(at(7), "Undo"));
    EXPECT_FALSE(Shown(at(7), "Coins"));
    EXPECT_FALSE(Shown(at(7), "Count")) << "only coin prizes above 1 show their count";
    // Eight sectors stand 45 degrees apart, so sector 3 is at 3 * 45 = 135.
    EXPECT_NEAR(at(3)->GetTransform().LocalEulerAngles().z, 135, 0.01);
}

TEST_F(WheelWidgetTests, TheTurnEndsWithinOneDegreeOfThePrizeAfterAtLeastTheSpinDuration) {
    // Sector 3 stands at +135, so the wheel has to turn to -135 to bring it to the zero position.
    EXPECT_NEAR(FortuneWheelView::AngleBetween(wheel->GetPrizeRotation(prizes[3]), Platform::Quaternion::Euler(0, 0, -135)),
                0, 0.01);
    // A slow machine's long frames (the clock's longest step) must not carry the wheel past it.
    for (const auto& [target, frame] : {std::pair{3, 1.0 / 60}, {0, 1.0 / 60}, {6, 1.0 / 60}, {3, 1.0 / 3}, {6, 1.0 / 3}}) {
        Platform::Routines::RoutineRunner runner;
        bool done = false;
        const auto prize = static_cast<std::size_t>(target);
        // The lambda is kept in a named variable because the coroutine reads its captures through
        // the lambda object; a temporary would be gone when the routine resumes.
        auto spin = [&]() -> Platform::Routines::Routine {
            auto turn = wheel->Spin(prizes[prize]);
            co_yield std::move(turn);
            done = true;
        };
        runner.Start(spin());
        double seconds = 0;
        // Bounded at 30 seconds of stepped time, so a wheel that does not stop fails the assertion
        // below and does not hang the run.
        while (!done && seconds < 30) {
            Frame(frame);
            seconds += frame;
        }
        ASSERT_TRUE(done) << "the wheel stopped, frames of " << frame << " s";
        EXPECT_GE(seconds, 0.3 + 2.0);
        EXPECT_LE(FortuneWheelView::AngleBetween(wheel->SectorParent()->GetTransform().LocalRotation(),
                                                 wheel->GetPrizeRotation(prizes[prize])),
                  1.0f);
    }
}

TEST_F(WheelWidgetTests, TheTurnPausesWhileTheGameTimeStandsStill) {
    Platform::Routines::RoutineRunner runner;
    runner.Start(wheel->Spin(prizes[5]));
    // Gets the turn under way first, as a wheel that had not begun to move would pass the
    // comparison for the wrong reason.
    Frames(60);
    Platform::Time::SetTimeScale(0);
    const auto before = wheel->SectorParent()->GetTransform().LocalRotation();
    Frames(60);
    EXPECT_EQ(wheel->SectorParent()->GetTransform().LocalRotation(), before);
}

// The wheel dialog in the window: a free spin by taps, the prize stored before the wheel turns.
class FortuneWheelWindowTests : public DialogWindow {};

TEST_F(FortuneWheelWindowTests, AFreeSpinPaysItsPrizeAndTheClaimCountsTheCoins) {
    FortuneWheelModel model(std::make_shared<UserDataGateway>(), ads);
    Korvashane::Engine::Flow::Receiver<void> refill([&] { model.Update(); });
    Channel::OnFortuneWheelChanged().Add(refill);
    // Removed however the test ends: a failed assertion must not leave the channel calling
    // into this test's stack.
    struct Unsubscribe {
        Korvashane::Engine::Flow::Receiver<void>& receiver;
        ~Unsubscribe() {
            Channel::OnFortuneWheelChanged().Remove(receiver);
            // DialogWindow::TearDown() leaves the random source alone, so the scripted one has to
            // be taken out here.
            Platform::Random::SetSource(nullptr);
        }
    } unsubscribe{refill};
    userData.SetBalance(100);
    auto random = std::make_shared<ScriptedRandom>();
    // The weights before sector 4 add up to 0.312 and those through it to 0.672; divided by 0.987
    // that is 0.316 to 0.681, and 0.5 falls inside.
    random->values.push_back(0.5f);  // sector 4: 60 coins
    Platform::Random::SetSource(random);

    ASSERT_TRUE(FortuneWheelDialogScene::OpenScene(host.get()));
    ASSERT_TRUE(WaitLoaded(FortuneWheelDialogScene::Endpoint));
    Settle();
    EXPECT_EQ(ads->Requests("close banner").size(), 1u);
    // Green is the free spin here, blue the claim and orange the ad spin. Searching the lower half
    // alone keeps a like colour higher up from being tapped.
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Green), LowerHalf()));
    EXPECT_EQ(userData.Balance(), 160) << "the prize is stored when the spin starts";
    EXPECT_EQ(userData.FortuneWheelFreeSpinCount(), 0);

    ASSERT_TRUE(window->RunUntil([&] { return Find(Face(Layout::Colors::Blue), LowerHalf()).has_value(); }, 25));
    Settle(0.6);
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Blue), LowerHalf()));
    auto balance = Platform::GameObject::Find("FortuneWheelDialog/Balance/Text");
    ASSERT_NE(balance, nullptr);
    // The stored balance has been 160 since the spin; what is awaited here is the number on the
    // screen, which follows only with the claim.
    EXPECT_TRUE(window->RunUntil(
        [&] { return balance->GetComponent<Platform::UI::Text>()->GetText() == "160"; }, 5));
    // The status comes back with the ad spin once the claim is over.
    EXPECT_TRUE(window->RunUntil([&] { return Find(Face(Layout::Colors::Orange), LowerHalf()).has_value(); }, 5));
}

}  // namespace
}  // namespace EconomyTests
