#include "Platform/Network/Reachability.h"

#include <atomic>

namespace Platform::Network {
namespace {

std::atomic<bool>& Reachable() {
    static std::atomic<bool> reachable{true};
    return reachable;
}

}  // namespace

bool Reachability::IsReachable() { return Reachable().load(std::memory_order_acquire); }

void Reachability::SetReachable(bool reachable) { Reachable().store(reachable, std::memory_order_release); }

}  // namespace Platform::Network
