#include <cmath>

#include "Engine/Scripts/UI/Recyclers/AlbumView.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Engine/UI/RecyclerFixture.h"
#include "Tests/Support/LogCapture.h"

namespace Korvashane::Engine::UI::Recyclers::Tests {
namespace {

using Platform::Axis;
using Platform::GameObject;

constexpr float PageWidth = 400;

class RecordingTransitions : public IAlbumPageTransitionListener {
public:
    std::map<int, float> offsets;
    void OnAlbumPageTransition(AlbumView&, ViewHolder& page, float offset) override {
        offsets[page.AdapterPosition] = offset;
    }
};

class AlbumViewTest : public RecyclerFixture {
protected:
    void Build(int pages) {
        root = GameObject::Create("Album");
        root->GetRectTransform().SetSizeDelta({PageWidth, 1000});
        params = root->AddComponent<AlbumViewParams>();
        album = MakeRecycler<AlbumView>(*root, Axis::Horizontal);
        album->OnActivePageChangedListener = [this](const AlbumPageChangedEventArgs& args) {
            EXPECT_EQ(args.Instigator, album.get());
            changes.emplace_back(args.ActivePageIndex, args.PrevPageIndex);
        };
        adapter = std::make_shared<RowAdapter>();
        adapter->SetData(Numbers(pages));
        album->SetAdapter(adapter);
        Frame();
    }
    float ScrollPosition() const { return album->GetScrollPosition(); }
    void MoveContentTo(float scrollPosition) {
        album->Content().Get()->SetAnchoredPosition({-scrollPosition, 0});
        Frame();
    }
    // A finger that travels `fraction` of the screen's width toward later pages (leftwards).
    void Swipe(float fraction) {
        Platform::UI::PointerEventData data;
        data.position = {300, 500};
        data.pressPosition = data.position;
        album->OnBeginDrag(data);
        data.position.x -= fraction * static_cast<float>(Platform::Screen::Width());
        album->OnDrag(data);
        Frame();
        album->OnEndDrag(data);
        Frames(40);
    }

    std::shared_ptr<GameObject> root;
    std::shared_ptr<AlbumViewParams> params;
    std::shared_ptr<AlbumView> album;
    std::shared_ptr<RowAdapter> adapter;
    std::vector<std::pair<int, int>> changes;
};

TEST_F(AlbumViewTest, OneOffscreenPageMeansFourPageHolders) {
    Build(12);
    EXPECT_EQ(adapter->created, 4);
    EXPECT_EQ(BoundItems(*album), (std::vector<int>{0, 1, 2, 3}));
    album->ScrollTo(6);
    Frames(2);
    EXPECT_EQ(BoundItems(*album), (std::vector<int>{5, 6, 7, 8})) << "the page before, the page, the two after";
    EXPECT_FLOAT_EQ(album->GetViewHolder(0)->Transform()->SizeDelta().x, PageWidth);
}

TEST_F(AlbumViewTest, DataChangesAndJumpsAlwaysReportTheActivePage) {
    Build(3);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, -1}}));
    adapter->SetData(Numbers(3));
    EXPECT_EQ(changes.back(), std::make_pair(0, 0)) << "a forced pass reports an unchanged page";
    album->ScrollTo(2);
    Frames(2);
    EXPECT_EQ(album->ActivePageIndex(), 2);
    EXPECT_EQ(changes.back(), std::make_pair(2, 0));
    EXPECT_FLOAT_EQ(ScrollPosition(), 2 * PageWidth);
    ASSERT_TRUE(album->FindActivePageViewHolder());
    EXPECT_EQ(album->FindActivePageViewHolder()->AdapterPosition, 2);
}

TEST_F(AlbumViewTest, JumpOutsideThePagesFailsAndAnAlbumWithoutPagesOnlyLogs) {
    auto object = GameObject::Create("Unset");
    object->GetRectTransform().SetSizeDelta({PageWidth, 1000});
    object->AddComponent<AlbumViewParams>();
    auto unset = MakeRecycler<AlbumView>(*object, Axis::Horizontal);
    int calls = 0;
    unset->OnActivePageChangedListener = [&](const AlbumPageChangedEventArgs&) { ++calls; };
    TestSupport::LogCapture log;
    EXPECT_NO_THROW(unset->ScrollTo(0)) << "no adapter";
    EXPECT_NO_THROW(unset->SmoothScrollTo(0)) << "no adapter";
    auto empty = std::make_shared<RowAdapter>();
    unset->SetAdapter(empty);
    EXPECT_NO_THROW(unset->ScrollTo(0)) << "no pages";
    EXPECT_NO_THROW(unset->SmoothScrollTo(0)) << "no pages";
    Frames(30);
    EXPECT_TRUE(log.Contains("ScrollRecyclerView.ScrollTo: ignore call - adapter is null or empty"));
    EXPECT_TRUE(log.Contains("ScrollRecyclerView.SmoothScrollTo: ignore call - adapter is null or empty"));
    EXPECT_EQ(calls, 0);

    Build(3);
    for (const int position : {3, -1}) {
        try {
            album->ScrollTo(position);
            FAIL() << "no failure for " << position;
        } catch (const Platform::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), "ScrollRecyclerView.ScrollTo: position must be in range [0,2]; position was " +
                                                 std::to_string(position));
        }
    }
    EXPECT_THROW(album->SmoothScrollTo(3), Platform::ArgumentException);
    const auto reported = changes.size();
    album->ScrollTo(0);
    Frames(2);
    ASSERT_EQ(changes.size(), reported + 1) << "a jump reports even the page already active";
    EXPECT_EQ(changes.back(), std::make_pair(0, 0));
}

