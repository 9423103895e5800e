#pragma once
// One attempt of ICloudStorage::RunTransaction. Reads come from the server, never from the
// client's cache nor from this device's writes not yet confirmed; writes are sent together
// when the body has finished. The body may run several times, so it computes what it writes
// only from what it read here. Every read comes before the first write.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IQuery.h"

namespace Korvashane::Vesk::Core::Cloud {

class ICloudTransaction {
public:
    virtual ~ICloudTransaction() = default;
    // Null when the document does not exist. Offline: NetworkNotReachableException. A read
    // fails with the error itself (not wrapped); the transaction then fails with it. An id
    // that is empty or holds "/" raises ArgumentException, a read after a write
    // InvalidOperationException, both directly.
    virtual Platform::Async::Task<std::shared_ptr<IDocument>> Get(const std::string& collectionPath,
                                                                  const std::string& documentId) = 0;
    // A query made with ICloudStorage::CreateQuery (another raises ArgumentException): the
    // existing matching documents in the server's order. The commit is refused when this
    // result set has changed since (a document added, removed or changed).
    virtual Platform::Async::Task<std::vector<std::shared_ptr<IDocument>>> Get(std::shared_ptr<IQuery> query) = 0;
    // A draft made with ICloudStorage::CreateDocumentDraft, written as it says (set or merge)
    // at the commit.
    virtual void Write(std::shared_ptr<IDocumentDraft> draft) = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
