#pragma once
// An event of the ads library that any thread may subscribe to or raise from. Adding or
// removing a handler swaps in a new handler list by compare-and-exchange, so a raise in
// progress keeps using the list it started with.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Core/Signal.h"

namespace Korvashane::Common::Ads::Mediation {

template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent() : _core(std::make_shared<Core>()) {}
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    Platform::Connection Add(Handler handler) {
        auto id = _core->nextId.fetch_add(1);
        auto entry = Entry{id, std::make_shared<Handler>(std::move(handler))};
        _core->Update([&](List& list) { list.push_back(entry); });
        std::weak_ptr<Core> weak = _core;
        return Platform::Connection([weak, id] {
            if (auto core = weak.lock())
                core->Update(
                    [id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
        });
    }

    // Invokes the handlers of the moment, in the order they were added.
    void Raise(const Args&... args) const { _core->Raise(args...); }

    // A raise that can outlive this event (a continuation posted to the main thread).
    std::function<void(const Args&...)> Raiser() const {
        return [core = _core](const Args&... args) { core->Raise(args...); };
    }

    void Clear() { _core->handlers.store(std::make_shared<const List>()); }
    std::size_t Count() const { return _core->handlers.load()->size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    struct Core {
        std::atomic<std::uint64_t> nextId{1};
        std::atomic<std::shared_ptr<const List>> handlers{std::make_shared<const List>()};

        template <typename Change>
        void Update(Change change) {
            auto current = handlers.load();
            for (;;) {
                auto next = std::make_shared<List>(*current);
                change(*next);
                std::shared_ptr<const List> replacement = std::move(next);
                if (handlers.compare_exchange_weak(current, replacement))
                    return;
            }
        }
        void Raise(const Args&... args) const {
            auto list = handlers.load();
            for (const auto& entry : *list)
                (*entry.handler)(args...);
        }
    };

    std::shared_ptr<Core> _core;
};

}  // namespace Korvashane::Common::Ads::Mediation
