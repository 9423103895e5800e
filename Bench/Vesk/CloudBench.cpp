// Cloud writes and reads through the framework's cloud layer beside the same work on the
// emulator's storage directly (the same documents, the same merges). The storage is timed
// twice: behind the plainest thread hop (a condition variable each way), which gives the
// layer's own cost, the aim; and on the calling thread, which adds the cost of any worker
// thread on this machine (waking on a core whose caches are cold).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/Fields.h"
#include "Platform/Cloud/SQLiteServerStorage.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Time.h"
#include "Platform/Network/Reachability.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/CloudAuthorization.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/CloudManager.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersInventoryScheme.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudStorage.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"

namespace {

namespace VC = Korvashane::Vesk::Core::Cloud;
using Platform::Cloud::MapValue;

constexpr int DocumentCount = 500;

class BenchFolder {
public:
    BenchFolder() {
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() / ("tessaline-cloud-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(_path);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

MapValue ItemFields(const std::string& owner, int i) {
    return {{"owner_id", owner}, {"catalog_item_id", "item" + std::to_string(i)}, {"amount", i},
            {"created_at", Platform::Cloud::Timestamp::FromUnixSeconds(1'700'000'000 + i)}};
}

// A started, signed-in cloud layer over an emulator of its own.
struct Layer {
    BenchFolder folder;
    std::shared_ptr<Platform::Cloud::CloudApp> app;
    std::shared_ptr<VC::CloudManager> manager = std::make_shared<VC::CloudManager>();
    std::shared_ptr<VC::CloudAuthorization> authorization = std::make_shared<VC::CloudAuthorization>(manager);
    std::shared_ptr<VC::CloudStorage> storage = std::make_shared<VC::CloudStorage>(manager, authorization);
    std::string uid;

    Layer() {
        Platform::Log::SetStderrEnabled(false);
        Platform::MainThread::BindToCurrentThread();
        Korvashane::Vesk::Core::MainThreadDispatcher::Initialize();
        Platform::Network::Reachability::SetReachable(true);
        VC::CloudContext::ResetForTests();
        Platform::Cloud::CloudAppOptions options;
        options.serverFile = folder.Path() / "server.sqlite";
        options.deviceFolder = folder.Path();
        app = Platform::Cloud::CloudApp::Create(options);
        Platform::Cloud::CloudApp::SetDefaultInstance(app);
        Platform::Async::RunUntilComplete(manager->Initialize());
        uid = Platform::Async::RunUntilComplete(authorization->Authorize()).UserId();
    }
    ~Layer() {
        VC::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
    }

    std::vector<std::shared_ptr<VC::IDocumentDraft>> Drafts() const {
        std::vector<std::shared_ptr<VC::IDocumentDraft>> drafts;
        auto collection = VC::Scheme::UsersInventoryScheme::GetCollectionPath(uid);
        for (int i = 0; i < DocumentCount; ++i) {
            auto draft = storage->CreateDocumentDraft(collection, "item" + std::to_string(i));
            for (auto& [name, value] : ItemFields(uid, i)) draft->SetValue(name, value);
            drafts.push_back(draft);
        }
        return drafts;
    }
};

// The same merge writes the server makes for the layer's drafts (drafts merge by default):
// read the stored document, merge the fields in, resolve server timestamps, put it back.
void StorageMergeWrite(Platform::Cloud::IServerStorage& storage, const std::string& owner) {
    const auto commitTime = Platform::Cloud::Timestamp::FromUnixSeconds(1'700'000'000);
    storage.Transact([&](Platform::Cloud::IStorageTransaction& transaction) {
        for (int i = 0; i < DocumentCount; ++i) {
            const std::string path = VC::Scheme::UsersInventoryScheme::GetCollectionPath(owner) + "/item" + std::to_string(i);
            auto fields = ItemFields(owner, i);
            Platform::Cloud::StoredDocument document{path, fields, commitTime};
            if (auto existing = transaction.Get(path)) {
                document.fields = std::move(existing->fields);
                Platform::Cloud::Fields::MergeInto(document.fields, fields);
            }
            Platform::Cloud::Fields::ResolveServerTimestamps(document.fields, commitTime);
            transaction.Put(document);
        }
    });
}

// Runs each piece of work on a thread of its own and waits for it, as plainly as threads allow.
class PlainWorker {
public:
    PlainWorker() : _thread([this] { Run(); }) {}
    ~PlainWorker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    void Do(std::function<void()> work) {
        std::unique_lock lock(_mutex);
        _work = std::move(work);
        _changed.notify_all();
        _changed.wait(lock, [this] { return !_work; });
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _stopping || _work; });
            if (_stopping) return;
            lock.unlock();
            _work();
            lock.lock();
            _work = nullptr;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::function<void()> _work;
    bool _stopping = false;
    std::thread _thread;
};

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The three in one run, repetitions interleaved (layer, storage behind a hop, storage on
// this thread, ...), so the ratios compare like with like on a machine whose speed drifts.
// The best of the repetitions of each is taken.
struct Best {
    double layer = 1e9, hop = 1e9, here = 1e9;
    void Print(const char* what) const {
        std::printf("  %s: layer %.2f ms, storage behind a thread hop %.2f ms, storage on this thread %.2f ms; "
                    "layer / storage behind a hop %.2f (aim: at most 1.2), layer / storage on this thread %.2f\n",
                    what, layer * 1e3, hop * 1e3, here * 1e3, layer / hop, layer / here);
    }
};

void CloudLayerOverStorage(benchmark::State& state) {
    Layer layer;
    BenchFolder folder;
    Platform::Cloud::SQLiteServerStorage storage(folder.Path() / "server.sqlite");
    PlainWorker worker;
    const auto collection = VC::Scheme::UsersInventoryScheme::GetCollectionPath(layer.uid);
    // Both sides first hold the documents, so every write merges into a stored one.
    Platform::Async::RunUntilComplete(layer.storage->WriteDocuments(layer.Drafts()));
    StorageMergeWrite(storage, layer.uid);
    const auto storageQuery = [&] {
        auto documents = storage.ListCollection(collection);
        if (documents.size() != DocumentCount) state.SkipWithError("wrong document count");
        return documents;
    };
    Best write, query;
    for (auto _ : state) {
        for (int round = 0; round < 15; ++round) {
            write.layer = std::min(write.layer, SecondsOf([&] {
                Platform::Async::RunUntilComplete(layer.storage->WriteDocuments(layer.Drafts()));
            }));
            write.hop = std::min(write.hop, SecondsOf([&] { worker.Do([&] { StorageMergeWrite(storage, layer.uid); }); }));
            write.here = std::min(write.here, SecondsOf([&] { StorageMergeWrite(storage, layer.uid); }));
            // A query is short and its time drifts more: several of each a round.
            for (int repeat = 0; repeat < 8; ++repeat) {
                query.layer = std::min(query.layer, SecondsOf([&] {
                    auto documents = Platform::Async::RunUntilComplete(layer.storage->CreateQuery(collection)->Execute());
                    if (documents.size() != DocumentCount) state.SkipWithError("wrong document count");
                    benchmark::DoNotOptimize(documents);
                }));
                // The documents come back to this thread and end here, as the layer's do.
                query.hop = std::min(query.hop, SecondsOf([&] {
                    std::vector<Platform::Cloud::StoredDocument> documents;
                    worker.Do([&] { documents = storageQuery(); });
                    benchmark::DoNotOptimize(documents);
                }));
                query.here = std::min(query.here, SecondsOf([&] {
                    auto documents = storageQuery();
                    benchmark::DoNotOptimize(documents);
                }));
            }
        }
    }
    state.counters["write_ratio"] = write.layer / write.hop;
    state.counters["query_ratio"] = query.layer / query.hop;
    std::printf("cloud layer / emulator storage, %d documents:\n", DocumentCount);
    write.Print("batch of merge writes");
    query.Print("query");
}
BENCHMARK(CloudLayerOverStorage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
