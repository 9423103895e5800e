/*
 * Runs a ListView over numbered rows and checks that a small, fixed set of holders serves any
 * number of items. The fixture moves the content and runs a frame; the list then works out its
 * first visible item and rebinds the holders that fell out of the window. The adapter's counters
 * show how much work a step caused, while the helpers compare the bound items and their positions
 * with values computed here from the scroll offset. Further tests cover jumps, smooth scrolling,
 * content size, configuration errors and the adapter's binding hooks.
 */
#include <cmath>

#include "Engine/Scripts/UI/Recyclers/ListView.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Engine/UI/RecyclerFixture.h"
#include "Tests/Support/LogCapture.h"

namespace Korvashane::Engine::UI::Recyclers::Tests {
namespace {

using Platform::Axis;
using Platform::GameObject;

constexpr float RowHeight = 100;
constexpr float ViewHeight = 1000;
// Ten rows of 100 fill the view of 1000. At an offset of 150 the view touches rows 1 to 11, eleven
// in all, so twelve holders still cover it with one to spare.
constexpr int Holders = 12;

// Nothing exists until a test calls Build, which leaves the adapter unattached. Each test can thus
// choose its spacing and the order of SetData and SetAdapter.
class ListViewTest : public RecyclerFixture {
protected:
    void Build(float spacing = 0, Platform::Vector3 padding = {}, int holders = Holders) {
        root = GameObject::Create("List");
        root->GetRectTransform().SetSizeDelta({300, ViewHeight});
        params = root->AddComponent<ListViewParams>();
        params->SetViewHolderSize({300, RowHeight});
        params->SetSpacing(spacing);
        // The y part is the space above the first row and the z part the space below the last one.
        params->SetPadding(padding);
        params->SetVisibleItemsCount(holders);
        list = MakeRecycler<ListView>(*root, Axis::Vertical);
        adapter = std::make_shared<RowAdapter>();
    }
    Platform::RectTransform& Content() { return *list->Content().Get(); }
    float ContentY() { return Content().AnchoredPosition().y; }
    // Places the content directly, as a drag would leave it, without ScrollTo. The list notices
    // the new offset in the frame that follows. A larger y shows later items.
    void ScrollContentTo(float y) {
        Content().SetAnchoredPosition({0, y});
        Frame();
    }
    const ViewHolder* HolderOf(int item) const {
        for (int i = 0; i < list->ViewHoldersCount(); ++i)
            if (list->GetViewHolder(i)->AdapterPosition == item) return list->GetViewHolder(i).get();
        // No holder in use shows the item. The pointer returned above belongs to the list, and its
        // holder may show another item after the next scroll.
        return nullptr;
    }
    // The in-use holders cover the whole window from the first visible item on.
    void ExpectWindowBound(int count) {
        const int first = list->FindFirstVisibleAdapterItemIndex();
        std::vector<int> window;
        // The window is cut off at the last item: with 100 items and a first item of 90 it holds
        // the ten items 90 to 99, and two holders stay in the pool.
        for (int item = first; item < std::min(count, first + Holders); ++item) window.push_back(item);
        EXPECT_EQ(BoundItems(*list), window);
    }
    // Every item with a part in the viewport is shown by an active holder in its place.
    void ExpectViewportCovered(int count, float stride = RowHeight, float top = 0) {
        const float y = ContentY();
        // An item counts when its lower edge lies below the top of the view and its upper edge
        // above the bottom; touching an edge is not enough. With stride 110, top 20 and y 350, the
        // first is floor(230 / 110) + 1 = 3, which starts at 350, and the last is ceil(1330 / 110)
        // - 1 = 12, which starts at 1340.
        const int first = std::max(0, static_cast<int>(std::floor((y - top - RowHeight) / stride)) + 1);
        const int last = std::min(count - 1, static_cast<int>(std::ceil((y + ViewHeight - top) / stride)) - 1);
        for (int item = first; item <= last; ++item) {
            const auto* holder = HolderOf(item);
            // This ends the helper alone; the calling test goes on.
            ASSERT_NE(holder, nullptr) << "item " << item << " at content y " << y;
            EXPECT_TRUE(holder->IsActive()) << item;
            // Positions fall below zero going down the list: item 3 with stride 110 and top 20
            // sits at -350.
            EXPECT_FLOAT_EQ(holder->Transform()->AnchoredPosition().y, -top - item * stride) << item;
            // Holds only for data from Numbers, where the value at an index is the index itself.
            EXPECT_EQ(holder->GetView()->GetViewTag<int>(), item);
        }
    }

