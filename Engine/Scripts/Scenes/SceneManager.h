#pragma once
// The one navigator of screens and dialogs. It keeps a hierarchy of SceneNodes, one per
// scene, loads new scenes additively with activation held back, plays the controllers' enter
// and exit transitions, unloads closed or replaced scenes with everything below them, and
// tells parents when their children come and go and when a child dialog has closed.
//
// Sorting levels: a root screen 0; a child screen 10 below its parent; a dialog 10 above the
// larger of 128 and the highest level in use, so dialogs always draw above every screen.
//
// Opening and closing run as asynchronous sequences on the main thread; the callers do not
// wait. A scene that fails to open (not registered, failed to build, no controller) is taken
// out of the hierarchy again, its parent hears that its child is gone, and a dialog's parent
// gets OnDialogResult without a result, so nothing waits on it and the hierarchy stays
// usable. Locks guard only the creation of the instance, the hierarchy list and the asset
// cleanup job; nothing is held while waiting.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Scripts/Async/TransitionInstruction.h"
#include "Engine/Scripts/Scenes/OpenSceneParams.h"
#include "Engine/Scripts/Scenes/SceneAttributes.h"
#include "Engine/Scripts/Scenes/SceneNode.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/Signal.h"

namespace Korvashane::Engine::Scenes {

class SceneController;

class SceneManager {
public:
    static constexpr int _defaultRootLevel = 0;
    static constexpr int _defaultDialogLevel = 128;
    static constexpr int _defaultLevelBuffer = 10;

    static SceneManager& Instance();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // True when the open has started; false when refused. A refused request with arguments
    // hands them to the open scene of that name (OnReceiveSceneArgs), so a scene is never
    // loaded twice.
    bool OpenScene(const OpenSceneParams& openSceneParams);
    // Starts closing the scene with every scene below it; nothing when it cannot close.
    void CloseScene(SceneController& scene);

    std::shared_ptr<SceneNode> GetSceneNode(SceneController& controller);
    std::shared_ptr<SceneNode> RegisterContollerIfNotExists(SceneController& controller);
    void NotifyControllerState(SceneController& controller, SceneState state);
    // The scene that gets the back key: the highest level, the earlier one on a tie.
    std::shared_ptr<SceneNode> GetTopNode();
    std::shared_ptr<SceneNode> GetRootNode();

    // Depth first, pre-order.
    std::vector<std::shared_ptr<SceneNode>> GetNodeTree(const std::shared_ptr<SceneNode>& root,
                                                        bool includeRoot);
    std::shared_ptr<SceneNode> FindNodeInHierarchy(const MatchCondition& condition);
    std::vector<std::shared_ptr<SceneNode>> FindNodesInHierarchy(const MatchCondition& condition);
    // Completes once the first matching node's controller (or its object) is gone; at once
    // when none matches.
    Platform::Async::Task<> WaitForNode(MatchCondition condition);
    // A snapshot of the hierarchy in registration order.
    std::vector<std::shared_ptr<SceneNode>> GetHierarchyTree();

    int GetDialogSceneLevel();
    int GetRootSceneLevel() const { return _defaultRootLevel; }
    int GetChildSceneLevel(const std::shared_ptr<SceneNode>& parent) const;

    bool CanOpenScene(const OpenSceneParams& sceneParams);
    bool CanCloseScene(SceneController& scene);
    bool CanReplaceSceneArgs(const std::string& sceneName);
    void ReplaceSceneArgs(const std::string& sceneName, std::shared_ptr<ArgsBundle> args);

    // The scene's controller: the first root object carrying one. Raises InvalidOperationException
    // "Scene [name] has no SceneController!" when none does.
    std::shared_ptr<SceneController> GetSceneController(const Platform::Scene& scene);
    template <typename T>
    static std::optional<SceneAttributes> GetSceneAttributes() {
        if constexpr (HasSceneAttributes<T>)
            return SceneAttributes(T::GetSceneAttributes());
        else
            return std::nullopt;
    }

    // How many times unused assets were released (each cleanup job releases once).
    std::size_t AssetCleanupCount() const { return _assetCleanupCount; }

private:
    SceneManager();

