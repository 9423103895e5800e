#include "Platform/Cloud/DocumentDatabase.h"

#include "Platform/Cloud/CloudApp.h"

namespace Platform::Cloud {

CollectionReference DocumentDatabase::Collection(const std::string& path) const {
    return CollectionReference(_app.shared_from_this(), path);
}

DocumentReference DocumentDatabase::Document(const std::string& path) const {
    return DocumentReference(_app.shared_from_this(), path);
}

WriteBatch DocumentDatabase::Batch() const { return WriteBatch(_app.shared_from_this()); }

}  // namespace Platform::Cloud
