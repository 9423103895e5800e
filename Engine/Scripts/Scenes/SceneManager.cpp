/*
 * Opens, closes and tracks scenes as a tree of nodes kept in one list. An open request passes
 * CanOpenScene and then runs as a coroutine: the new scene is requested with its activation held
 * back until the replaced scenes have played their exits, then it activates, the old ones unload
 * and its enter transition is awaited. A close runs the exits of a whole subtree, unloads it and
 * hands dialog results to parents that remain. Controllers report through NotifyControllerState,
 * which ties them to their nodes. Reset empties the shared lists and so cancels running waits.
 */
#include "Engine/Scripts/Scenes/SceneManager.h"

#include <algorithm>
#include <exception>

#include "Engine/Scripts/Async/TransitionOperationExtensions.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Engine/Scripts/Scenes/ISceneTransition.h"
#include "Engine/Scripts/Scenes/SceneController.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/SwitchToMainThread.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Loop.h"
#include "Platform/UI/Sprite.h"

namespace Korvashane::Engine::Scenes {

using Logging::KVLog;
using Platform::Async::Task;
using NodeList = std::vector<std::shared_ptr<SceneNode>>;

std::mutex SceneManager::_syncRoot;
std::atomic<SceneManager*> SceneManager::_instance{nullptr};

namespace {

// A controller hook called by a sequence must not end that sequence: a scene half opened or
// half closed would hold the loader and the hierarchy for good.
template <typename F>
void Guarded(const char* what, F&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        KVLog::LogError(std::string(what) + " failed: " + e.what());
    } catch (...) {
        KVLog::LogError(std::string(what) + " failed");
    }
}

bool Contains(const NodeList& list, const std::shared_ptr<SceneNode>& node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

ISceneTransition* TransitionsOf(SceneController* controller) {
    return dynamic_cast<ISceneTransition*>(controller);
}

}  // namespace

SceneManager& SceneManager::Instance() {
    if (auto* instance = _instance.load())
        return *instance;
    // Checked again under the lock: two threads can both see null above, and the second must find
    // the manager the first one stored. The constructor runs with this lock held, so it must not
    // call Instance.
    std::lock_guard lock(_syncRoot);
    if (!_instance.load())
        _instance.store(new SceneManager());  // lives for the whole run
    return *_instance.load();
}

SceneManager::SceneManager() {
    _resetConnection = Platform::Loop::OnReset().Connect([this] { Reset(); });
}

// Keeps an item alive in the manager's list for the length of a wait, so the waiting coroutine can
// give up its own reference and Reset can end the wait. The raw address is read before the pointer
// is moved into the list.
SceneManager::InFlight::InFlight(SceneManager& manager, std::shared_ptr<void> item)
    : _manager(manager), _item(item.get()) {
    std::lock_guard lock(_manager._inFlightLocker);
    _manager._inFlight.push_back(std::move(item));
}

SceneManager::InFlight::~InFlight() {
    std::shared_ptr<void> released;  // let go outside the lock
    std::lock_guard lock(_manager._inFlightLocker);
    auto& list = _manager._inFlight;
    // After a Reset the item is no longer listed and nothing is erased. The address is compared,
    // never dereferenced, as the object may be gone.
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& held) { return held.get() == _item; });
    if (it != list.end()) {
        released = std::move(*it);
        list.erase(it);
    }
}

void SceneManager::Reset() {
    {
        std::lock_guard lock(_hierarchyLocker);
        _hierarchy.clear();
        _opening.clear();
    }
    {
        // Dropping what the sequences wait on cancels them.
        std::vector<std::shared_ptr<void>> dropped;
        // The vector is declared ahead of the lock, so its items are destroyed after unlocking; a
        // destructor that led to ~InFlight would otherwise need this lock again.
        std::lock_guard lock(_inFlightLocker);
        dropped.swap(_inFlight);
    }
    std::lock_guard lock(_assetsLocker);
    _unloadAssetsTask.reset();
}

// ---- hierarchy access ----

SceneManager::OpeningGuard::OpeningGuard(SceneManager& manager, std::string endpoint)
    : _manager(manager), _endpoint(std::move(endpoint)) {
    std::lock_guard lock(_manager._hierarchyLocker);
    _manager._opening.push_back(_endpoint);
}