    Platform::Async::Task<> PerformOpenScene(OpenSceneParams sceneParams);
    Platform::Async::Task<> PerformCloseScene(std::shared_ptr<SceneNode> node);
    Platform::Async::Task<std::vector<std::shared_ptr<SceneNode>>> PrepareToUnloadNode(
        std::shared_ptr<SceneNode> scene, bool includeRoot, MatchCondition condition, std::string toEndpoint);
    Platform::Async::Task<> StartUnloadNode(std::shared_ptr<SceneNode> node, std::string toEndpoint);
    Platform::Async::Task<> PerformUnloadNode(std::vector<std::shared_ptr<SceneNode>> nodesToUnload);
    Platform::Async::Task<> UnloadSceneTask(Platform::Scene scene);
    Platform::Async::Task<> TransitionOut(std::shared_ptr<Async::TransitionInstruction> outTransition);
    Platform::Async::Task<> CleanUpResources();
    Platform::Async::Task<> FailOpen(std::shared_ptr<SceneNode> node, std::shared_ptr<SceneController> parent,
                                     std::vector<std::shared_ptr<SceneNode>> replaced);

    std::shared_ptr<SceneNode> CreateSceneNode(const OpenSceneParams& sceneParams,
                                               const std::shared_ptr<SceneNode>& root);
    std::shared_ptr<SceneNode> FindNodeOfScene(const Platform::Scene& scene);
    std::vector<std::shared_ptr<SceneNode>> ChildrenNotLeaving(const std::shared_ptr<SceneNode>& parent);
    void NotifyChildHierarchyChanged(const std::shared_ptr<SceneNode>& parent);
    void OnFullScreenDialogTransition(bool visible);

    void AddHierarchyNode(std::shared_ptr<SceneNode> node);
    void RemoveHierarchyNode(const std::shared_ptr<SceneNode>& node);
    void Reset();

    // Engine access.
    static std::shared_ptr<Platform::SceneOperation> LoadSceneAsync(const std::string& sceneName,
                                                                    Platform::LoadSceneMode mode);
    static std::shared_ptr<Platform::SceneOperation> UnloadSceneAsync(const Platform::Scene& scene);
    static Platform::Scene GetSceneAt(int index);
    static Platform::Scene GetSceneByName(const std::string& sceneName);
    static int GetLoadedScenesCount();
    struct OperationOutcome {
        bool failed = false;
        std::string error;
        Platform::Scene scene;
    };
    // Takes the operation over, so nothing but the loader keeps it while it runs.
    Platform::Async::Task<OperationOutcome> WaitForOperation(
        std::shared_ptr<Platform::SceneOperation> operation);
    Platform::Async::Task<> WaitForTransition(std::shared_ptr<Async::TransitionInstruction> transition);

    // What a running sequence waits on stays listed here until the wait is over, so a sequence
    // cut short by the end of the run is still held by the manager instead of lost. Only the
    // list holds it: the sequence's frame must not, or dropping the list at the end of the run
    // could not cancel the wait.
    class InFlight {
    public:
        InFlight(SceneManager& manager, std::shared_ptr<void> item);
        InFlight(const InFlight&) = delete;
        InFlight& operator=(const InFlight&) = delete;
        ~InFlight();

    private:
        SceneManager& _manager;
        const void* _item;
    };
    // A scene whose open has begun but whose node is not registered yet.
    class OpeningGuard {
    public:
        OpeningGuard(SceneManager& manager, std::string endpoint);
        OpeningGuard(const OpeningGuard&) = delete;
        OpeningGuard& operator=(const OpeningGuard&) = delete;
        ~OpeningGuard();
        void Release();

    private:
        SceneManager& _manager;
        std::string _endpoint;
        bool _released = false;
    };
    bool IsOpening(const std::string& endpoint);

    static void Print(std::string_view /*message*/) {}

    static std::mutex _syncRoot;
    static std::atomic<SceneManager*> _instance;

    std::mutex _hierarchyLocker;
    std::vector<std::shared_ptr<SceneNode>> _hierarchy;
    std::vector<std::string> _opening;  // guarded by _hierarchyLocker
    std::mutex _assetsLocker;
    std::optional<Platform::Async::TaskCompletionSource<>> _unloadAssetsTask;
    std::size_t _assetCleanupCount = 0;
    std::mutex _inFlightLocker;
    std::vector<std::shared_ptr<void>> _inFlight;
    Platform::Connection _resetConnection;
};

}  // namespace Korvashane::Engine::Scenes
