#pragma once
#include "Platform/Cloud/CollectionReference.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IQuery.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudQuery final : public IQuery {
public:
    explicit CloudQuery(Platform::Cloud::CollectionReference collectionReference);

    std::shared_ptr<IDocumentQuery> DocumentQuery(const std::string& documentId) override;
    IQuery& Limit(std::int32_t limit) override;
    IQuery& OrderBy(const std::string& fieldPath) override;
    IQuery& OrderByDescending(const std::string& fieldPath) override;
    IQuery& WhereIn(const std::string& fieldPath, std::vector<Platform::Cloud::Value> values) override;
    IQuery& WhereEqualTo(const std::string& fieldPath, Platform::Cloud::Value value) override;
    IQuery& WhereGreaterThanOrEqualTo(const std::string& fieldPath, Platform::Cloud::Value value) override;
    IQuery& WhereLessThanOrEqualTo(const std::string& fieldPath, Platform::Cloud::Value value) override;
    Platform::Async::Task<std::vector<std::shared_ptr<IDocument>>> Execute() override;

    // The query as narrowed so far, for a transaction to read.
    const Platform::Cloud::Query& PlatformQuery() const { return _mutableQuery; }

private:
    Platform::Cloud::CollectionReference _collectionReference;
    Platform::Cloud::Query _mutableQuery;
};

}  // namespace Korvashane::Vesk::Core::Cloud
