#pragma once
// The embedded cloud: an application core with its authentication service and document
// database, served by an emulated server that keeps its data in a SQLite file.
//
// Every request completes on the emulator's worker thread after the configured latency;
// awaiting code resumes on the main thread. When the network is unreachable
// (Platform::Network::Reachability) requests that need the server fail with
// CloudException (Unavailable) — after the latency, never at once, as a real client would.
// Tests steer the emulator: latency, holding requests pending, a server that never answers,
// failures injected per kind of request, the dependency check's answer, and a client that
// holds its writes back or answers reads from its cache (ClientView.h).
//
// Two emulators with separate device folders and one server file act as two devices; the
// signed-in account of a device is kept in its device folder across runs.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Cloud/ClientView.h"
#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/CloudOperation.h"
#include "Platform/Cloud/DocumentServer.h"
#include "Platform/Cloud/OperationQueue.h"
#include "Platform/Cloud/SecurityRules.h"
#include "Platform/Core/Signal.h"

namespace Platform::Cloud {

class CloudAuth;
class DocumentDatabase;

struct CloudAppOptions {
    // The server's SQLite file; empty: the file the environment variable
    // TESSALINE_CLOUD_SERVER_FILE names (so installations can share one cloud), else
    // "cloud_server.sqlite" in the data folder.
    std::filesystem::path serverFile;
    // Where this device keeps its signed-in account; empty: the data folder.
    std::filesystem::path deviceFolder;
    // Replaces the SQLite file when given (a networked backend, a test double).
    std::shared_ptr<IServerStorage> storage;
    SecurityRules rules = SecurityRules::Default();
};

class CloudApp : public std::enable_shared_from_this<CloudApp> {
public:
    static constexpr const char* DefaultServerFileName = "cloud_server.sqlite";
    static constexpr const char* ServerFileVariable = "TESSALINE_CLOUD_SERVER_FILE";

    static std::shared_ptr<CloudApp> Create(CloudAppOptions options = {});
    // The process's cloud, made with the default options on first use.
    static std::shared_ptr<CloudApp> DefaultInstance();
    // Tests and tools point the process at another cloud; null makes the next
    // DefaultInstance() a new one.
    static void SetDefaultInstance(std::shared_ptr<CloudApp> app);

    ~CloudApp();
    CloudApp(const CloudApp&) = delete;
    CloudApp& operator=(const CloudApp&) = delete;

    // Checks that the cloud client can run here; completes with the status, or raises
    // CloudException at once when the check cannot start (an injected failure).
    Async::Task<DependencyStatus> CheckAndFixDependencies();

    CloudAuth& Auth() { return *_auth; }
    DocumentDatabase& Documents() { return *_documents; }
    const std::shared_ptr<DocumentServer>& Server() const { return _server; }

    // Emulator controls.
    void SetLatency(double seconds) { _queue.SetLatency(seconds); }
    void HoldOperations() { _queue.Hold(); }
    void ReleaseOperations() { _queue.Release(); }
    // While silent, the server takes requests and never answers them: they stay pending,
    // whatever is held or released later, until the app goes away (or the run ends) and their
    // waiters see them cancelled. What the client answers itself still comes: the dependency
    // check, and the failure of a request made offline or given an injected failure.
    void SetServerSilent(bool silent);
    // While held, writes stay with the client: nothing is sent, their tasks stay pending, and
    // every read shows them laid over what it found, those documents marked as holding
    // pending writes. Release sends them to the server in the order they were made, through
    // the same checks as any request (offline, silent, injected failures).
    void HoldWrites();
    void ReleaseWrites();
    // While kept, the cache remembers every document the client reads, or writes and the
    // server takes, as it last saw it. Served from the cache, reads need neither the network
    // nor the server: the client answers them from what it remembered, marked as coming from
    // the cache; a document it never saw does not exist.
    void KeepCache(bool keep);
    void ServeFromCache(bool fromCache);
    // Requests not answered yet, the ones a silent server keeps and the held writes among
    // them.
    std::size_t PendingOperations() const;
    // Waits for the answers to come; a silent server's are not waited for.
    void WaitUntilIdle() const { _queue.WaitUntilIdle(); }
    // The next `count` requests of that kind fail with the code.
    void InjectFailure(CloudOperation operation, CloudErrorCode code, int count = 1);
    void ClearInjectedFailures();
    void SetDependencyStatus(DependencyStatus status);

