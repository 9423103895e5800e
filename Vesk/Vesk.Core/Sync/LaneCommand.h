#pragma once
// A use case whose cloud work runs on the lane: the same interface, each call handed to the
// lane as a push (joined by the same push waiting unstarted) or a pull, or run at once where it
// does no cloud work (a read of what the device holds). The route is chosen per call from its
// arguments.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Core/Sync/SyncLane.h"

namespace Korvashane::Vesk::Core::Sync {

namespace detail {
template <typename R, typename A>
std::pair<R, A> CommandSignature(const ICommand<R, A>*);
}  // namespace detail

template <typename Interface>
using CommandResult =
    typename decltype(detail::CommandSignature(static_cast<Interface*>(nullptr)))::first_type;
template <typename Interface>
using CommandArgs =
    typename decltype(detail::CommandSignature(static_cast<Interface*>(nullptr)))::second_type;

struct LaneRoute {
    enum class Kind { Direct, Pull, Push };
    Kind kind = Kind::Direct;
    std::string pushKey;

    static LaneRoute Direct() { return {}; }
    static LaneRoute Pull() { return {Kind::Pull, {}}; }
    static LaneRoute Push(std::string key) { return {Kind::Push, std::move(key)}; }
};

template <typename Interface>
class LaneCommand final : public Interface {
public:
    using Args = CommandArgs<Interface>;
    using Result = CommandResult<Interface>;
    using Value = typename Result::ValueType;
    using Router = std::function<LaneRoute(const Args&)>;

    LaneCommand(std::shared_ptr<SyncLane> lane, std::shared_ptr<Interface> inner, Router route)
        : _lane(std::move(lane)), _inner(std::move(inner)), _route(std::move(route)) {
        if (!_lane || !_inner || !_route)
            throw Platform::ArgumentNullException("LaneCommand");
    }

    Result Execute(const Args& args) override {
        auto route = _route(args);
        if (route.kind == LaneRoute::Kind::Direct)
            return _inner->Execute(args);
        SyncLane::Job<Value> job = [inner = _inner, args] { return inner->Execute(args); };
        if (route.kind == LaneRoute::Kind::Push)
            return _lane->Push<Value>(route.pushKey, std::move(job));
        return _lane->Pull<Value>(std::move(job));
    }

private:
    std::shared_ptr<SyncLane> _lane;
    std::shared_ptr<Interface> _inner;
    Router _route;
};

template <typename Interface>
using CommandProvider = std::shared_ptr<IProvider<std::shared_ptr<Interface>>>;

// Each use case the inner provider makes, on the lane.
template <typename Interface>
CommandProvider<Interface> OnLane(std::shared_ptr<SyncLane> lane, CommandProvider<Interface> inner,
                                  typename LaneCommand<Interface>::Router route) {
    if (!lane || !inner)
        throw Platform::ArgumentNullException("OnLane");
    return std::make_shared<Provider<std::shared_ptr<Interface>>>(
        [lane = std::move(lane), inner = std::move(inner),
         route = std::move(route)]() -> std::shared_ptr<Interface> {
            return std::make_shared<LaneCommand<Interface>>(lane, inner->Provide(), route);
        });
}

// A push whose key is its kind and what its arguments name.
template <typename Interface>
CommandProvider<Interface> PushOnLane(std::shared_ptr<SyncLane> lane, CommandProvider<Interface> inner,
                                      std::string kind,
                                      std::function<std::string(const CommandArgs<Interface>&)> keyOf) {
    return OnLane<Interface>(
        std::move(lane), std::move(inner),
        [kind = std::move(kind), keyOf = std::move(keyOf)](const CommandArgs<Interface>& args) {
            return LaneRoute::Push(kind + "\n" + keyOf(args));
        });
}

template <typename Interface>
CommandProvider<Interface> PullOnLane(std::shared_ptr<SyncLane> lane, CommandProvider<Interface> inner) {
    return OnLane<Interface>(std::move(lane), std::move(inner),
                             [](const CommandArgs<Interface>&) { return LaneRoute::Pull(); });
}

}  // namespace Korvashane::Vesk::Core::Sync