    std::shared_ptr<GameObject> root;
    std::shared_ptr<ListViewParams> params;
    std::shared_ptr<ListView> list;
    std::shared_ptr<RowAdapter> adapter;
};

TEST_F(ListViewTest, ScrollingThroughTenThousandItemsKeepsTheHoldersBounded) {
    Build();
    adapter->SetData(Numbers(10000));
    list->SetAdapter(adapter);
    Frame();
    EXPECT_EQ(adapter->created, Holders);
    ExpectViewportCovered(10000);
    // The greatest offset that still fills the view: 1000000 - 1000 = 999000.
    const float end = 10000 * RowHeight - ViewHeight;
    // A step of 270 is 2.7 rows, so the first item moves on by two or three at a time. The full
    // check runs on each hundredth step, since 100 * 270 = 27000.
    for (float y = 0; y <= end; y += 270) {
        ScrollContentTo(y);
        ASSERT_LE(list->ViewHoldersCount(), Holders);
        if (static_cast<int>(y) % 27000 == 0) ExpectViewportCovered(10000);
    }
    ScrollContentTo(end);
    ExpectViewportCovered(10000);
    EXPECT_EQ(adapter->created, Holders) << "no view is made while scrolling";
    EXPECT_EQ(list->ViewHoldersCount() + list->PooledViewHoldersCount(), Holders);
}

TEST_F(ListViewTest, ScrollingForwardByOneItemRebindsExactlyOneHolder) {
    Build();
    adapter->SetData(Numbers(100));
    list->SetAdapter(adapter);
    Frame();
    const auto before = BoundItems(*list);
    const int binds = adapter->binds;
    // At 150 item 0 has left the view and item 1 is first, so the window goes from 0..11 to 1..12.
    // Eleven holders keep their items and the freed one takes item 12.
    ScrollContentTo(RowHeight * 1.5f);
    EXPECT_EQ(adapter->binds, binds + 1);
    ASSERT_EQ(adapter->boundIndexes.back(), before.back() + 1) << "the holder of item 0 moved past the window";
    EXPECT_EQ(BoundItems(*list).front(), 1);
    // A step within the same first item does no work.
    ScrollContentTo(RowHeight * 1.7f);
    EXPECT_EQ(adapter->binds, binds + 1);
}

TEST_F(ListViewTest, ScrollingBackAndForthKeepsTheWindowCovered) {
    Build(10, {0, 20, 30});
    adapter->SetData(Numbers(500));
    list->SetAdapter(adapter);
    Frame();
    // The offsets mix long jumps in both directions with the step from 5000 to 4990, which stays
    // inside item 45 (4970 to 5070). At 54000 the first item is 490, so the window is cut short at
    // the last item, 499.
    for (float y : {350.0f, 5000.0f, 4990.0f, 120.0f, 0.0f, 54000.0f, 53000.0f}) {
        ScrollContentTo(y);
        ExpectViewportCovered(500, RowHeight + 10, 20);
        ExpectWindowBound(500);
    }
}

TEST_F(ListViewTest, ForcedPassAfterScrollingRebindsTheWholeWindow) {
    Build();
    adapter->SetData(Numbers(100));
    list->SetAdapter(adapter);
    Frame();
    ScrollContentTo(250);
    const int binds = adapter->binds;
    // Nothing has moved, so an ordinary pass would bind nothing. The announcement has to rebind
    // all twelve, because the data behind an unchanged index may be different.
    adapter->NotifyDataSetChagned();
    ExpectWindowBound(100);
    EXPECT_EQ(adapter->binds - binds, Holders) << "every holder is bound again";
    list->ScrollTo(4);
    Frames(2);
    ExpectWindowBound(100);
    ExpectViewportCovered(100);
}

TEST_F(ListViewTest, DataSetBeforeTheAdapterIsLaidOutAtOnce) {
    Build();
    adapter->SetData(Numbers(30));
    // No frame runs in this test: holders, content size and positions must be ready when
    // SetAdapter returns.
    list->SetAdapter(adapter);
    EXPECT_EQ(list->ViewHoldersCount(), Holders);
    EXPECT_FLOAT_EQ(Content().SizeDelta().y, 30 * RowHeight);
    ExpectViewportCovered(30);
}

TEST_F(ListViewTest, DataSetAfterTheAdapterIsLaidOutAtTheAnnouncement) {
    Build();
    list->SetAdapter(adapter);
    // Without items the twelve new holders all wait in the pool, so none counts as in use until
    // SetData announces the rows.
    EXPECT_EQ(adapter->created, Holders) << "the holders are made at SetAdapter";
    EXPECT_EQ(list->ViewHoldersCount(), 0);
    adapter->SetData(Numbers(30));
    EXPECT_EQ(list->ViewHoldersCount(), Holders);
    ExpectViewportCovered(30);
}

TEST_F(ListViewTest, FewerItemsThanHoldersReturnTheRestToThePool) {
    Build();
    adapter->SetData(Numbers(30));
    list->SetAdapter(adapter);
    // Three of the twelve holders stay bound and nine go back. With null data all twelve are
    // pooled, and their row objects remain children of the content but are inactive.
    adapter->SetData(Numbers(3));
    EXPECT_EQ(BoundItems(*list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->PooledViewHoldersCount(), Holders - 3);
    adapter->SetData(nullptr);
    EXPECT_EQ(list->ViewHoldersCount(), 0);
    EXPECT_EQ(list->PooledViewHoldersCount(), Holders);
    for (const auto& row : root->FindChild("Content")->Children()) EXPECT_FALSE(row->ActiveSelf());
}

TEST_F(ListViewTest, SecondAdapterKeepsTheHoldersOfTheFirst) {
    Build();
    adapter->SetData(Numbers(30));
    list->SetAdapter(adapter);
    auto second = std::make_shared<RowAdapter>();
    second->SetData(Numbers(5));
    list->SetAdapter(second);
    // The new adapter binds the views that the first one made. This works because both use the
    // same holder class; a holder of another class would fail the cast when bound.
    EXPECT_EQ(second->created, 0);
    EXPECT_EQ(list->ViewHoldersCount(), 5);
    // The first adapter no longer reaches the list.
    adapter->SetData(Numbers(40));
    EXPECT_EQ(list->ViewHoldersCount(), 5);
}

TEST_F(ListViewTest, SettingTheAdaptersOwnListKeepsItsItems) {
    Build();
    adapter->SetData(Numbers(7));
    // The argument may be the very list that is being replaced, so it must not be emptied before
    // it has been copied.
    adapter->SetData(adapter->GetData());
    EXPECT_EQ(adapter->GetItemsCount(), 7);
    EXPECT_EQ(adapter->GetData().back(), 6);
}

TEST_F(ListViewTest, JumpShowsTheItemAtTheTopTwoFramesLater) {
    Build();
    adapter->SetData(Numbers(10000));
    list->SetAdapter(adapter);
    Frame();
    list->ScrollTo(5000);
    EXPECT_FLOAT_EQ(ContentY(), 0) << "the jump waits for the layouts";
    Frames(2);
    EXPECT_NEAR(ContentY(), 5000 * RowHeight, 1.0f);
    ExpectViewportCovered(10000);
    list->ScrollTo(9999);
    Frames(2);
    // Item 9999 starts at 999900, but the content stops at 999000, where the view ends with the
    // last row.
    EXPECT_NEAR(ContentY(), 10000 * RowHeight - ViewHeight, 1.0f) << "the last item rests at the bottom";
    ExpectViewportCovered(10000);
    list->ScrollTo(0);
    Frames(2);
    EXPECT_NEAR(ContentY(), 0, 0.01f);
}

TEST_F(ListViewTest, JumpOutsideTheItemsFailsAndAnEmptyListOnlyLogs) {
    Build();
    TestSupport::LogCapture log;
    EXPECT_NO_THROW(list->SmoothScrollTo(0)) << "no adapter yet";
    EXPECT_FALSE(list->IsItemVisible(0));
    list->SetAdapter(adapter);
    // The check for an empty adapter comes before the range check, so position 0 is logged here
    // and does not throw, although no item 0 exists.
    EXPECT_NO_THROW(list->ScrollTo(0));
    EXPECT_TRUE(log.Contains("ScrollRecyclerView.ScrollTo: ignore call - adapter is null or empty"));
    list->SmoothScrollTo(0, 1);
    EXPECT_TRUE(log.Contains("ScrollRecyclerView.SmoothScrollTo: ignore call - adapter is null or empty"));
    adapter->SetData(Numbers(10));
    try {
        list->ScrollTo(10);
        // Reached only if the call above does not throw. The catch form is used because the
        // message is checked as well as the type.
        FAIL() << "no failure";
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "ScrollRecyclerView.ScrollTo: position must be in range [0,9]; position was 10");
    }
    EXPECT_THROW(list->SmoothScrollTo(-1, 1), Platform::ArgumentOutOfRangeException);
}

TEST_F(ListViewTest, SmoothScrollEasesToTheItemOnScaledTime) {
    Build();
    adapter->SetData(Numbers(10000));
    list->SetAdapter(adapter);
    Frame();
    list->SmoothScrollTo(300, 1.0f);
    EXPECT_TRUE(list->IsSmoothScrolling());
    Frames(30);  // half the time: the easing is at its middle
    EXPECT_NEAR(ContentY(), 300 * RowHeight / 2, 300.0f);
    ExpectViewportCovered(10000);
    // With the scale at 0 the scroll does not advance but stays in progress, and it goes on from
    // the same place once the scale is back at 1.
    Platform::Time::SetTimeScale(0);
    const float paused = ContentY();
    Frames(30);
    EXPECT_FLOAT_EQ(ContentY(), paused) << "scaled time stands still";
    Platform::Time::SetTimeScale(1);
    // Thirty of the sixty frames remain, and ten more leave room for the end of the scroll.
    Frames(40);
    EXPECT_FALSE(list->IsSmoothScrolling());
    EXPECT_NEAR(ContentY(), 300 * RowHeight, 1.0f);
    ExpectViewportCovered(10000);
    EXPECT_EQ(adapter->created, Holders);
}

TEST_F(ListViewTest, SmoothScrollOfZeroDurationEndsAtOnce) {
    Build();
    adapter->SetData(Numbers(100));
    list->SetAdapter(adapter);
    Frame();
    TestSupport::LogCapture log;
    // A duration of zero is logged and not refused. The content is at the item, 50 * 100 = 5000,
    // after one frame, and the scroll reports its end within the next few.
    list->SmoothScrollTo(50, 0);
    EXPECT_TRUE(log.Contains("ScrollRecyclerView.ScrollIEnumerator: duration is 0!"));
    Frame();
    EXPECT_NEAR(ContentY(), 50 * RowHeight, 1.0f);
    Frames(3);
    EXPECT_FALSE(list->IsSmoothScrolling());
    ExpectViewportCovered(100);
}

TEST_F(ListViewTest, DragStopsTheSmoothScroll) {
    Build();
    adapter->SetData(Numbers(1000));
    list->SetAdapter(adapter);
    Frame();
    list->SmoothScrollTo(500, 2.0f);
    // Five frames into a two-second scroll it is still under way when the drag begins. No drag
    // movement follows, so any later change of the offset would come from the scroll.
    Frames(5);
    Platform::UI::PointerEventData data;
    data.position = {100, 500};
    list->OnBeginDrag(data);
    EXPECT_FALSE(list->IsSmoothScrolling());
    const float stopped = ContentY();
    Frames(10);
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ListViewTest, PaddingAndSpacingShapeTheContent) {
    Build(10, {0, 20, 30});
    adapter->SetData(Numbers(5));
    list->SetAdapter(adapter);
    // Top padding, five rows, four gaps and the bottom padding.
    EXPECT_FLOAT_EQ(Content().SizeDelta().y, 20 + 5 * RowHeight + 4 * 10 + 30);
    EXPECT_FLOAT_EQ(Content().SizeDelta().x, 300);
    // Five rows gave 20 + 500 + 40 + 30 = 590. With no rows, counting gaps as items minus one
    // would take off 10 and give 40 instead of 50.
    adapter->SetData(nullptr);
    EXPECT_FLOAT_EQ(Content().SizeDelta().y, 50) << "no negative gap without items";
}

TEST_F(ListViewTest, VisibleRangeIncludesTheFirstItemAndEndsAtTheLast) {
    Build();
    adapter->SetData(Numbers(20));
    list->SetAdapter(adapter);
    Frame();
    EXPECT_TRUE(list->IsItemVisible(0));
    EXPECT_TRUE(list->IsItemVisible(9));
    // Item 9 ends exactly at the bottom edge, 1000, and item 10 begins there, so it has no part in
    // the view.
    EXPECT_FALSE(list->IsItemVisible(10));
    EXPECT_EQ(list->FindLastVisibleAdapterItemIndex(), 9);
    // The view now spans 1050 to 2050, where an item 20 would begin at 2000 if there were one.
    ScrollContentTo(20 * RowHeight - ViewHeight + 50);  // past the end, as an elastic pull does
    EXPECT_EQ(list->FindLastVisibleAdapterItemIndex(), 19) << "never past the last item";
}

// Two rows need 200, which is raised to the minimum of 250; fifty rows need 5000, which is cut to
// the maximum of 600. The width of 300 lies within its bounds and is kept.
TEST_F(ListViewTest, ScrollViewSizeFollowsTheContentWithinItsBounds) {
    Build();
    params->SetControllScrollViewSize(true);
    params->SetMinScrollViewSize({100, 250});
    params->SetMaxScrollViewSize({1000, 600});
    adapter->SetData(Numbers(2));
    list->SetAdapter(adapter);
    EXPECT_FLOAT_EQ(root->GetRectTransform().Size().y, 250);
    adapter->SetData(Numbers(50));
    EXPECT_FLOAT_EQ(root->GetRectTransform().Size().y, 600);
    EXPECT_FLOAT_EQ(root->GetRectTransform().Size().x, 300);
}

TEST_F(ListViewTest, MisconfiguredListsFailAtInitialisation) {
    Build();
    // MakeRecycler already made the list vertical, so both directions are now on. The setter
    // accepts this, and the failure comes when SetAdapter initialises the list.
    list->SetHorizontal(true);
    try {
        list->SetAdapter(adapter);
        FAIL() << "no failure";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "ScrollRecyclerView: invalid scroll direction - vertical & horizontal! Pick one of them to "
                     "solve the issue.");
    }
    auto bare = GameObject::Create("Bare");
    auto withoutParams = MakeRecycler<ListView>(*bare, Axis::Vertical);
    try {
        withoutParams->SetAdapter(adapter);
        FAIL() << "no failure";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "ListView: ListViewParams is null!");
    }
}

