// Cloud writes and reads through the framework's cloud layer beside the same work on the
// emulator's storage directly (the same documents, the same merges): the ratio is the cost
// of the layer, the client and the worker thread together.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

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

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both sides in one run, repetitions interleaved (layer, storage, layer, ...), so the ratio
// compares like with like on a machine whose speed drifts. The best of the repetitions on
// each side is taken.
void CloudLayerOverStorage(benchmark::State& state) {
    Layer layer;
    BenchFolder folder;
    Platform::Cloud::SQLiteServerStorage storage(folder.Path() / "server.sqlite");
    const auto collection = VC::Scheme::UsersInventoryScheme::GetCollectionPath(layer.uid);
    // Both sides first hold the documents, so every write merges into a stored one.
    Platform::Async::RunUntilComplete(layer.storage->WriteDocuments(layer.Drafts()));
    StorageMergeWrite(storage, layer.uid);
    double layerWrite = 1e9, storageWrite = 1e9, layerQuery = 1e9, storageQuery = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < 15; ++round) {
            layerWrite = std::min(layerWrite, SecondsOf([&] {
                Platform::Async::RunUntilComplete(layer.storage->WriteDocuments(layer.Drafts()));
            }));
            storageWrite = std::min(storageWrite, SecondsOf([&] { StorageMergeWrite(storage, layer.uid); }));
            layerQuery = std::min(layerQuery, SecondsOf([&] {
                auto documents = Platform::Async::RunUntilComplete(layer.storage->CreateQuery(collection)->Execute());
                if (documents.size() != DocumentCount) state.SkipWithError("wrong document count");
                benchmark::DoNotOptimize(documents);
            }));
            storageQuery = std::min(storageQuery, SecondsOf([&] {
                auto documents = storage.ListCollection(collection);
                if (documents.size() != DocumentCount) state.SkipWithError("wrong document count");
                benchmark::DoNotOptimize(documents);
            }));
        }
    }
    const double write = layerWrite / storageWrite, query = layerQuery / storageQuery;
    state.counters["layer_write_ms"] = layerWrite * 1e3;
    state.counters["storage_write_ms"] = storageWrite * 1e3;
    state.counters["layer_query_ms"] = layerQuery * 1e3;
    state.counters["storage_query_ms"] = storageQuery * 1e3;
    state.counters["write_ratio"] = write;
    state.counters["query_ratio"] = query;
    std::printf("cloud layer / emulator storage (aim: at most 1.2): batch of %d merge writes %.2f (%.2f ms / %.2f ms), "
                "query of %d documents %.2f (%.2f ms / %.2f ms)\n",
                DocumentCount, write, layerWrite * 1e3, storageWrite * 1e3, DocumentCount, query, layerQuery * 1e3,
                storageQuery * 1e3);
}
BENCHMARK(CloudLayerOverStorage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
