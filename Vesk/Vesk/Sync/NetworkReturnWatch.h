#pragma once
// When the network comes back (the platform's reachability goes from off to on), everything of
// the client user that waits to be sent is asked of the lane. Looked at once a frame: a frame is
// the soonest the lane could start anything anyway.
#include <memory>

#include "Platform/Core/Signal.h"
#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"
#include "Vesk/Vesk/Sync/PendingPushes.h"

namespace Korvashane::Vesk::Sync {

class NetworkReturnWatch {
public:
    NetworkReturnWatch(std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
                       std::shared_ptr<PendingPushes> pendingPushes);
    NetworkReturnWatch(const NetworkReturnWatch&) = delete;
    NetworkReturnWatch& operator=(const NetworkReturnWatch&) = delete;

private:
    void Look();

    std::shared_ptr<Data::Client::DI::IClientDataModule> _clientDataModule;
    std::shared_ptr<PendingPushes> _pendingPushes;
    bool _reachable;
    Platform::ScopedConnection _frames;
};

}  // namespace Korvashane::Vesk::Sync
