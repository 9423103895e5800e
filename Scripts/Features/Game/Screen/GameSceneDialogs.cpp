// What the game screen opens: its dialogs, and the registration of the scenes it needs.
#include "Scripts/Features/Game/Screen/GameScene.h"

#include "Platform/Core/SceneRegistry.h"
#include "Scripts/Features/Game/DailyChallengeDialogScene.h"
#include "Scripts/Features/Game/Dialogs/AskDialogScene.h"
#include "Scripts/Features/Game/Dialogs/MessageDialogScene.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelDialogScene.h"
#include "Scripts/Features/Game/Screen/LightbulbHintDialogScene.h"
#include "Scripts/Features/Game/Settings/SettingsDialogScene.h"
#include "Scripts/Features/Game/Shop/ShopScene.h"
#include "Scripts/Features/Game/StoreReview/StoreReviewScene.h"

namespace Korvashane::Tessaline::Features::Game {

void GameScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &GameScene::Build);
    LightbulbHintDialogScene::Register();
}

// --- what the presenter opens ---

void GameScene::OpenShop() { ShopScene::OpenScene(ShopPage::Bottle); }

void GameScene::OpenAskDialog() { AskDialogScene::OpenScene(); }

// Passes the scene itself as the opener, as the fortune wheel and the lightbulb hint do; the shop,
// ask, daily-challenge and settings dialogs open without a reference to it.
void GameScene::OpenMessageDialog(const MessageViewModel& viewModel) { MessageDialogScene::OpenScene(this, viewModel); }

void GameScene::OpenDailyChallengeDialog(std::function<void()> onOpen) {
    // Calling an empty std::function throws, so an empty one is not posted. The delay counts from
    // this request, not from any signal that the dialog has appeared.
    if (onOpen)
        PostDelay(std::move(onOpen), 1.0f);
    DailyChallengeDialogScene::OpenScene();
}

void GameScene::OpenSettings() { SettingsDialogScene::OpenScene(); }

void GameScene::OpenStoreReview() {
    // The lambda captures nothing, so it uses no data of this scene when it runs.
    PostDelay([] { StoreReviewScene::OpenScene(); }, 0.3f);
}

void GameScene::OpenFortuneWheel() { FortuneWheelDialogScene::OpenScene(this); }

void GameScene::OpenLightbulbHint(const std::optional<LightbulbHint>& hint) {
    // An empty hint is passed on too: the dialog opens in both cases and its view model carries
    // the absence.
    LightbulbHintDialogScene::OpenScene(this, LightbulbHintViewModel(hint));
}

}  // namespace Korvashane::Tessaline::Features::Game
