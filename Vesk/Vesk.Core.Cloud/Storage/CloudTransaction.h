#pragma once
#include <memory>

#include "Platform/Cloud/Transaction.h"
#include "Vesk/Vesk.Core.Cloud/Storage/ICloudTransaction.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudTransaction final : public ICloudTransaction {
public:
    // Once `abandoned` is set (the caller stopped waiting), no read hands its result to the
    // body any more.
    CloudTransaction(Platform::Cloud::Transaction& transaction, std::shared_ptr<const bool> abandoned)
        : _transaction(transaction), _abandoned(std::move(abandoned)) {}

    Platform::Async::Task<std::shared_ptr<IDocument>> Get(const std::string& collectionPath,
                                                          const std::string& documentId) override;
    Platform::Async::Task<std::vector<std::shared_ptr<IDocument>>> Get(std::shared_ptr<IQuery> query) override;
    void Write(std::shared_ptr<IDocumentDraft> draft) override;

private:
    Platform::Cloud::Transaction& _transaction;
    std::shared_ptr<const bool> _abandoned;
};

}  // namespace Korvashane::Vesk::Core::Cloud