SceneManager::OpeningGuard::~OpeningGuard() {
    Release();
}

// A second call does nothing, so the destructor may follow an early release. One entry is erased,
// not all entries of that name.
void SceneManager::OpeningGuard::Release() {
    if (_released)
        return;
    _released = true;
    std::lock_guard lock(_manager._hierarchyLocker);
    auto& opening = _manager._opening;
    if (auto it = std::find(opening.begin(), opening.end(), _endpoint); it != opening.end())
        opening.erase(it);
}

bool SceneManager::IsOpening(const std::string& endpoint) {
    std::lock_guard lock(_hierarchyLocker);
    return std::find(_opening.begin(), _opening.end(), endpoint) != _opening.end();
}

void SceneManager::AddHierarchyNode(std::shared_ptr<SceneNode> node) {
    std::lock_guard lock(_hierarchyLocker);
    _hierarchy.push_back(std::move(node));
}

void SceneManager::RemoveHierarchyNode(const std::shared_ptr<SceneNode>& node) {
    std::lock_guard lock(_hierarchyLocker);
    _hierarchy.erase(std::remove(_hierarchy.begin(), _hierarchy.end(), node), _hierarchy.end());
}

// Returns a copy, so callers can run conditions and hooks, which may change the list, without
// holding the lock. The nodes themselves are shared with the list.
NodeList SceneManager::GetHierarchyTree() {
    std::lock_guard lock(_hierarchyLocker);
    return _hierarchy;
}

std::shared_ptr<SceneNode> SceneManager::FindNodeInHierarchy(const MatchCondition& condition) {
    for (auto& node : GetHierarchyTree())
        if (!condition || condition(*node))
            return node;
    return nullptr;
}

NodeList SceneManager::FindNodesInHierarchy(const MatchCondition& condition) {
    NodeList out;
    for (auto& node : GetHierarchyTree())
        if (!condition || condition(*node))
            out.push_back(node);
    return out;
}

// Depth first, a parent ahead of its descendants: for A with children B and D, and C under B, the
// result is A, B, C, D when B was added before D. A null root gives an empty list. Parent links
// must not form a circle, or the recursion would not end.
NodeList SceneManager::GetNodeTree(const std::shared_ptr<SceneNode>& root, bool includeRoot) {
    NodeList out;
    if (!root)
        return out;
    if (includeRoot)
        out.push_back(root);
    auto snapshot = GetHierarchyTree();
    for (auto& node : snapshot) {
        if (node->ParentNode() != root)
            continue;
        out.push_back(node);
        for (auto& below : GetNodeTree(node, false))
            out.push_back(below);
    }
    return out;
}

NodeList SceneManager::ChildrenNotLeaving(const std::shared_ptr<SceneNode>& parent) {
    return FindNodesInHierarchy(
        [&](const SceneNode& node) { return node.ParentNode() == parent && !node.IsLeaving(); });
}

void SceneManager::NotifyChildHierarchyChanged(const std::shared_ptr<SceneNode>& parent) {
    if (!parent || parent->IsEmpty())
        return;
    auto children = ChildrenNotLeaving(parent);
    auto controller = parent->Controller();
    Guarded("OnChildHierarchyChanged", [&] { controller->OnChildHierarchyChanged(children); });
}

// A match by name also stores the scene's id in the node, so later lookups succeed in the first
// loop.
std::shared_ptr<SceneNode> SceneManager::FindNodeOfScene(const Platform::Scene& scene) {
    if (!scene.IsValid())
        return nullptr;
    for (auto& node : GetHierarchyTree())
        if (node->HasId() && node->Id() == scene)
            return node;
    // A scene the manager is loading gets its node before the engine has built it; the node
    // knows the scene by name until then (two nodes never share a name).
    const auto name = scene.Name();
    for (auto& node : GetHierarchyTree())
        if (!node->HasId() && node->State() == SceneState::Loading && node->Endpoint() == name) {
            node->SetId(scene);
            return node;
        }
    return nullptr;
}

// ---- levels ----

int SceneManager::GetDialogSceneLevel() {
    // The result lies one buffer above the highest node, or above the default when no node is
    // higher: with a default of 100, a buffer of 10 and nodes at 0 and 120, it is 130.
    int highest = _defaultDialogLevel;
    for (auto& node : GetHierarchyTree())
        highest = std::max(highest, node->Level());
    return highest + _defaultLevelBuffer;
}

