#pragma once
// The backend's only way to the cloud document database.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IQuery.h"

namespace Korvashane::Vesk::Core::Cloud {

class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;
    // Both raise CloudNotInitializedException, then NotAuthorizedInCloudException, directly.
    // A document id that is empty or holds "/" is refused with ArgumentException.
    virtual std::shared_ptr<IDocumentDraft> CreateDocumentDraft(const std::string& collectionPath,
                                                                const std::string& documentId) = 0;
    virtual std::shared_ptr<IQuery> CreateQuery(const std::string& collectionPath) = 0;
    // Within 5 seconds when the network is reachable, failing at once when it is not;
    // every failure arrives as AggregateException on the main thread.
    virtual Platform::Async::Task<> WriteDocument(std::shared_ptr<IDocumentDraft> draft) = 0;
    // All drafts in one batch (all or nothing), at most 500.
    virtual Platform::Async::Task<> WriteDocuments(std::vector<std::shared_ptr<IDocumentDraft>> drafts) = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
