/*
 * Reads one document within a time limit and finishes on the main thread. Execute ends with the
 * document, with null when it does not exist, or with an AggregateException around whatever
 * failed, a missing network and a timeout included.
 */
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocumentQuery.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/NetworkNotReachableException.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocument.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudWait.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"

namespace Korvashane::Vesk::Core::Cloud {

Platform::Async::Task<std::shared_ptr<IDocument>> CloudDocumentQuery::Execute() {
    std::exception_ptr failure;
    try {
        if (!CloudContext::IsNetworkReachable()) throw NetworkNotReachableException();
        auto request = _documentReference.Get();
        co_await CloudWait::UntilDoneOrTimeout(request, CloudContext::ReadTimeout);
        // The wait ends in both cases, so this test tells a finished request from one that ran
        // past the 5 seconds of ReadTimeout.
        if (!request.IsCompleted()) throw Platform::TimeoutException();
        auto snapshot = co_await request;
        std::shared_ptr<IDocument> document;
        if (snapshot.Exists())
            document = std::make_shared<CloudDocument>(std::make_shared<const Platform::Cloud::DocumentSnapshot>(std::move(snapshot)));
        co_await MainThreadDispatcher::SwitchToMainThread();
        co_return document;
    } catch (...) {
        // co_await is not allowed inside a catch handler, so the failure is kept and the switch to
        // the main thread follows after it.
        failure = std::current_exception();
    }
    co_await MainThreadDispatcher::SwitchToMainThread();
    throw Platform::AggregateException(failure);
}

}  // namespace Korvashane::Vesk::Core::Cloud