TEST_F(ListViewTest, BindingAHolderOfAnotherClassIsAnInvalidCast) {
    Build();
    adapter->SetData(Numbers(3));
    auto object = GameObject::Create("Stranger");
    // The view is of the usual class and only the holder is a plain ViewHolder, so it is the
    // holder's class that decides. Both forms of BindViewHolder make the check.
    ViewHolder stranger(Platform::ObjectRef<View>(object->AddComponent<RowView>()));
    EXPECT_THROW(adapter->BindViewHolder(stranger, 0), InvalidCastException);
    const std::any flags[] = {true};
    EXPECT_THROW(adapter->BindViewHolder(stranger, 0, flags), InvalidCastException);
}

// Rebinding with extra arguments reaches the four-argument hook with the item; without an
// override there, the plain hook binds.
class FlaggedAdapter : public RowAdapter {
public:
    // The item's value and the flag for each rebind that reached the override.
    std::vector<std::pair<int, bool>> flagged;
    bool overrideFlags = true;

protected:
    void OnBindViewHolder(RowHolder& view, std::int32_t index, const int& data,
                          std::span<const std::any> args) override {
        // The base version goes on to the plain hook, which counts the bind. The override below
        // needs a first argument that holds a bool.
        if (!overrideFlags) return RecyclerViewAdapter::OnBindViewHolder(view, index, data, args);
        flagged.emplace_back(data, std::any_cast<bool>(args[0]));
    }
    using RowAdapter::OnBindViewHolder;
};

