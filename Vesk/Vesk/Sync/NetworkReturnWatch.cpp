/*
 * Compares the network state of each frame with that of the frame before, and on a change from off
 * to on asks for a push of the client user's waiting records.
 */
#include "Vesk/Vesk/Sync/NetworkReturnWatch.h"

#include "Platform/Core/ExceptionText.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Loop.h"
#include "Platform/Network/Reachability.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Sync {

NetworkReturnWatch::NetworkReturnWatch(std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
                                       std::shared_ptr<PendingPushes> pendingPushes)
    : _clientDataModule(std::move(clientDataModule)),
      _pendingPushes(std::move(pendingPushes)),
      _reachable(Platform::Network::Reachability::IsReachable()) {
    if (!_clientDataModule || !_pendingPushes)
        throw Platform::ArgumentNullException("NetworkReturnWatch");
    // Subscribed last, after the null checks, since the callback uses this object's members.
    _frames = Platform::Loop::On(Platform::FramePhase::Update, [this] { Look(); });
}

void NetworkReturnWatch::Look() {
    const bool reachable = Platform::Network::Reachability::IsReachable();
    const bool back = reachable && !_reachable;
    // Stored before the push is tried, so a failure is logged once and not repeated each frame;
    // the next try comes with the next return.
    _reachable = reachable;
    if (!back)
        return;
    try {
        _pendingPushes->PushAllOf(_clientDataModule->GetClientGatewayProvider()->Provide()->GetUserId());
    } catch (...) {
        // No database yet (the start-up has not opened it): nothing of the player is held either.
        Core::VLog::LogWarning("Push pending records on reconnection error: " +
                               Platform::DescribeWithType(std::current_exception()));
    }
}

}  // namespace Korvashane::Vesk::Sync