int SceneManager::GetChildSceneLevel(const std::shared_ptr<SceneNode>& parent) const {
    return (parent ? parent->Level() : 0) - _defaultLevelBuffer;
}

// ---- controllers ----

std::shared_ptr<SceneNode> SceneManager::GetSceneNode(SceneController& controller) {
    return RegisterContollerIfNotExists(controller);
}

// Finds the controller's node or makes one, so callers get a node and never null.
std::shared_ptr<SceneNode> SceneManager::RegisterContollerIfNotExists(SceneController& controller) {
    if (!controller.IsAlive()) {
        // A controller whose scene is gone keeps its node while it is listed, and gets no new one.
        if (auto node =
                FindNodeInHierarchy([&](const SceneNode& n) { return n.Controller().get() == &controller; }))
            return node;
        // Not added to the hierarchy: a dead controller must not make its scene count as open
        // again.
        auto detached = std::make_shared<SceneNode>(std::string());
        detached->SetState(SceneState::Destroyed);
        return detached;
    }
    auto scene = controller.SceneId();
    if (auto node = FindNodeOfScene(scene))
        return node;
    auto node = std::make_shared<SceneNode>(scene.Name());
    node->SetId(scene);
    auto* canvas = controller.SceneRenderer();
    // A scene the manager did not open keeps the sorting order from its layout, and the node's
    // level follows it.
    node->SetLevel(canvas ? canvas->SortingOrder() : 0);
    AddHierarchyNode(node);
    return node;
}

void SceneManager::NotifyControllerState(SceneController& controller, SceneState state) {
    std::shared_ptr<SceneNode> node;
    if (state == SceneState::Disabled || state == SceneState::Destroyed) {
        // A controller going away never brings a node back.
        node = FindNodeOfScene(controller.SceneId());
        if (!node)
            node =
                FindNodeInHierarchy([&](const SceneNode& n) { return n.Controller().get() == &controller; });
        if (!node)
            return;
    } else {
        node = RegisterContollerIfNotExists(controller);
    }
    node->SetState(state);
    // The first controller to report claims the node, and the level chosen when the scene was
    // opened reaches its canvas here, before OnCreateScene runs.
    if (node->IsEmpty() && controller.IsAlive()) {
        node->SetController(std::dynamic_pointer_cast<SceneController>(controller.shared_from_this()));
        if (auto* canvas = controller.SceneRenderer())
            canvas->SetSortingOrder(node->Level());
    }
    // A scene the manager did not open has entered as soon as it exists.
    if (state == SceneState::Awake && node->ActiveTransaction() == TransactionVariant::None)
        controller.OnEnteredScene();
}

std::shared_ptr<SceneController> SceneManager::GetSceneController(const Platform::Scene& scene) {
    // The first root object with a controller wins. PerformOpenScene catches the exception below
    // and unwinds the open.
    for (auto& root : scene.RootObjects())
        if (auto controller = root->GetComponent<SceneController>())
            return controller;
    throw Platform::InvalidOperationException("Scene [" + scene.Name() + "] has no SceneController!");
}

// ---- root and top ----

std::shared_ptr<SceneNode> SceneManager::GetRootNode() {
    // Taken before the loop adds nodes, so the clean-up at the end looks at nodes that were listed
    // on entry.
    auto copy = GetHierarchyTree();
    std::shared_ptr<SceneNode> root;
    const int count = GetLoadedScenesCount();
    for (int i = 0; i < count; ++i) {
        auto scene = GetSceneAt(i);
        auto node = FindNodeOfScene(scene);
        // A loaded scene without a node gets one here, marked Started, so asking for the root also
        // registers scenes that other code loaded.
        if (!node) {
            node = std::make_shared<SceneNode>(scene.Name());
            node->SetId(scene);
            node->SetLevel(_defaultRootLevel);
            node->SetController(GetSceneController(scene));
            node->SetState(SceneState::Started);
            AddHierarchyNode(node);
        }
        if (!root && !node->IsDialog() && !node->ParentNode() && !node->IsLeaving())
            root = node;
    }
    for (auto& node : copy)
        if (node->IsSceneGone())
            RemoveHierarchyNode(node);
    return root;
}

