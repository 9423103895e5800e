#include "Vesk/Vesk.Core.Cloud/Storage/CloudTransaction.h"

#include <optional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/CloudNotInitializedException.h"
#include "Vesk/Vesk.Core.Cloud/NetworkNotReachableException.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocument.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudQuery.h"
#include "Vesk/Vesk.Core.Cloud/Storage/DocumentIds.h"
#include "Vesk/Vesk.Core.Cloud/Storage/DraftTarget.h"

namespace Korvashane::Vesk::Core::Cloud {
namespace {

using Platform::Async::Task;

template <typename T>
std::optional<Task<T>> Offline() {
    if (CloudContext::IsNetworkReachable()) return std::nullopt;
    return Task<T>::FromException(std::make_exception_ptr(NetworkNotReachableException()));
}

// Coroutines of their own, holding what they need: the body may drop the transaction before
// a read it did not wait for comes back.
Task<std::shared_ptr<IDocument>> DocumentOf(Task<Platform::Cloud::DocumentSnapshot> request,
                                            std::shared_ptr<const bool> abandoned) {
    auto snapshot = co_await request;
    if (*abandoned) throw Platform::OperationCanceledException();
    if (!snapshot.Exists()) co_return nullptr;
    co_return std::make_shared<CloudDocument>(std::make_shared<const Platform::Cloud::DocumentSnapshot>(std::move(snapshot)));
}

Task<std::vector<std::shared_ptr<IDocument>>> DocumentsOf(Task<Platform::Cloud::QuerySnapshot> request,
                                                          std::shared_ptr<const bool> abandoned) {
    const auto snapshot = co_await request;
    if (*abandoned) throw Platform::OperationCanceledException();
    std::vector<std::shared_ptr<IDocument>> documents;
    documents.reserve(snapshot.Size());
    for (std::size_t i = 0; i < snapshot.Size(); ++i)
        if (snapshot.Documents()[i].Exists()) documents.push_back(std::make_shared<CloudDocument>(snapshot.Share(i)));
    co_return documents;
}

}  // namespace

Task<std::shared_ptr<IDocument>> CloudTransaction::Get(const std::string& collectionPath, const std::string& documentId) {
    DocumentIds::Require(documentId);
    // The cloud may have been reset while the body waited on an earlier read.
    auto* store = CloudContext::DocumentStore();
    if (!store) throw CloudNotInitializedException();
    auto reference = store->Collection(collectionPath).Document(documentId);
    if (auto offline = Offline<std::shared_ptr<IDocument>>()) return *offline;
    return DocumentOf(_transaction.Get(reference), _abandoned);
}

Task<std::vector<std::shared_ptr<IDocument>>> CloudTransaction::Get(std::shared_ptr<IQuery> query) {
    const auto* cloudQuery = dynamic_cast<const CloudQuery*>(query.get());
    if (!cloudQuery) throw Platform::ArgumentException("A transaction reads queries made by CreateQuery!");
    if (auto offline = Offline<std::vector<std::shared_ptr<IDocument>>>()) return *offline;
    return DocumentsOf(_transaction.Get(cloudQuery->PlatformQuery()), _abandoned);
}

void CloudTransaction::Write(std::shared_ptr<IDocumentDraft> draft) {
    if (!draft) throw Platform::ArgumentNullException("draft");
    _transaction.Set(DraftTarget::ReferenceOf(*draft), draft->Serialize(), DraftTarget::OptionsOf(*draft));
}

}  // namespace Korvashane::Vesk::Core::Cloud