    // Runs `work` on the worker thread, unless the network is down or a failure is injected;
    // the task completes there with its result or failure. `work` must not hold the app.
    template <typename T>
    Async::Task<T> Submit(CloudOperation operation, bool needsNetwork, std::function<T()> work);
    // A write, unless the client holds writes back: then its task stays pending until released.
    // A transaction's commit gives what it read; the server checks it when the commit arrives.
    Async::Task<> SubmitWrite(CloudOperation operation, std::vector<DocumentWrite> writes, TransactionReads reads = {});
    const std::shared_ptr<ClientView>& View() const { return _view; }

private:
    explicit CloudApp(CloudAppOptions options);
    template <typename T>
    void SubmitTo(Async::TaskCompletionSource<T> source, CloudOperation operation, bool needsNetwork,
                  std::function<T()> work);
    template <typename T>
    Async::Task<T> Post(std::optional<CloudException> failure, std::function<T()> work);
    template <typename T>
    void PostTo(Async::TaskCompletionSource<T> source, std::optional<CloudException> failure, std::function<T()> work);
    bool IsServerSilent() const;
    // Commits on the server and keeps what it stored when the cache is kept.
    std::function<void()> WriteWork(Credential caller, std::vector<DocumentWrite> writes, TransactionReads reads) const;
    void KeepUnanswered(std::shared_ptr<void> source);
    void DropWaiting();
    std::optional<CloudException> TakeFailure(CloudOperation operation, bool needsNetwork);

    std::shared_ptr<DocumentServer> _server;
    OperationQueue _queue;
    std::unique_ptr<CloudAuth> _auth;
    std::unique_ptr<DocumentDatabase> _documents;
    std::shared_ptr<ClientView> _view = std::make_shared<ClientView>();

    mutable std::mutex _mutex;
    std::map<CloudOperation, std::pair<CloudErrorCode, int>> _failures;
    DependencyStatus _dependencyStatus = DependencyStatus::Available;
    bool _serverSilent = false;
    // The completion sources of the requests a silent server took.
    std::vector<std::shared_ptr<void>> _unanswered;
    bool _ended = false;  // the run has ended: no request is kept waiting any more
    Connection _shutdown;
};

template <typename T>
Async::Task<T> CloudApp::Submit(CloudOperation operation, bool needsNetwork, std::function<T()> work) {
    Async::TaskCompletionSource<T> source;
    SubmitTo<T>(source, operation, needsNetwork, std::move(work));
    return source.Task();
}

template <typename T>
void CloudApp::SubmitTo(Async::TaskCompletionSource<T> source, CloudOperation operation, bool needsNetwork,
                        std::function<T()> work) {
    auto failure = TakeFailure(operation, needsNetwork);
    if (!failure && needsNetwork && IsServerSilent()) {
        KeepUnanswered(std::make_shared<Async::TaskCompletionSource<T>>(source));
        return;
    }
    PostTo<T>(std::move(source), std::move(failure), std::move(work));
}

template <typename T>
Async::Task<T> CloudApp::Post(std::optional<CloudException> failure, std::function<T()> work) {
    Async::TaskCompletionSource<T> source;
    PostTo<T>(source, std::move(failure), std::move(work));
    return source.Task();
}

template <typename T>
void CloudApp::PostTo(Async::TaskCompletionSource<T> source, std::optional<CloudException> failure,
                      std::function<T()> work) {
    _queue.Post([source, failure, work = std::move(work)]() -> OperationQueue::Delivery {
        try {
            if (failure) throw *failure;
            if constexpr (std::is_void_v<T>) {
                work();
                return [source] { source.TrySetResult(); };
            } else {
                return [source, result = work()]() mutable { source.TrySetResult(std::move(result)); };
            }
        } catch (...) {
            return [source, error = std::current_exception()] { source.TrySetException(error); };
        }
    });
}

}  // namespace Platform::Cloud
