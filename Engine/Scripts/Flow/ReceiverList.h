#pragma once
// The receivers of one source: an immutable list that Add and Remove replace in one
// compare-and-swap, so registering is safe from any thread while a delivery walks the
// snapshot it took. Subscriptions keep a weak handle, so a source may go first.
#include <atomic>
#include <memory>
#include <vector>

#include "Engine/Scripts/Flow/Receiver.h"

namespace Korvashane::Engine::Flow {

template <typename T = void>
class ReceiverList {
public:
    using List = std::vector<Receiver<T>>;
    using Snapshot = std::shared_ptr<const List>;

    class Shared {
    public:
        Shared() : _list(std::make_shared<const List>()) {}

        void Add(const Receiver<T>& receiver) {
            if (!receiver) return;
            Snapshot current = _list.load();
            for (;;) {
                auto next = std::make_shared<List>(*current);
                next->push_back(receiver);
                if (_list.compare_exchange_weak(current, Snapshot(std::move(next)))) return;
            }
        }

        // Removes the last registration of the receiver, if any.
        void Remove(const Receiver<T>& receiver) {
            if (!receiver) return;
            Snapshot current = _list.load();
            for (;;) {
                auto position = current->size();
                while (position > 0 && !((*current)[position - 1] == receiver)) --position;
                if (position == 0) return;
                auto next = std::make_shared<List>(*current);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(position - 1));
                if (_list.compare_exchange_weak(current, Snapshot(std::move(next)))) return;
            }
        }

        Snapshot Take() const { return _list.load(); }

    private:
        std::atomic<Snapshot> _list;
    };

    ReceiverList() : _shared(std::make_shared<Shared>()) {}
    ReceiverList(const ReceiverList&) = delete;
    ReceiverList& operator=(const ReceiverList&) = delete;

    void Add(const Receiver<T>& receiver) { _shared->Add(receiver); }
    void Remove(const Receiver<T>& receiver) { _shared->Remove(receiver); }
    Snapshot Take() const { return _shared->Take(); }
    std::size_t Count() const { return Take()->size(); }
    std::weak_ptr<Shared> Weak() const { return _shared; }

private:
    std::shared_ptr<Shared> _shared;
};

}  // namespace Korvashane::Engine::Flow
