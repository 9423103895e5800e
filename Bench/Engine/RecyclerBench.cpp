// One scroll frame of a recycled list of 10,000 rows in the headless engine: the content
// moves, the frame runs, the recycler moves the holders that left the window and binds them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Scripts/UI/Recyclers/ListView.h"
#include "Engine/Scripts/UI/Recyclers/RecyclerViewAdapter.h"
#include "Engine/Scripts/UI/View.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace {

using namespace Korvashane::Engine::UI;
using namespace Korvashane::Engine::UI::Recyclers;

class BenchRowView : public View {
public:
    BenchRowView() = default;
    // Copies the base part only: the label of a copy starts out empty instead of pointing at the
    // source row's text.
    BenchRowView(const BenchRowView& other) : View(other) {}
    Platform::ObjectRef<Platform::UI::Text> label;
};

// Keeps the row a second time under its own type, so binding reaches the label without a cast.
class BenchRowHolder : public ViewHolder {
public:
    explicit BenchRowHolder(std::shared_ptr<BenchRowView> view) : ViewHolder(Platform::ObjectRef<View>(view)), row(view) {}
    Platform::ObjectRef<BenchRowView> row;
};

class BenchAdapter : public RecyclerViewAdapter<BenchRowHolder, int> {
protected:
    // Builds a row as an image with a text child. The label is stored in the view here, since
    // binding relies on it and does not search for it.
    std::shared_ptr<BenchRowHolder> OnCreateViewHolder(Platform::RectTransform& parent) override {
        auto object = Platform::GameObject::Create("Row", &parent.GetGameObject());
        object->AddComponent<Platform::UI::Image>();
        auto view = object->AddComponent<BenchRowView>();
        auto label = Platform::GameObject::Create("Label", object.get());
        view->label = label->AddComponent<Platform::UI::Text>();
        return std::make_shared<BenchRowHolder>(view);
    }
    // Runs for a holder each time it is given another row, so building and setting the text is
    // part of the measured frame.
    void OnBindViewHolder(BenchRowHolder& holder, std::int32_t index, const int& data) override {
        holder.GetView()->SetViewTag(data);
        if (auto* view = holder.row.Get())
            if (auto* label = view->label.Get()) label->SetText("Row " + std::to_string(index));
    }
};

// Rows are 110 high with 10 between them, a pitch of 120, so the 1600 high window shows a little
// over 13 of them and the 17 items asked for leave some to spare. The loop is reset at both ends
// because the cases run in one process and share it.
void BM_RecyclerScrollFrame(benchmark::State& state) {
    // At 12 a row takes ten frames to pass, at 120 one row passes per frame, and at 5000 more than
    // 41 do, so no row stays in view from one frame to the next.
    const float step = static_cast<float>(state.range(0));
    Platform::Log::SetStderrEnabled(false);
    Platform::MainThread::BindToCurrentThread();
    Platform::Time::UseManualClock();
    Platform::Loop::Reset();
    auto root = Platform::GameObject::Create("List");
    root->GetRectTransform().SetSizeDelta({1080, 1600});
    auto params = root->AddComponent<ListViewParams>();
    params->SetViewHolderSize({1080, 110});
    params->SetSpacing(10);
    params->SetVisibleItemsCount(17);
    auto content = Platform::GameObject::Create("Content", root.get());
    auto list = root->AddComponent<ListView>();
    list->SetHorizontal(false);
    list->SetVertical(true);
    list->SetContent(Platform::ObjectRef<Platform::RectTransform>(content->GetRectTransform()));
    std::vector<int> rows(10000);
    for (int i = 0; i < 10000; ++i) rows[static_cast<std::size_t>(i)] = i;
    auto adapter = std::make_shared<BenchAdapter>();
    adapter->SetData(rows);
    list->SetAdapter(adapter);
    // Runs the first frame before timing starts, so the work of filling the list for the first
    // time is not counted.
    Platform::Loop::Step(1.0 / 60);

    // The last scroll position: 10000 * 120 - 1600 = 1198400. Past it y returns to 0; with a step
    // of 5000 that happens on the 240th frame.
    const float end = 10000 * 120.0f - 1600;
    float y = 0;
    for (auto _ : state) {
        y += step;
        if (y > end) y = 0;
        content->GetRectTransform().SetAnchoredPosition({0, y});
        Platform::Loop::Step(1.0 / 60);
    }
    // One item is one frame, so the reported item rate is frames per second.
    state.SetItemsProcessed(state.iterations());
    Platform::Loop::Reset();
}
// Pixels per frame: a slow drag, a fling, and a jump of several screens.
BENCHMARK(BM_RecyclerScrollFrame)->Arg(12)->Arg(120)->Arg(5000);

}  // namespace
