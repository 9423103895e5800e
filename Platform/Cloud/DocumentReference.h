#pragma once
// A document by path. Reads go to the server, unless the client answers them from its cache
// (CloudApp::ServeFromCache).
#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Cloud/DocumentServer.h"
#include "Platform/Cloud/DocumentSnapshot.h"

namespace Platform::Cloud {

class CloudApp;

class DocumentReference {
public:
    // Raises CloudException (InvalidArgument) when `path` is not a document path.
    DocumentReference(std::shared_ptr<CloudApp> app, std::string path);

    const std::string& Path() const { return _path; }
    std::string Id() const;
    std::string CollectionPath() const;

    // Overwrite replaces the whole document; MergeAll sets the given fields and merges
    // nested maps field by field. The server's time replaces server-timestamp markers.
    Async::Task<> Set(MapValue fields, SetOptions options = SetOptions::Overwrite) const;
    // A snapshot that does not exist when there is no such document.
    Async::Task<DocumentSnapshot> Get() const;

private:
    std::shared_ptr<CloudApp> _app;
    std::string _path;
};

}  // namespace Platform::Cloud