std::shared_ptr<SceneNode> SceneManager::GetTopNode() {
    // GetRootNode can add and remove nodes, so the snapshot has to be taken after it.
    auto pick = GetRootNode();
    auto snapshot = GetHierarchyTree();
    for (std::size_t i = 1; i < snapshot.size(); ++i)
        if (!pick || snapshot[i]->Level() > pick->Level())
            pick = snapshot[i];
    return pick;
}

// ---- opening ----

bool SceneManager::CanOpenScene(const OpenSceneParams& sceneParams) {
    if (sceneParams.Endpoint().empty())
        return false;
    const auto& endpoint = sceneParams.Endpoint();
    auto existing = FindNodeInHierarchy([&](const SceneNode& node) { return node.Endpoint() == endpoint; });
    auto parent = sceneParams.Parent();
    auto reference = parent ? RegisterContollerIfNotExists(*parent) : GetRootNode();
    // A name can be open once: a listed node, or an open that has no node yet, refuses the
    // request, even for a global dialog.
    if (existing || IsOpening(endpoint))
        return false;
    if (reference) {
        auto subtree = GetNodeTree(reference, false);
        // The reference's descendants must all be settled. A dialog further needs that none of
        // them is leaving; a scene, which may replace them, needs them free of any running
        // transaction.
        const bool settled =
            std::all_of(subtree.begin(), subtree.end(), [](auto& n) { return n->IsSettled(); });
        const bool still =
            sceneParams.IsDialog()
                ? std::none_of(subtree.begin(), subtree.end(), [](auto& n) { return n->IsLeaving(); })
                : std::all_of(subtree.begin(), subtree.end(),
                              [](auto& n) { return n->ActiveTransaction() == TransactionVariant::None; });
        if (settled && still && !reference->IsLeaving())
            return true;
    } else {
        return true;
    }
    // A dialog without a living parent depends on no other scene, so it may open while others are
    // in transition.
    return sceneParams.IsGlobalDialog();
}

// True says that the open was accepted, not that it has finished, as the coroutine runs on its own
// after Forget. False can still have an effect: when the named scene is already open and able to
// take them, it receives the new arguments.
bool SceneManager::OpenScene(const OpenSceneParams& openSceneParams) {
    if (CanOpenScene(openSceneParams)) {
        PerformOpenScene(openSceneParams).Forget();
        return true;
    }
    if (openSceneParams.SceneArgs())
        ReplaceSceneArgs(openSceneParams.Endpoint(), openSceneParams.SceneArgs());
    return false;
}

bool SceneManager::CanReplaceSceneArgs(const std::string& sceneName) {
    auto node = FindNodeInHierarchy([&](const SceneNode& n) { return n.Endpoint() == sceneName; });
    return node && !node->IsEmpty() && node->IsSettled() && !node->IsLeaving();
}

void SceneManager::ReplaceSceneArgs(const std::string& sceneName, std::shared_ptr<ArgsBundle> args) {
    if (!CanReplaceSceneArgs(sceneName))
        return;
    auto node = FindNodeInHierarchy([&](const SceneNode& n) { return n.Endpoint() == sceneName; });
    // Set before the hook, so that Args returns the new arguments inside it.
    node->SetArgs(std::move(args));
    auto controller = node->Controller();
    controller->OnReceiveSceneArgs();
}

std::shared_ptr<SceneNode> SceneManager::CreateSceneNode(const OpenSceneParams& sceneParams,
                                                         const std::shared_ptr<SceneNode>& root) {
    auto node = std::make_shared<SceneNode>(sceneParams.Endpoint());
    // The load has been requested by now, so the engine may already list the scene. If not, the id
    // is filled in later, by FindNodeOfScene or after the load.
    if (auto loading = GetSceneByName(sceneParams.Endpoint()); loading.IsValid())
        node->SetId(loading);
    node->SetIsDialog(sceneParams.IsDialog());
    node->SetIsFullscreenDialog(sceneParams.IsFullscreenDialog());
    const bool child = sceneParams.IsChild();
    node->SetParentNode(child ? root : nullptr);
    node->SetArgs(sceneParams.SceneArgs());
    node->SetState(SceneState::Loading);
    // Keeps NotifyControllerState from calling OnEnteredScene when the controller wakes;
    // PerformOpenScene calls it after the enter transition.
    node->SetActiveTransaction(TransactionVariant::In);
    // The dialog case comes first, so a child dialog goes above all listed nodes and not below its
    // parent as a child scene does.
    if (sceneParams.IsDialog())
        node->SetLevel(GetDialogSceneLevel());
    else if (child)
        node->SetLevel(GetChildSceneLevel(root));
    else
        node->SetLevel(GetRootSceneLevel());
    return node;
}

