#pragma once
// Base of the adapters of recycled lists: V is the list's view holder class (derived from
// ViewHolder), D the item data. The adapter owns its list of items and announces every
// change to the recycler it is attached to.
#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "Engine/Scripts/Flow/Generic/DataSource.h"
#include "Engine/Scripts/UI/InvalidCastException.h"
#include "Engine/Scripts/UI/Recyclers/IRecyclerViewAdapter.h"
#include "Engine/Scripts/UI/Recyclers/ViewHolder.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine::UI::Recyclers {

template <typename V, typename D>
class RecyclerViewAdapter : public IRecyclerViewAdapter {
    static_assert(std::is_base_of_v<ViewHolder, V>, "view holders derive from ViewHolder");

public:
    RecyclerViewAdapter() = default;
    explicit RecyclerViewAdapter(const std::vector<D>& data) { SetData(data); }

    std::int32_t GetItemsCount() const override { return static_cast<std::int32_t>(_data.size()); }
    // The adapter's own list, not a copy.
    std::vector<D>& GetData() { return _data; }
    const std::vector<D>& GetData() const { return _data; }

    // Replaces every item, then announces the change. Given the adapter's own list (from
    // GetData), the items are kept.
    void SetData(const std::vector<D>& data) {
        std::vector<D> copy(data.begin(), data.end());
        _data = std::move(copy);
        _onDataStateChanged.Accept();
    }
    // No data: the adapter empties, then announces the change.
    void SetData(std::nullptr_t) {
        _data.clear();
        _onDataStateChanged.Accept();
    }

    // Announces a change without touching the data.
    void NotifyDataSetChagned() { _onDataStateChanged.Accept(); }

    std::shared_ptr<Flow::IDisposable> Subscribe(Flow::Receiver<void> action) override {
        return _onDataStateChanged.Subscribe(std::move(action));
    }

    void BindViewHolder(ViewHolder& viewHolder, std::int32_t index) override {
        OnBindViewHolder(Cast(viewHolder), index, Item(index));
    }
    // Rebinds with extra arguments that the four-argument hook receives.
    virtual void BindViewHolder(ViewHolder& viewHolder, std::int32_t index, std::span<const std::any> args) {
        OnBindViewHolder(Cast(viewHolder), index, Item(index), args);
    }

    std::shared_ptr<ViewHolder> CreateViewHolder(Platform::RectTransform& parent) override {
        return OnCreateViewHolder(parent);
    }

    // A copy of `reference` under `parent`, keeping its local layout.
    static std::shared_ptr<Platform::GameObject> CreateView(const Platform::GameObject& reference,
                                                            Platform::RectTransform& parent) {
        return Platform::GameObject::Instantiate(reference, &parent.GetGameObject());
    }
    // The same for the object of a component, answering the copy's component of type T.
    template <typename T>
    static std::shared_ptr<T> CreateView(const Platform::Component& reference, Platform::RectTransform& parent) {
        auto copy = CreateView(reference.GetGameObject(), parent);
        return copy->template GetComponent<T>();
    }

protected:
    virtual std::shared_ptr<V> OnCreateViewHolder(Platform::RectTransform& parent) = 0;
    virtual void OnBindViewHolder(V& view, std::int32_t index, const D& data) = 0;
    virtual void OnBindViewHolder(V& view, std::int32_t index, const D& data, std::span<const std::any> /*args*/) {
        OnBindViewHolder(view, index, data);
    }

private:
    static V& Cast(ViewHolder& viewHolder) {
        auto* view = dynamic_cast<V*>(&viewHolder);
        if (view == nullptr) throw InvalidCastException();
        return *view;
    }
    const D& Item(std::int32_t index) const {
        if (index < 0 || index >= GetItemsCount())
            throw Platform::ArgumentOutOfRangeException(
                fmt::format("Index was out of range. Must be non-negative and less than the size of the "
                            "collection. (Parameter 'index'; was {}, count {})",
                            index, GetItemsCount()));
        return _data[static_cast<std::size_t>(index)];
    }

    std::vector<D> _data;
    Flow::Generic::DataSource<void> _onDataStateChanged;
};

}  // namespace Korvashane::Engine::UI::Recyclers
