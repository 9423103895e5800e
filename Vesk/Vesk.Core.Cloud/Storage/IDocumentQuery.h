#pragma once
#include <memory>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"

namespace Korvashane::Vesk::Core::Cloud {

class IDocumentQuery {
public:
    virtual ~IDocumentQuery() = default;
    // From the server, within 5 seconds; null when the document does not exist. Failures
    // arrive as AggregateException on the main thread.
    virtual Platform::Async::Task<std::shared_ptr<IDocument>> Execute() = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
