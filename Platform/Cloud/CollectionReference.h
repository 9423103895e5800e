#pragma once
// A collection by path; as a query it returns every document in it.
#include <memory>
#include <string>

#include "Platform/Cloud/DocumentReference.h"
#include "Platform/Cloud/Query.h"

namespace Platform::Cloud {

class CollectionReference : public Query {
public:
    // Raises CloudException (InvalidArgument) when `path` is not a collection path.
    CollectionReference(std::shared_ptr<CloudApp> app, std::string path);

    const std::string& Path() const { return _criteria.collectionPath; }
    // An empty id or one holding "/" is refused with CloudException (InvalidArgument).
    DocumentReference Document(const std::string& id) const;
};

}  // namespace Platform::Cloud