// Takes the request by value, because the coroutine can outlive the argument of OpenScene.
Task<> SceneManager::PerformOpenScene(OpenSceneParams sceneParams) {
    // Has to stay ahead of the OpeningGuard: CanOpenScene refuses a name listed as opening, even
    // when this very call listed it.
    if (!CanOpenScene(sceneParams)) {
        KVLog::LogError("Be sure that open scene params are valid and scene available to open!");
        co_return;
    }
    co_await Platform::Async::SwitchToMainThread();
    // Until its node is registered, the scene counts as open, so a second request for it
    // made meanwhile (while an asset cleanup holds this one) cannot load it twice.
    OpeningGuard opening(*this, sceneParams.Endpoint());
    auto parent = sceneParams.Parent();
    const bool child = parent != nullptr;
    auto reference = child ? RegisterContollerIfNotExists(*parent) : GetRootNode();

    std::optional<Task<NodeList>> exits;
    // A dialog replaces nothing. A child scene replaces its parent's non-dialog descendants with
    // all that lies below them; a root scene replaces the reference and its whole tree.
    if (!sceneParams.IsDialog() && reference) {
        MatchCondition condition;
        if (child)
            condition = [](const SceneNode& node) { return !node.IsDialog(); };
        exits = PrepareToUnloadNode(reference, !child, condition, sceneParams.Endpoint());
    }

    // Only the task is kept: holding the source here would leave this open waiting for ever
    // on a cleanup that the end of the run cuts short.
    if (auto pending = [this]() -> Task<> {
            std::lock_guard lock(_assetsLocker);
            return _unloadAssetsTask ? _unloadAssetsTask->Task() : Task<>();
        }();
        pending.IsValid())
        co_await pending;

    co_await Platform::Async::SwitchToMainThread();
    auto operation = LoadSceneAsync(sceneParams.Endpoint(), Platform::LoadSceneMode::Additive);
    // Held back so that the new scene does not appear while the old ones still play their exits;
    // it is allowed again once those have ended.
    operation->SetAllowSceneActivation(false);
    auto node = CreateSceneNode(sceneParams, reference);
    // The node must be listed before the guard lets the name go; the other way round, a second
    // request in between would find the name free.
    AddHierarchyNode(node);
    opening.Release();
    if (child)
        NotifyChildHierarchyChanged(reference);

    NodeList replaced;
    if (exits)
        replaced = co_await *exits;

    operation->SetAllowSceneActivation(true);
    auto loaded = co_await WaitForOperation(std::move(operation));
    // The replaced scenes have played their exits but are still loaded, so FailOpen gets them to
    // unload.
    if (loaded.failed) {
        KVLog::LogError("Scene [" + sceneParams.Endpoint() + "] failed to open: " + loaded.error);
        co_await FailOpen(node, parent, replaced);
        co_return;
    }
    if (!node->HasId())
        node->SetId(loaded.scene);

    std::optional<Task<>> unloading;
    // The old scenes go only after the new one has loaded; the task is awaited further down, on
    // the failed path as well.
    if (!replaced.empty() && !sceneParams.IsDialog())
        unloading = PerformUnloadNode(replaced);

    std::shared_ptr<SceneController> controller;
    // C++ allows no co_await inside a catch block, so the handler just notes the failure and the
    // unwinding follows after it.
    bool failed = false;
    try {
        controller = GetSceneController(node->Id());
        if (auto* transitions = TransitionsOf(controller.get())) {
            const std::string fromScene = reference ? reference->Endpoint() : std::string();
            auto enter = transitions->SceneIn(fromScene);
            co_await WaitForTransition(std::move(enter));
        }
    } catch (const Platform::OperationCanceledException&) {
        throw;  // the run ended: nothing is left to unwind
    } catch (const std::exception& e) {
        KVLog::LogError("Scene [" + sceneParams.Endpoint() + "] failed to open: " + e.what());
        failed = true;
    }
    if (failed) {
        if (unloading)
            co_await *unloading;
        // The task above has already dealt with the replaced scenes, so none are passed on.
        co_await FailOpen(node, parent, {});
        co_return;
    }

    if (unloading) {
        co_await *unloading;
        co_await CleanUpResources();
    }
    if (node->IsFullscreenDialog())
        OnFullScreenDialogTransition(true);
    // Cleared before the hook, as CanCloseScene refuses a node with a running transaction and the
    // hook may want to close its own scene.
    node->SetActiveTransaction(TransactionVariant::None);
    if (controller->IsAlive())
        Guarded("OnEnteredScene", [&] { controller->OnEnteredScene(); });
}

