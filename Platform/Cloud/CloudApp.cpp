/*
 * Ties one app's emulated server, sign-in and documents together and routes their work. A write is
 * first offered to the view, which may hold it back; otherwise, or once released, it is submitted
 * as work that commits on the server and then refreshes the cache. Injected failures, the
 * silent-server flag and the dependency status are settings under _mutex that steer later
 * operations. At shutdown or destruction DropWaiting lets go of everything still unanswered.
 */
#include "Platform/Cloud/CloudApp.h"

#include <cstdlib>

#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/SQLiteServerStorage.h"
#include "Platform/Core/Shutdown.h"
#include "Platform/Network/Reachability.h"
#include "Platform/Storage/DataFolder.h"

namespace Platform::Cloud {
namespace {

std::mutex s_defaultMutex;
std::shared_ptr<CloudApp> s_default;  // guarded by s_defaultMutex

std::filesystem::path DefaultServerFile() {
    // A variable that is set but empty counts as unset and falls through to the data folder.
    if (const char* shared = std::getenv(CloudApp::ServerFileVariable); shared && *shared) return shared;
    return Storage::DataFolder::Path() / CloudApp::DefaultServerFileName;
}

}  // namespace

const char* ToString(CloudOperation operation) {
    switch (operation) {
        case CloudOperation::DependencyCheck: return "DependencyCheck";
        case CloudOperation::SignIn: return "SignIn";
        case CloudOperation::TokenRefresh: return "TokenRefresh";
        case CloudOperation::GetDocument: return "GetDocument";
        case CloudOperation::RunQuery: return "RunQuery";
        case CloudOperation::SetDocument: return "SetDocument";
        case CloudOperation::CommitBatch: return "CommitBatch";
        case CloudOperation::CommitTransaction: return "CommitTransaction";
    }
    return "Unknown";
}

std::shared_ptr<CloudApp> CloudApp::Create(CloudAppOptions options) {
    return std::shared_ptr<CloudApp>(new CloudApp(std::move(options)));
}

std::shared_ptr<CloudApp> CloudApp::DefaultInstance() {
    std::lock_guard lock(s_defaultMutex);
    // Created under the lock, so two first callers get the same app. The mutex is not recursive:
    // nothing the constructor runs may ask for the default instance.
    if (!s_default) s_default = Create();
    return s_default;
}

void CloudApp::SetDefaultInstance(std::shared_ptr<CloudApp> app) {
    // Declared outside the locked block so that the previous app is destroyed after the unlock.
    // Its destructor cancels waiters, and one that asked for the default instance would deadlock
    // if the mutex were still held.
    std::shared_ptr<CloudApp> old;
    {
        std::lock_guard lock(s_defaultMutex);
        old = std::exchange(s_default, std::move(app));
    }
}

CloudApp::CloudApp(CloudAppOptions options) {
    auto storage = options.storage;
    // A storage passed in wins over a file path, and a path over the default file.
    if (!storage) {
        auto file = options.serverFile.empty() ? DefaultServerFile() : options.serverFile;
        storage = std::make_shared<SQLiteServerStorage>(file);
    }
    auto deviceFolder = options.deviceFolder.empty() ? Storage::DataFolder::Path() : options.deviceFolder;
    // Server and sign-in get the same storage, so documents and the accounts they are checked
    // against live in one place.
    _server = std::make_shared<DocumentServer>(storage, std::move(options.rules));
    _auth = std::make_unique<CloudAuth>(*this, storage, deviceFolder);
    _documents = std::make_unique<DocumentDatabase>(*this);
    // The app itself may outlive the game's state (the process's cloud is a static), so the
    // end of the run cancels what a silent server took and the writes held back while their
    // waiters are still whole.
    _shutdown = Shutdown::Add(Shutdown::Stage::Callbacks, [this] { DropWaiting(); });
}

CloudApp::~CloudApp() {
    // The shutdown callback holds a bare `this`, so it has to be removed before the object goes
    // away.
    _shutdown.Disconnect();
    // Cancelled first, while everything their waiters may still reach is whole.
    DropWaiting();
}

void CloudApp::DropWaiting() {
    std::vector<std::shared_ptr<void>> unanswered;
    {
        std::lock_guard lock(_mutex);
        // Set in the same locked step that empties the list, so KeepUnanswered cannot add a source
        // that nobody would drop. A second run finds nothing left and does no harm.
        _ended = true;
        unanswered.swap(_unanswered);
    }
    // Released outside the lock, because cancelling runs waiters that may call back into the app
    // and take _mutex.
    unanswered.clear();
    // Writes made after the end are not held back either: they are cancelled at once.
    _view->SetHoldingWrites(false);
    (void)_view->TakeHeld();
}

Async::Task<> CloudApp::SubmitWrite(CloudOperation operation, std::vector<DocumentWrite> writes, TransactionReads reads) {
    // Taken when the write is made: a held write is later sent as the user who made it, even if
    // another has signed in since.
    const auto caller = _auth->CurrentCredential();
    if (auto held = _view->TryHold(operation, caller, writes, reads)) return *held;
    Async::TaskCompletionSource<> source;
    SubmitTo<void>(source, operation, true, WriteWork(caller, std::move(writes), std::move(reads)));
    return source.Task();
}

// The work captures the server and the view, not `this`, so running it does not reach back into
// the app.
std::function<void()> CloudApp::WriteWork(Credential caller, std::vector<DocumentWrite> writes, TransactionReads reads) const {
    return [server = _server, view = _view, caller = std::move(caller), writes = std::move(writes),
            reads = std::move(reads)] {
        // Comes first: when the commit throws, the cache is left untouched.
        server->Commit(writes, caller, reads);
        if (!view->IsKeepingCache()) return;
        for (const auto& write : writes) {
            try {
                // Read back instead of cached from the write, since the stored document can differ
                // from what was sent, as with merges and server times. The read uses the writer's
                // credential, which may be allowed to write but not to read.
                view->RememberStored(write.path, server->Get(write.path, caller));
            } catch (const std::exception&) {
                view->RememberStored(write.path, std::nullopt);  // written, not readable: not kept
            }
        }
    };
}

void CloudApp::HoldWrites() { _view->SetHoldingWrites(true); }

void CloudApp::ReleaseWrites() {
    // Switched off before the list is taken; in the other order a write could be held in between
    // and stay waiting.
    _view->SetHoldingWrites(false);
    // Sent in the order they were made, each with its original source, so the tasks handed out
    // when they were held now get their outcome.
    for (auto& held : _view->TakeHeld())
        SubmitTo<void>(held.source, held.operation, true,
                       WriteWork(held.caller, std::move(held.writes), std::move(held.reads)));
}

void CloudApp::KeepCache(bool keep) { _view->SetKeepingCache(keep); }

void CloudApp::ServeFromCache(bool fromCache) { _view->SetServingFromCache(fromCache); }

Async::Task<DependencyStatus> CloudApp::CheckAndFixDependencies() {
    // An injected failure is thrown from the call itself, before any task exists.
    if (auto failure = TakeFailure(CloudOperation::DependencyCheck, false)) throw *failure;
    DependencyStatus status;
    {
        std::lock_guard lock(_mutex);
        status = _dependencyStatus;
    }
    // The check itself is local: it does not need the network.
    return Post<DependencyStatus>(std::nullopt, [status] { return status; });
}

void CloudApp::InjectFailure(CloudOperation operation, CloudErrorCode code, int count) {
    std::lock_guard lock(_mutex);
    // A new injection replaces the code and count of the earlier one and does not add to them;
    // zero or less removes it.
    if (count <= 0)
        _failures.erase(operation);
    else
        _failures[operation] = {code, count};
}

void CloudApp::ClearInjectedFailures() {
    std::lock_guard lock(_mutex);
    _failures.clear();
}

void CloudApp::SetServerSilent(bool silent) {
    std::lock_guard lock(_mutex);
    _serverSilent = silent;
}

std::size_t CloudApp::PendingOperations() const {
    std::size_t unanswered;
    {
        std::lock_guard lock(_mutex);
        unanswered = _unanswered.size();
    }
    // An unfinished operation can be queued, taken by a silent server or held back, and the three
    // are added up. _mutex is released before the view is asked.
    return _queue.PendingCount() + unanswered + _view->HeldCount();
}

bool CloudApp::IsServerSilent() const {
    std::lock_guard lock(_mutex);
    return _serverSilent;
}

// The pointer is typed void because the sources differ in result type and are kept only to stay
// alive; shared_ptr still destroys each one correctly.
void CloudApp::KeepUnanswered(std::shared_ptr<void> source) {
    std::lock_guard lock(_mutex);
    // After the end its waiter sees it cancelled, once the caller lets go of it.
    if (!_ended) _unanswered.push_back(std::move(source));
}

void CloudApp::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(_mutex);
    _dependencyStatus = status;
}

// An injected failure comes before the network check, so it is used up even while the network is
// off.
std::optional<CloudException> CloudApp::TakeFailure(CloudOperation operation, bool needsNetwork) {
    {
        std::lock_guard lock(_mutex);
        auto it = _failures.find(operation);
        if (it != _failures.end()) {
            auto code = it->second.first;
            // With a count of 2, the first call leaves 1, the second reaches 0 and removes the
            // entry but still fails, and the third goes through. The code was copied above because
            // erasing invalidates the iterator.
            if (--it->second.second <= 0) _failures.erase(it);
            return CloudException(code, std::string("injected failure of ") + ToString(operation));
        }
    }
    if (needsNetwork && !Network::Reachability::IsReachable())
        return CloudException(CloudErrorCode::Unavailable, "the cloud is unreachable: the network is off");
    return std::nullopt;
}

}  // namespace Platform::Cloud
