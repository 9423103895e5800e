#pragma once
// A query over one collection. Every narrowing changes this query and answers it, so calls
// chain.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Cloud/Value.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentQuery.h"

namespace Korvashane::Vesk::Core::Cloud {

class IQuery {
public:
    virtual ~IQuery() = default;
    // One document of the collection; the filters, orders and limit set here do not apply.
    virtual std::shared_ptr<IDocumentQuery> DocumentQuery(const std::string& documentId) = 0;
    virtual IQuery& Limit(std::int32_t limit) = 0;
    virtual IQuery& OrderBy(const std::string& fieldPath) = 0;
    virtual IQuery& OrderByDescending(const std::string& fieldPath) = 0;
    virtual IQuery& WhereIn(const std::string& fieldPath, std::vector<Platform::Cloud::Value> values) = 0;
    virtual IQuery& WhereEqualTo(const std::string& fieldPath, Platform::Cloud::Value value) = 0;
    virtual IQuery& WhereGreaterThanOrEqualTo(const std::string& fieldPath, Platform::Cloud::Value value) = 0;
    virtual IQuery& WhereLessThanOrEqualTo(const std::string& fieldPath, Platform::Cloud::Value value) = 0;
    // The existing matching documents from the server, in its order, within 5 seconds.
    // Offline: NetworkNotReachableException. Failures arrive as AggregateException on the
    // main thread.
    virtual Platform::Async::Task<std::vector<std::shared_ptr<IDocument>>> Execute() = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
