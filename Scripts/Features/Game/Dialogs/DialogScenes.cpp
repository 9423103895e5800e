/*
 * Gathers the registration of the dialog scenes in one call that runs the static Register of each.
 */
#include "Scripts/Features/Game/Dialogs/DialogScenes.h"

#include "Scripts/Features/Game/Dialogs/AskDialogScene.h"
#include "Scripts/Features/Game/Dialogs/MessageDialogScene.h"
#include "Scripts/Features/Game/Dialogs/RateAppDialogScene.h"
#include "Scripts/Features/Game/Dialogs/ToastScene.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelDialogScene.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompleteDialogScene.h"
#include "Scripts/Features/Game/Rewards/ChestClaimDialogScene.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Scripts/Features/Game/Settings/SettingsDialogScene.h"
#include "Scripts/Features/Game/Shop/ShopScene.h"

namespace Korvashane::Tessaline::Features::Game {

// Nothing is built here: scenes such as MessageDialogScene only hand their Build function to the
// scene registry under their Endpoint. The order is free, as the names differ. A dialog added to
// this group needs its own line here.
void RegisterDialogScenes() {
    AskDialogScene::Register();
    MessageDialogScene::Register();
    RateAppDialogScene::Register();
    ToastScene::Register();
    GiftClaimDialogScene::Register();
    ChestClaimDialogScene::Register();
    LevelCompleteDialogScene::Register();
    ShopScene::Register();
    FortuneWheelDialogScene::Register();
    SettingsDialogScene::Register();
}

}  // namespace Korvashane::Tessaline::Features::Game