Task<> SceneManager::FailOpen(std::shared_ptr<SceneNode> node, std::shared_ptr<SceneController> parent,
                              NodeList replaced) {
    // The replaced scenes have already left; they go as the request meant them to.
    if (!replaced.empty())
        co_await PerformUnloadNode(replaced);
    node->SetActiveTransaction(TransactionVariant::Out);
    node->SetState(SceneState::Unloading);
    if (node->HasId() && !node->IsSceneGone())
        co_await UnloadSceneTask(node->Id());
    // Removed before the parent is told, so the parent's list of children no longer has this node
    // and its hook finds the name free again.
    RemoveHierarchyNode(node);
    auto parentNode = node->ParentNode();
    if (!parentNode || !parent || !parent->IsAlive())
        co_return;
    NotifyChildHierarchyChanged(parentNode);
    if (node->IsDialog()) {
        auto dialog = node->Controller();
        Guarded("OnDialogResult", [&] { parent->OnDialogResult(dialog); });
    }
}

// ---- leaving ----

Task<NodeList> SceneManager::PrepareToUnloadNode(std::shared_ptr<SceneNode> scene, bool includeRoot,
                                                 MatchCondition condition, std::string toEndpoint) {
    // Example: a child scene opens under P, which has child scene A and dialog D, and A has dialog
    // E. The condition keeps A alone; the loop then adds E, which lies below A, while D stays
    // open. The result is A, E, with E started before A.
    NodeList kept;
    for (auto& node : GetNodeTree(scene, includeRoot))
        if (!condition || condition(*node))
            kept.push_back(node);
    NodeList result = kept;
    std::vector<Task<>> started;
    NodeList startedNodes;
    for (auto& node : kept) {
        for (auto& below : GetNodeTree(node, false)) {
            if (Contains(result, below))
                continue;
            result.push_back(below);
            startedNodes.push_back(below);
            started.push_back(StartUnloadNode(below, toEndpoint));
        }
        if (Contains(startedNodes, node))
            continue;
        startedNodes.push_back(node);
        started.push_back(StartUnloadNode(node, toEndpoint));
    }
    co_await Platform::Async::WhenAll(started);
    co_return result;
}

Task<> SceneManager::StartUnloadNode(std::shared_ptr<SceneNode> node, std::string toEndpoint) {
    // State and transaction change before the hook, so a hook that asks to close the scene again
    // is refused by CanCloseScene.
    node->SetState(SceneState::Unloading);
    node->SetActiveTransaction(TransactionVariant::Out);
    auto controller = node->Controller();
    if (controller && controller->IsAlive())
        Guarded("OnExitScene", [&] { controller->ExitScene(); });
    // The other canvases are turned on before the exit transition, so they are enabled while the
    // dialog leaves.
    if (node->IsFullscreenDialog())
        OnFullScreenDialogTransition(false);
    if (controller && controller->IsAlive()) {
        if (auto* transitions = TransitionsOf(controller.get())) {
            // Stays null when SceneOut throws, and the wait then ends at once.
            std::shared_ptr<Async::TransitionInstruction> exit;
            Guarded("SceneOut", [&] { exit = transitions->SceneOut(toEndpoint); });
            co_await TransitionOut(exit);
        }
    }
    co_await Platform::Async::NextFrame();
    if (controller && controller->IsAlive())
        if (auto* canvas = controller->SceneRenderer())
            canvas->SetEnabled(false);
}

Task<> SceneManager::TransitionOut(std::shared_ptr<Async::TransitionInstruction> outTransition) {
    co_await WaitForTransition(std::move(outTransition));
}

