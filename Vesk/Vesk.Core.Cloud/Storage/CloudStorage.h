#pragma once
#include <cstdint>
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Authorization/ICloudAuthorization.h"
#include "Vesk/Vesk.Core.Cloud/ICloudManager.h"
#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudStorage final : public ICloudStorage {
public:
    static constexpr std::int32_t MaxBatchSize = 500;

    CloudStorage(std::shared_ptr<ICloudManager> cloudManager, std::shared_ptr<ICloudAuthorization> cloudAuthorization);

    std::shared_ptr<IDocumentDraft> CreateDocumentDraft(const std::string& collectionPath,
                                                        const std::string& documentId) override;
    std::shared_ptr<IQuery> CreateQuery(const std::string& collectionPath) override;
    Platform::Async::Task<> WriteDocument(std::shared_ptr<IDocumentDraft> draft) override;
    Platform::Async::Task<> WriteDocuments(std::vector<std::shared_ptr<IDocumentDraft>> drafts) override;
    Platform::Async::Task<> RunTransaction(std::function<Platform::Async::Task<>(ICloudTransaction&)> body) override;

private:
    void CheckCloud() const;
    static Platform::Async::Task<> FinishWrite(Platform::Async::Task<> write);

    std::shared_ptr<ICloudManager> _cloudManager;
    std::shared_ptr<ICloudAuthorization> _cloudAuthorization;
};

}  // namespace Korvashane::Vesk::Core::Cloud
