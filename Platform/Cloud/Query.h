#pragma once
// A query over one collection. Each narrowing answers a new query; the original stays.
// Documents lacking a filtered or ordered field are not returned. Ties in the order are
// broken by document id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Cloud/QuerySnapshot.h"
#include "Platform/Cloud/QueryCriteria.h"

namespace Platform::Cloud {

class CloudApp;

class Query {
public:
    Query(std::shared_ptr<CloudApp> app, QueryCriteria criteria);

    Query WhereEqualTo(const std::string& fieldPath, Value value) const;
    Query WhereIn(const std::string& fieldPath, std::vector<Value> values) const;
    Query WhereGreaterThanOrEqualTo(const std::string& fieldPath, Value value) const;
    Query WhereLessThanOrEqualTo(const std::string& fieldPath, Value value) const;
    Query OrderBy(const std::string& fieldPath, Direction direction = Direction::Ascending) const;
    Query Limit(std::int32_t limit) const;

    // From the server. Bad filters (an empty 'in' list, a limit below 1, an invalid field
    // path) fail the task with CloudException (InvalidArgument).
    Async::Task<QuerySnapshot> Get() const;

    const QueryCriteria& Criteria() const { return _criteria; }

protected:
    std::shared_ptr<CloudApp> _app;
    QueryCriteria _criteria;
};

}  // namespace Platform::Cloud
