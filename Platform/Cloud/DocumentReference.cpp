#include "Platform/Cloud/DocumentReference.h"

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"

namespace Platform::Cloud {
namespace {

Credential Caller(CloudApp& app) { return app.Auth().CurrentCredential(); }

}  // namespace

DocumentReference::DocumentReference(std::shared_ptr<CloudApp> app, std::string path)
    : _app(std::move(app)), _path(std::move(path)) {
    if (!DocumentServer::IsDocumentPath(_path))
        throw CloudException(CloudErrorCode::InvalidArgument, "'" + _path + "' is not a document path");
}

std::string DocumentReference::Id() const { return _path.substr(_path.rfind('/') + 1); }

std::string DocumentReference::CollectionPath() const { return _path.substr(0, _path.rfind('/')); }

Async::Task<> DocumentReference::Set(MapValue fields, SetOptions options) const {
    auto server = _app->Server();
    return _app->Submit<void>(CloudOperation::SetDocument, true,
                              [server, caller = Caller(*_app), write = DocumentWrite{_path, std::move(fields), options}] {
                                  server->Commit({write}, caller);
                              });
}

Async::Task<DocumentSnapshot> DocumentReference::Get() const {
    auto server = _app->Server();
    return _app->Submit<DocumentSnapshot>(CloudOperation::GetDocument, true, [server, caller = Caller(*_app), path = _path] {
        auto stored = server->Get(path, caller);
        if (!stored) return DocumentSnapshot(path);
        return DocumentSnapshot(path, std::move(stored->fields), stored->updateTime);
    });
}

}  // namespace Platform::Cloud
