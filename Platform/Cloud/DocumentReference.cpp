/*
 * Builds the reads and writes of one document and hands them to the app to run. A write goes out
 * as a batch of one, while a read goes to the cache or the server. The submitted work carries its
 * own copy of the path, so it does not refer back to this object.
 */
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

// The constructor guarantees a slash: "a/b/c/d" has the id "d" and the collection "a/b/c".
std::string DocumentReference::Id() const { return _path.substr(_path.rfind('/') + 1); }

std::string DocumentReference::CollectionPath() const { return _path.substr(0, _path.rfind('/')); }

Async::Task<> DocumentReference::Set(MapValue fields, SetOptions options) const {
    return _app->SubmitWrite(CloudOperation::SetDocument, {DocumentWrite{_path, std::move(fields), options}});
}

Async::Task<DocumentSnapshot> DocumentReference::Get() const {
    auto view = _app->View();
    if (view->IsServingFromCache())
        return _app->Submit<DocumentSnapshot>(CloudOperation::GetDocument, false,
                                              [view, path = _path] { return view->CachedGet(path); });
    auto server = _app->Server();
    // The credential is taken at the call, so a read that runs later still asks as the account
    // that was signed in then.
    return _app->Submit<DocumentSnapshot>(CloudOperation::GetDocument, true,
                                          [server, view, caller = Caller(*_app), path = _path] {
                                              return view->AnswerGet(path, server->Get(path, caller));
                                          });
}

}  // namespace Platform::Cloud
