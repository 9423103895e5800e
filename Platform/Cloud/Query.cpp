/*
 * Builds queries by copying and runs them through the app. Each narrowing copies the criteria,
 * changes the copy and wraps it in a new Query that shares the same app. Nothing is checked or
 * sent until Get, which submits one operation that answers either from the view's cache or from
 * the server.
 */
#include "Platform/Cloud/Query.h"

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"

namespace Platform::Cloud {

Query::Query(std::shared_ptr<CloudApp> app, QueryCriteria criteria) : _app(std::move(app)), _criteria(std::move(criteria)) {}

Query Query::WhereEqualTo(const std::string& fieldPath, Value value) const {
    auto criteria = _criteria;
    criteria.filters.push_back({fieldPath, FilterOperator::Equal, std::move(value)});
    return Query(_app, std::move(criteria));
}

Query Query::WhereIn(const std::string& fieldPath, std::vector<Value> values) const {
    auto criteria = _criteria;
    // The accepted values travel as one list Value, so an In filter has the same shape as the
    // others.
    criteria.filters.push_back({fieldPath, FilterOperator::In, Value(ListValue(std::move(values)))});
    return Query(_app, std::move(criteria));
}

Query Query::WhereGreaterThanOrEqualTo(const std::string& fieldPath, Value value) const {
    auto criteria = _criteria;
    criteria.filters.push_back({fieldPath, FilterOperator::GreaterThanOrEqual, std::move(value)});
    return Query(_app, std::move(criteria));
}

Query Query::WhereLessThanOrEqualTo(const std::string& fieldPath, Value value) const {
    auto criteria = _criteria;
    criteria.filters.push_back({fieldPath, FilterOperator::LessThanOrEqual, std::move(value)});
    return Query(_app, std::move(criteria));
}

Query Query::OrderBy(const std::string& fieldPath, Direction direction) const {
    auto criteria = _criteria;
    // Orders accumulate in call order, unlike the limit, where the last call wins.
    criteria.orders.push_back({fieldPath, direction});
    return Query(_app, std::move(criteria));
}

Query Query::Limit(std::int32_t limit) const {
    auto criteria = _criteria;
    criteria.limit = limit;
    return Query(_app, std::move(criteria));
}

Async::Task<QuerySnapshot> Query::Get() const {
    auto view = _app->View();
    // The source is chosen when Get is called, not when the submitted operation runs.
    if (view->IsServingFromCache())
        return _app->Submit<QuerySnapshot>(CloudOperation::RunQuery, false, [view, criteria = _criteria] {
            return QuerySnapshot(view->CachedQuery(criteria), SnapshotMetadata{false, true});
        });
    auto server = _app->Server();
    // The credential and the criteria are captured now, so a later change of user does not alter
    // who asks, and this Query may be gone before the operation runs.
    return _app->Submit<QuerySnapshot>(CloudOperation::RunQuery, true,
                                       [server, view, caller = _app->Auth().CurrentCredential(), criteria = _criteria] {
                                           return QuerySnapshot(view->AnswerQuery(criteria, server->RunQuery(criteria, caller)));
                                       });
}

}  // namespace Platform::Cloud