Task<> SceneManager::WaitForTransition(std::shared_ptr<Async::TransitionInstruction> transition) {
    if (!transition || transition->IsCompleted())
        co_return;
    // The wait is a source that only the instruction's completion handler holds, and this frame
    // keeps neither: when whatever drives the transition (an animation in a scene the end of the
    // run destroys) drops it unfinished, the source goes with it and cancels the wait instead of
    // leaving this frame, and the open or close awaiting it, for ever.
    Platform::Async::Task<> ended;
    {
        Platform::Async::TaskCompletionSource<> source;
        ended = source.Task();
        // The handler needs its own connection, which exists only after OnCompleted returns, so
        // both sides share this holder and the assignment fills it in.
        auto connection = std::make_shared<Platform::Connection>();
        *connection = transition->OnCompleted([source = std::move(source), connection](Async::TransitionInstruction&) {
            connection->Disconnect();
            source.TrySetResult();
        });
    }
    // The frame gives up its own pointer below; this entry keeps the transition alive until the
    // wait ends or Reset drops it.
    InFlight keep(*this, transition);
    // Comes after the handler is connected: a transition that completes inside this call would
    // otherwise go unnoticed and the wait would not end.
    transition->AllowRun();
    transition.reset();
    co_await ended;
}

Task<> SceneManager::UnloadSceneTask(Platform::Scene scene) {
    co_await Platform::Async::SwitchToMainThread();
    if (!scene.IsValid() || !scene.IsLoaded())
        co_return;
    // A failed unload is logged and not thrown, so PerformUnloadNode still removes the node.
    auto unloaded = co_await WaitForOperation(UnloadSceneAsync(scene));
    if (unloaded.failed)
        KVLog::LogWarning("Scene [" + unloaded.scene.Name() + "] unload: " + unloaded.error);
}

Task<> SceneManager::PerformUnloadNode(NodeList nodesToUnload) {
    std::vector<Task<>> unloads;
    for (auto& node : nodesToUnload)
        if (node->HasId())
            unloads.push_back(UnloadSceneTask(node->Id()));
    // Nodes are removed only after the unloads have ended; until then their names count as open
    // and CanOpenScene refuses them. A node without an id has no scene to unload, yet it leaves
    // the list too.
    co_await Platform::Async::WhenAll(unloads);
    for (auto& node : nodesToUnload)
        RemoveHierarchyNode(node);
}

Task<> SceneManager::CleanUpResources() {
    // One unsettled node skips the clean-up altogether; it is not put off, and a later close or
    // replacing open asks again.
    for (auto& node : GetHierarchyTree())
        if (!node->IsSettled())
            co_return;
    Platform::Async::TaskCompletionSource<> job;
    bool owner = false;
    {
        // The first caller creates the shared source and becomes its owner; others that come while
        // it is set wait for the same clean-up. The lock ends before the waits below, as a
        // suspended coroutine must not hold it.
        std::lock_guard lock(_assetsLocker);
        if (!_unloadAssetsTask) {
            _unloadAssetsTask = Platform::Async::TaskCompletionSource<>();
            owner = true;
        }
        job = *_unloadAssetsTask;
    }
    if (!owner) {
        // A waiter keeps only the task, so a cleanup cut short by the end of the run cancels it.
        auto finished = job.Task();
        job = {};
        co_await finished;
        co_return;
    }
    co_await Platform::Async::SwitchToMainThread();
    Platform::UI::Sprite::ReleaseUnused();
    ++_assetCleanupCount;
    co_await Platform::Async::NextFrame();
    job.SetResult();
    std::lock_guard lock(_assetsLocker);
    _unloadAssetsTask.reset();
}

bool SceneManager::CanCloseScene(SceneController& scene) {
    auto node = RegisterContollerIfNotExists(scene);
    // The root scene cannot be closed, only replaced by opening another. For any other scene, one
    // unsettled or moving node in its tree refuses the whole close.
    if (node == GetRootNode())
        return false;
    for (auto& n : GetNodeTree(node, true))
        if (!n->IsSettled() || n->ActiveTransaction() != TransactionVariant::None)
            return false;
    return true;
}

void SceneManager::CloseScene(SceneController& scene) {
    if (!CanCloseScene(scene))
        return;
    PerformCloseScene(RegisterContollerIfNotExists(scene)).Forget();
}

