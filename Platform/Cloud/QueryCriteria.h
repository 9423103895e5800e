#pragma once
// What a query asks of one collection: filters (all must hold), orders and a limit.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Cloud/Value.h"

namespace Platform::Cloud {

enum class FilterOperator { Equal, In, GreaterThanOrEqual, LessThanOrEqual };
enum class Direction { Ascending, Descending };

struct QueryFilter {
    std::string fieldPath;  // dotted
    FilterOperator op;
    Value value;            // for In: a list of the accepted values
};

struct QueryOrder {
    std::string fieldPath;
    Direction direction;
};

struct QueryCriteria {
    std::string collectionPath;
    std::vector<QueryFilter> filters;
    std::vector<QueryOrder> orders;
    std::optional<std::int32_t> limit;
};

}  // namespace Platform::Cloud
