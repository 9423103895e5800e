/*
 * Checks how GameBoardView spreads bottles over its two rows, spaces and scales them, and where
 * the add-bottle placeholder goes. Each test shows a board through BoardFixture and then reads the
 * row objects and bottle views that were built. The placeholder takes a place in a row like a
 * bottle but is kept out of the list of bottles.
 */
#include "Tests/Game/Views/BoardFixture.h"

namespace BoardTests {
namespace {

// Ids run from 1, so 0 belongs to no bottle. Each holds a single layer of two units and is half
// full.
std::vector<Bottle> Bottles(int count) {
    std::vector<Bottle> bottles;
    for (int i = 1; i <= count; ++i)
        bottles.push_back(MakeBottle(i, {{i % 5, 2}}));
    return bottles;
}

// A row that is missing or switched off counts as 0, so the cases need not tell the two apart.
int RowChildren(GameBoardView& board, int row) {
    auto* object = board.GetGameObject().Child(static_cast<std::size_t>(row));
    return object && object->ActiveSelf() ? static_cast<int>(object->ChildCount()) : 0;
}

// The row counts include the placeholder.
struct LayoutCase {
    int bottles;
    bool placeholder;
    int firstRow;
    int secondRow;
    bool spaced;
    bool scaled;
};

class BoardLayoutTest : public BoardFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BoardLayoutTest, RowsSpacingAndScaleFollowTheNumberOfBottles) {
    const auto c = GetParam();
    ShowBottles(Bottles(c.bottles), c.placeholder);
    EXPECT_EQ(RowChildren(*board, 0), c.firstRow);
    EXPECT_EQ(RowChildren(*board, 1), c.secondRow);
    auto* row = board->GetGameObject().Child(0)->GetComponent<Platform::UI::HorizontalLayoutGroup>().get();
    EXPECT_FLOAT_EQ(row->Spacing(), c.spaced ? board->Spacing() : 0.0f);
    // With no bottle to measure, 170 stands in for the width; it has no effect in the case without
    // bottles, which expects a scale of 1.
    const float width =
        board->BottlesViews().empty() ? 170 : board->BottlesViews()[0]->GetRectTransform().Size().x;
    // The fuller row sets the scale for both, so bottles keep one size across the board.
    const int perRow = std::max(c.firstRow, c.secondRow);
    const float expected =
        c.scaled ? std::min(1.0f, GameBoardView::CrowdedRowWidth / (perRow * width)) : 1.0f;
    for (const auto& view : board->BottlesViews())
        EXPECT_FLOAT_EQ(view->GetTransform().LocalScale().x, expected);
    if (auto hint = board->AddBottleHintView()) {
        EXPECT_FLOAT_EQ(hint->GetTransform().LocalScale().y, expected);
    }
}

// The first row takes the larger half: 6 bottles and the placeholder make 7, split 4 and 3.
// Fourteen with the placeholder give the same 8 and 7 as fifteen without.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BoardLayoutTest,
    ::testing::Values(LayoutCase{6, false, 6, 0, false, false}, LayoutCase{6, true, 4, 3, true, false},
                      LayoutCase{5, false, 5, 0, true, false}, LayoutCase{14, false, 7, 7, false, true},
                      LayoutCase{14, true, 8, 7, false, true}, LayoutCase{15, false, 8, 7, false, true},
                      LayoutCase{0, true, 1, 0, true, false}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
        // Names must be unique within the suite, so two cases may not share both the count and the
        // placeholder flag.
        return std::to_string(info.param.bottles) +
               (info.param.placeholder ? "BottlesAndPlaceholder" : "Bottles");
    });

TEST_F(BoardFixture, SixBottlesWithThePlaceholderPutItLastInTheSecondRow) {
    ShowBottles(Bottles(6), true);
    auto* second = board->GetGameObject().Child(1);
    ASSERT_EQ(second->ChildCount(), 3u);
    EXPECT_EQ(second->Child(0)->GetComponent<BottleView>()->GetBottleId(), 5);
    EXPECT_EQ(second->Child(2)->GetComponent<BottleView>(), board->AddBottleHintView());
    EXPECT_EQ(board->BottlesViews().size(), 6u);
}

TEST_F(BoardFixture, ThePlaceholderAppearsOnlyAtTheNextBuildAndLeavesAtOnce) {
    ShowBottles(Bottles(3), false);
    // Only sets the wish; the view is made by the next SetBottles. Switching it off below needs no
    // rebuild.
    board->SetActiveAddBottleHint(true);
    EXPECT_EQ(board->AddBottleHintView(), nullptr);
    board->SetAddBottleFreeHintsCount(2);
    board->SetBottles(Bottles(3));
    auto hint = board->AddBottleHintView();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->CurrentVolume(), 1);
    EXPECT_FLOAT_EQ(hint->GetVolume(), 4.0f);
    EXPECT_TRUE(hint->RenderGhost()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(hint->AddBottleHintObject()->ActiveSelf());
    // The placeholder must not answer to an id that no bottle has.
    EXPECT_FALSE(board->ContainsBottles({0}));
    board->SetActiveAddBottleHint(false);
    EXPECT_EQ(board->AddBottleHintView(), nullptr);
}

TEST_F(BoardFixture, PlaceholderTapsReachOnlyTheAddBottleListener) {
    ShowBottles(Bottles(2), true);
    int addTaps = 0, bottleTaps = 0;
    board->OnAddBottleClickListener = [&](GameBoardView&) { ++addTaps; };
    board->OnBoardBottleClickListener = [&](GameBoardView&, BottleView&) { ++bottleTaps; };
    Platform::UI::SyntheticInput::Tap(board->AddBottleHintView()->GetRectTransform().WorldRect().Center());
    EXPECT_EQ(addTaps, 1);
    EXPECT_EQ(bottleTaps, 0);
}

TEST_F(BoardFixture, ContainsBottlesCountsKnownIdsAndRefusesAnEmptyList) {
    ShowBottles(Bottles(3));
    EXPECT_TRUE(board->ContainsBottles({1, 3}));
    // One unknown id is enough for false, even beside a known one.
    EXPECT_FALSE(board->ContainsBottles({1, 9}));
    // Caught by hand because the message is checked too; FAIL covers the case where nothing is
    // thrown.
    try {
        board->ContainsBottles({});
        FAIL();
    } catch (const Platform::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Bottles ids must be non empty!");
    }
    // Bottle 1 is on the board and 9 is not, so one unknown end is enough to refuse the pour.
    EXPECT_THROW(board->PourWater(MakePour(MakeBottle(9, {}), MakeBottle(1, {{1, 3}}), 10, 90, 1)),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace BoardTests