TEST_F(AlbumViewTest, SmoothScrollGlidesToThePageInItsDuration) {
    Build(3);
    album->SmoothScrollTo(1);
    Frames(10);
    EXPECT_GT(ScrollPosition(), 0);
    EXPECT_LT(ScrollPosition(), PageWidth);
    Frames(15);
    EXPECT_NEAR(ScrollPosition(), PageWidth, 0.5f);
    EXPECT_EQ(album->ActivePageIndex(), 1);
    EXPECT_EQ(changes.back(), std::make_pair(1, 0));
}

TEST_F(AlbumViewTest, SwipesTurnThePageOnlyPastTheThreshold) {
    Platform::Screen::SetSize(static_cast<int>(PageWidth), 1000);
    Build(3);
    const std::pair<float, int> cases[] = {{0.10f, 0}, {0.20f, 1}, {0.20f, 2}, {0.20f, 2}, {-0.10f, 2},
                                           {-0.20f, 1}, {-0.20f, 0}, {-0.20f, 0}};
    for (const auto& [fraction, page] : cases) {
        Swipe(fraction);
        EXPECT_EQ(album->ActivePageIndex(), page) << "swipe " << fraction;
        EXPECT_NEAR(ScrollPosition(), page * PageWidth, 0.5f) << "swipe " << fraction;
    }
}

TEST_F(AlbumViewTest, VerticalSwipeUpTurnsToTheNextPage) {
    auto object = GameObject::Create("Tall");
    object->GetRectTransform().SetSizeDelta({400, 1000});
    object->AddComponent<AlbumViewParams>();
    auto tall = MakeRecycler<AlbumView>(*object, Axis::Vertical);
    auto pages = std::make_shared<RowAdapter>();
    pages->SetData(Numbers(3));
    tall->SetAdapter(pages);
    Frame();
    Platform::UI::PointerEventData data;
    data.position = {200, 300};
    tall->OnBeginDrag(data);
    data.position.y += 300;  // the finger moves up: the content follows it up, later pages come in
    tall->OnDrag(data);
    Frame();
    tall->OnEndDrag(data);
    Frames(40);
    EXPECT_EQ(tall->ActivePageIndex(), 1);
    EXPECT_NEAR(tall->GetScrollPosition(), 1000, 0.5f);
}

TEST_F(AlbumViewTest, SinglePageAlbumStaysInPlace) {
    Build(1);
    album->ScrollTo(0);
    Frames(2);
    album->SmoothScrollTo(0);
    Frames(30);
    EXPECT_FLOAT_EQ(ScrollPosition(), 0);
    EXPECT_FALSE(std::isnan(album->Content().Get()->AnchoredPosition().x));
    EXPECT_EQ(album->ActivePageIndex(), 0);
    Swipe(0.3f);
    EXPECT_EQ(album->ActivePageIndex(), 0);
    EXPECT_FLOAT_EQ(ScrollPosition(), 0);
}

TEST_F(AlbumViewTest, TransitionListenerReportsEveryBoundPage) {
    Build(3);
    auto transitions = std::make_shared<RecordingTransitions>();
    album->OnPageTransitionListener = transitions;
    album->ForceInvalidate();
    EXPECT_EQ(transitions->offsets.size(), 3u);
    EXPECT_FLOAT_EQ(transitions->offsets[0], 1) << "the active page in place";
    EXPECT_FLOAT_EQ(transitions->offsets[1], 0) << "the next page one page away";
    MoveContentTo(40);
    EXPECT_NEAR(transitions->offsets[0], -0.1f, 1e-5f);
    MoveContentTo(-40);
    EXPECT_NEAR(transitions->offsets[0], 0.9f, 1e-5f);
}

TEST_F(AlbumViewTest, ResizingRelaysThePagesAndGlidesToTheCurrentOne) {
    Build(3);
    album->ScrollTo(1);
    Frames(2);
    const int binds = adapter->binds;
    root->GetRectTransform().SetSizeDelta({PageWidth, 1000});
    Frames(30);
    EXPECT_EQ(adapter->binds, binds) << "the same size changes nothing";
    EXPECT_FLOAT_EQ(ScrollPosition(), PageWidth);
    root->GetRectTransform().SetSizeDelta({500, 1000});
    Frames(30);
    EXPECT_FLOAT_EQ(album->Content().Get()->SizeDelta().x, 3 * 500);
    EXPECT_NEAR(ScrollPosition(), 500, 0.5f);
    EXPECT_FLOAT_EQ(album->FindActivePageViewHolder()->Transform()->AnchoredPosition().x, 500);
}

TEST_F(AlbumViewTest, AlbumWithoutParamsFails) {
    auto object = GameObject::Create("Bare");
    auto bare = MakeRecycler<AlbumView>(*object, Axis::Horizontal);
    try {
        bare->SetAdapter(std::make_shared<RowAdapter>());
        FAIL() << "no failure";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "AlbumView: AlbumViewParams is null!");
    }
}

TEST(AlbumPageOffsetTest, OffsetsNormalizeForPagesComingInAndGoingOut) {
    const std::tuple<float, int, float> cases[] = {
        {0, 0, 1},  {-1, -1, 0},   {-0.5f, -1, 0.5f}, {-2, -1, 0}, {0.1f, 0, -0.1f},
        {1, 1, -1}, {1.5f, 1, -1}, {0.5f, 1, -0.5f},  {-0.1f, 0, 0.9f}, {-0.3f, 1, 0},
    };
    for (const auto& [offset, direction, expected] : cases)
        EXPECT_FLOAT_EQ(AlbumView::NormalizePageTransitionOffset(offset, direction), expected)
            << offset << " " << direction;
}

}  // namespace
}  // namespace Korvashane::Engine::UI::Recyclers::Tests
