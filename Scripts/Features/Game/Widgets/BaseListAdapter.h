/*
 * Binds a list to views by position: SetData replaces the list and Refresh walks it, taking the
 * view for each index from GetViewForItem and passing both to the subclass's BindView. Missing
 * views are copied from the template on demand.
 */
#pragma once
// Fills a container with one view per data item, made from a template view. Views are never
// destroyed: the adapter keeps as many as the longest list it has shown and hides the rest.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename T, typename K>
class BaseListAdapter {
public:
    // With `preloaded`, children of the container that carry a T become the first views, in child
    // order, and are used before any copy is made.
    BaseListAdapter(std::shared_ptr<T> viewRef, Platform::GameObject& content, bool preloaded = false)
        : _viewRef(std::move(viewRef)), _content(content) {
        if (!preloaded)
            return;
        for (const auto& child : content.Children())
            if (auto view = child->GetComponent<T>())
                _viewInstances.push_back(view);
    }
    virtual ~BaseListAdapter() = default;

    void SetData(std::vector<K> newData) {
        _data = std::move(newData);
        Refresh();
    }
    void NotifyDataSetChanged() { Refresh(); }

    // A new view is appended, so it lands at `index` only when that equals the current count;
    // Refresh asks in ascending order.
    std::shared_ptr<T> GetViewForItem(std::size_t index) {
        if (index < _viewInstances.size())
            return _viewInstances[index];
        // Without a template or a live container no copy can be made, and Refresh skips the item.
        auto* content = _content.Get();
        if (!_viewRef || !content)
            return nullptr;
        auto copy = Platform::GameObject::Instantiate(_viewRef->GetGameObject(), content);
        auto view = copy->template GetComponent<T>();
        _viewInstances.push_back(view);
        return view;
    }

    void Refresh() {
        // The listener runs before any view is bound, so the views still show the former data at
        // that time.
        if (OnDataChangeListener)
            OnDataChangeListener(_data);
        for (std::size_t i = 0; i < _data.size(); ++i) {
            auto view = GetViewForItem(i);
            if (!view)
                continue;
            BindView(static_cast<std::int32_t>(i), *view, _data[i]);
            // Activated after binding, so a view hidden by a shorter list returns with its new
            // data.
            view->GetGameObject().SetActive(true);
        }
        // With 5 views and 3 items, views 3 and 4 are hidden.
        for (std::size_t i = _data.size(); i < _viewInstances.size(); ++i)
            _viewInstances[i]->GetGameObject().SetActive(false);
    }

    const std::vector<std::shared_ptr<T>>& ViewInstances() const { return _viewInstances; }
    const std::vector<K>& Data() const { return _data; }

    std::function<void(const std::vector<K>&)> OnDataChangeListener;

protected:
    virtual void BindView(std::int32_t /*position*/, T& /*view*/, const K& /*data*/) {}

private:
    std::shared_ptr<T> _viewRef;
    std::vector<std::shared_ptr<T>> _viewInstances;
    std::vector<K> _data;
    Platform::ObjectRef<Platform::GameObject> _content;
};

}  // namespace Korvashane::Tessaline::Features::Game