Task<> SceneManager::PerformCloseScene(std::shared_ptr<SceneNode> node) {
    auto nodes = co_await PrepareToUnloadNode(node, true, nullptr, std::string());
    co_await PerformUnloadNode(nodes);
    co_await CleanUpResources();
    // Taken after the removal, so parents that were closed too are missing from it. When dialog B
    // under screen A closes together with its own child dialog C, the result of C goes to no one
    // and A receives that of B.
    auto registered = GetHierarchyTree();
    for (auto& closed : nodes) {
        auto parent = closed->ParentNode();
        if (!parent || !Contains(registered, parent) || parent->IsEmpty())
            continue;
        NotifyChildHierarchyChanged(parent);
        if (closed->IsDialog()) {
            auto parentController = parent->Controller();
            auto dialog = closed->Controller();
            if (parentController && parentController->IsAlive())
                Guarded("OnDialogResult", [&] { parentController->OnDialogResult(dialog); });
        }
    }
}

void SceneManager::OnFullScreenDialogTransition(bool visible) {
    for (auto& node : GetHierarchyTree()) {
        if (node->IsEmpty())
            continue;
        auto* canvas = node->Controller()->SceneRenderer();
        if (!canvas)
            continue;
        // With `visible` true only fullscreen dialogs stay on. With false all canvases are turned
        // on, including that of the leaving dialog, which StartUnloadNode turns off after its
        // exit.
        canvas->SetEnabled(node->IsFullscreenDialog() || !visible);
    }
}

Task<> SceneManager::WaitForNode(MatchCondition condition) {
    // Matched once: without a match the wait ends at once, and a node that comes to match later is
    // not waited for.
    auto node = FindNodeInHierarchy(condition);
    if (!node)
        co_return;
    co_await Platform::Async::SwitchToMainThread();
    while (!node->IsEmpty())
        co_await Platform::Async::NextFrame();
}

// ---- engine access ----

std::shared_ptr<Platform::SceneOperation> SceneManager::LoadSceneAsync(const std::string& sceneName,
                                                                       Platform::LoadSceneMode mode) {
    // The sequences above reach the scene loader through this function and the four below, not
    // directly.
    return Platform::SceneLoader::LoadSceneAsync(sceneName, mode);
}

std::shared_ptr<Platform::SceneOperation> SceneManager::UnloadSceneAsync(const Platform::Scene& scene) {
    return Platform::SceneLoader::UnloadSceneAsync(scene);
}

Platform::Scene SceneManager::GetSceneAt(int index) {
    return Platform::SceneLoader::GetSceneAt(index);
}

Platform::Scene SceneManager::GetSceneByName(const std::string& sceneName) {
    return Platform::SceneLoader::GetSceneByName(sceneName);
}

int SceneManager::GetLoadedScenesCount() {
    return Platform::SceneLoader::SceneCount();
}

Task<SceneManager::OperationOutcome> SceneManager::WaitForOperation(
    std::shared_ptr<Platform::SceneOperation> operation) {
    auto outcomeOf = [](const Platform::SceneOperation& op) {
        return OperationOutcome{op.Failed(), op.Error(), op.GetScene()};
    };
    // Failure comes back as a value, not as an exception, so a missing operation takes the same
    // path as one that failed.
    if (!operation)
        co_return OperationOutcome{true, "no operation", {}};
    // A finished operation may have raised Completed already, and connecting to it then could wait
    // for ever.
    if (operation->IsDone())
        co_return outcomeOf(*operation);
    Platform::Async::TaskCompletionSource<OperationOutcome> done;
    operation->Completed().Connect(
        [done, outcomeOf](Platform::SceneOperation& op) { done.SetResult(outcomeOf(op)); });
    auto finished = done.Task();
    // This copy of the source sits in the list that Reset empties; with the frame's own copy
    // cleared below, the list and the handler are what keep the wait open.
    InFlight keep(*this, std::make_shared<Platform::Async::TaskCompletionSource<OperationOutcome>>(done));
    // An operation dropped by the loader (a reset) cancels the wait instead of keeping it forever.
    done = {};
    operation.reset();
    co_return co_await finished;
}

}  // namespace Korvashane::Engine::Scenes
