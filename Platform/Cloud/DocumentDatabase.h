#pragma once
// The document database client of the embedded cloud.
#include <string>

#include "Platform/Cloud/CollectionReference.h"
#include "Platform/Cloud/DocumentReference.h"
#include "Platform/Cloud/WriteBatch.h"

namespace Platform::Cloud {

class CloudApp;

class DocumentDatabase {
public:
    explicit DocumentDatabase(CloudApp& app) : _app(app) {}

    CollectionReference Collection(const std::string& path) const;
    DocumentReference Document(const std::string& path) const;
    WriteBatch Batch() const;

private:
    CloudApp& _app;
};

}  // namespace Platform::Cloud
