/*
 * Turns a checked path into a query with no filters, orders or limit, and hands out references to
 * the documents directly under it. The check runs while the base class is being built, so a bad
 * path never yields an object.
 */
#include "Platform/Cloud/CollectionReference.h"

#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/DocumentServer.h"

namespace Platform::Cloud {
namespace {

QueryCriteria WholeCollection(std::string path) {
    if (!DocumentServer::IsCollectionPath(path))
        throw CloudException(CloudErrorCode::InvalidArgument, "'" + path + "' is not a collection path");
    QueryCriteria criteria;
    criteria.collectionPath = std::move(path);
    return criteria;
}

}  // namespace

CollectionReference::CollectionReference(std::shared_ptr<CloudApp> app, std::string path)
    : Query(std::move(app), WholeCollection(std::move(path))) {}

DocumentReference CollectionReference::Document(const std::string& id) const {
    // A slash would change the level: "a" with "b/c" gives "a/b/c", a collection path.
    if (id.empty() || id.find('/') != std::string::npos)
        throw CloudException(CloudErrorCode::InvalidArgument, "'" + id + "' is not a document id");
    return DocumentReference(_app, Path() + "/" + id);
}

}  // namespace Platform::Cloud
