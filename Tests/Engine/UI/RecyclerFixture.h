#pragma once
// Recycled lists in the headless engine on the fake clock: a list of numbered rows whose
// adapter counts the views it creates and the binds it makes.
#include <memory>
#include <numeric>
#include <vector>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Engine/Scripts/UI/Recyclers/RecyclerViewAdapter.h"
#include "Engine/Scripts/UI/Recyclers/ScrollRecyclerView.h"
#include "Engine/Scripts/UI/View.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Screen.h"
#include "Tests/Support/FrameFixture.h"

namespace Korvashane::Engine::UI::Recyclers::Tests {

class RowView : public View {
public:
    RowView() = default;
    RowView(const RowView& other) : View(other) {}
};

class RowHolder : public ViewHolder {
public:
    explicit RowHolder(Platform::ObjectRef<View> view) : ViewHolder(std::move(view)) {}
};

class RowAdapter : public RecyclerViewAdapter<RowHolder, int> {
public:
    int created = 0;
    int binds = 0;
    std::vector<int> boundIndexes;

protected:
    std::shared_ptr<RowHolder> OnCreateViewHolder(Platform::RectTransform& parent) override {
        ++created;
        auto row = Platform::GameObject::Create("Row", &parent.GetGameObject());
        auto view = row->AddComponent<RowView>();
        return std::make_shared<RowHolder>(Platform::ObjectRef<View>(view));
    }
    void OnBindViewHolder(RowHolder& view, std::int32_t index, const int& data) override {
        ++binds;
        boundIndexes.push_back(index);
        view.GetView()->SetViewTag(data);
    }
};

inline std::vector<int> Numbers(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class RecyclerFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Logging::KVLog::SetLoggerActive(true);
        Platform::Screen::SetSize(400, 1000);
    }

    // An object of the given size with a child "Content", scrolling along one axis.
    template <typename Recycler>
    std::shared_ptr<Recycler> MakeRecycler(Platform::GameObject& object, Platform::Axis axis) {
        auto content = Platform::GameObject::Create("Content", &object);
        auto recycler = object.AddComponent<Recycler>();
        recycler->SetHorizontal(axis == Platform::Axis::Horizontal);
        recycler->SetVertical(axis == Platform::Axis::Vertical);
        recycler->SetContent(Platform::ObjectRef<Platform::RectTransform>(content->GetRectTransform()));
        return recycler;
    }

    // Every in-use holder of the recycler, by the item it shows.
    static std::vector<int> BoundItems(const ScrollRecyclerView& recycler) {
        std::vector<int> items;
        for (int i = 0; i < recycler.ViewHoldersCount(); ++i) items.push_back(recycler.GetViewHolder(i)->AdapterPosition);
        std::sort(items.begin(), items.end());
        return items;
    }
};

}  // namespace Korvashane::Engine::UI::Recyclers::Tests