TEST_F(ListViewTest, RebindingWithArgumentsPassesThemToTheFourArgumentHook) {
    Build();
    auto flaggedAdapter = std::make_shared<FlaggedAdapter>();
    // Values that differ from their indexes let the checks tell the item passed to the hook from
    // its position: index 2 must arrive as 12.
    flaggedAdapter->SetData({10, 11, 12});
    list->SetAdapter(flaggedAdapter);
    Frame();
    const std::any flags[] = {true};
    const int binds = flaggedAdapter->binds;
    flaggedAdapter->BindViewHolder(*list->GetViewHolder(0), 2, flags);
    EXPECT_EQ(flaggedAdapter->flagged, (std::vector<std::pair<int, bool>>{{12, true}}));
    // The override took the call, so the plain hook did not run and its counter stands still.
    EXPECT_EQ(flaggedAdapter->binds, binds);
    flaggedAdapter->overrideFlags = false;
    flaggedAdapter->BindViewHolder(*list->GetViewHolder(0), 1, flags);
    EXPECT_EQ(flaggedAdapter->binds, binds + 1);
    EXPECT_EQ(list->GetViewHolder(0)->GetView()->GetViewTag<int>(), 11);
}

TEST_F(ListViewTest, ScrollListenerHearsEveryHandledStep) {
    Build();
    adapter->SetData(Numbers(100));
    list->SetAdapter(adapter);
    Frame();
    int steps = 0;
    list->OnScrollListener = [&](ScrollRecyclerView& recycler) {
        EXPECT_EQ(&recycler, list.get());
        ++steps;
    };
    // Both moves stay within item 0, so no holder needs rebinding, yet the listener is still
    // called for each.
    ScrollContentTo(10);
    ScrollContentTo(20);
    Frame();  // no movement, no step
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace Korvashane::Engine::UI::Recyclers::Tests
