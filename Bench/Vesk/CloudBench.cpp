// Cloud writes and reads through the framework's cloud layer beside the same work on the
// emulator's storage directly: the ratio is the cost of the layer, the client and the
// worker thread together.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/SqliteServerStorage.h"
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

// Wall seconds per iteration of each benchmark, read by the summary at the end.
struct Seconds {
    double layerWrite = 0, storageWrite = 0, layerQuery = 0, storageQuery = 0;
} s_seconds;

class Stopwatch {
public:
    explicit Stopwatch(double& target) : _target(target), _start(std::chrono::steady_clock::now()) {}
    void Stop(const benchmark::State& state) {
        auto total = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
        _target = state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
    }

private:
    double& _target;
    std::chrono::steady_clock::time_point _start;
};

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

void LayerBatchWrite500(benchmark::State& state) {
    Layer layer;
    Stopwatch watch(s_seconds.layerWrite);
    for (auto _ : state) Platform::Async::RunUntilComplete(layer.storage->WriteDocuments(layer.Drafts()));
    watch.Stop(state);
    state.SetItemsProcessed(state.iterations() * DocumentCount);
}
BENCHMARK(LayerBatchWrite500)->Unit(benchmark::kMillisecond);

void StorageBatchWrite500(benchmark::State& state) {
    BenchFolder folder;
    Platform::Cloud::SqliteServerStorage storage(folder.Path() / "server.sqlite");
    Stopwatch watch(s_seconds.storageWrite);
    for (auto _ : state) {
        storage.Transact([](Platform::Cloud::IStorageTransaction& transaction) {
            for (int i = 0; i < DocumentCount; ++i)
                transaction.Put({"vesk_users/u/inventory/item" + std::to_string(i), ItemFields("u", i),
                                 Platform::Cloud::Timestamp::FromUnixSeconds(1'700'000'000)});
        });
    }
    watch.Stop(state);
    state.SetItemsProcessed(state.iterations() * DocumentCount);
}
BENCHMARK(StorageBatchWrite500)->Unit(benchmark::kMillisecond);

void LayerQuery500(benchmark::State& state) {
    Layer layer;
    Platform::Async::RunUntilComplete(layer.storage->WriteDocuments(layer.Drafts()));
    auto collection = VC::Scheme::UsersInventoryScheme::GetCollectionPath(layer.uid);
    Stopwatch watch(s_seconds.layerQuery);
    for (auto _ : state) {
        auto documents = Platform::Async::RunUntilComplete(layer.storage->CreateQuery(collection)->Execute());
        if (documents.size() != DocumentCount) state.SkipWithError("wrong document count");
        benchmark::DoNotOptimize(documents);
    }
    watch.Stop(state);
    state.SetItemsProcessed(state.iterations() * DocumentCount);
}
BENCHMARK(LayerQuery500)->Unit(benchmark::kMillisecond);

void StorageQuery500(benchmark::State& state) {
    BenchFolder folder;
    Platform::Cloud::SqliteServerStorage storage(folder.Path() / "server.sqlite");
    storage.Transact([](Platform::Cloud::IStorageTransaction& transaction) {
        for (int i = 0; i < DocumentCount; ++i)
            transaction.Put({"vesk_users/u/inventory/item" + std::to_string(i), ItemFields("u", i),
                             Platform::Cloud::Timestamp::FromUnixSeconds(1'700'000'000)});
    });
    Stopwatch watch(s_seconds.storageQuery);
    for (auto _ : state) {
        auto documents = storage.ListCollection("vesk_users/u/inventory");
        if (documents.size() != DocumentCount) state.SkipWithError("wrong document count");
        benchmark::DoNotOptimize(documents);
    }
    watch.Stop(state);
    state.SetItemsProcessed(state.iterations() * DocumentCount);
}
BENCHMARK(StorageQuery500)->Unit(benchmark::kMillisecond);

void CloudLayerCostOverStorage(benchmark::State& state) {
    for (auto _ : state) {
    }
    auto ratio = [](double layer, double direct) { return direct > 0 ? layer / direct : 0.0; };
    double write = ratio(s_seconds.layerWrite, s_seconds.storageWrite);
    double query = ratio(s_seconds.layerQuery, s_seconds.storageQuery);
    state.counters["write_ratio"] = write;
    state.counters["query_ratio"] = query;
    // A ratio of 0 means one side was filtered out of this run.
    if (write == 0 || query == 0) std::printf("cloud layer / emulator storage: run all four cloud benchmarks for both ratios\n");
    std::printf("cloud layer / emulator storage: batch of %d writes %.2f, query of %d documents %.2f\n", DocumentCount,
                write, DocumentCount, query);
}
BENCHMARK(CloudLayerCostOverStorage)->Iterations(1);

}  // namespace
