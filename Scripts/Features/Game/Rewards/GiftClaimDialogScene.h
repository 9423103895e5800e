/*
 * Pairs a typed argument bundle with a scene that reads the gift back from it. The static part
 * opens, registers and builds the dialog, and the instance part fills in the widgets and plays the
 * coin animation. The two meet in the arguments and in Parts, which Build fills and the controller
 * uses later.
 */
#pragma once
// Shows one reward that has already been written to the player data store: coins flying into
// the balance, or the new bottle or background with its preview.
#include <functional>
#include <memory>

#include "Engine/Scripts/ArgsBundle.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/Rewards/TakeGiftResult.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"
#include "Scripts/Features/Game/Views/View.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class GiftClaimDialogScene : public TessalineSceneController {
public:
    static constexpr const char* Endpoint = "GiftClaimDialog";
    // Used both to store the flag and to read it in OnCreateScene, so the two sides cannot drift
    // apart.
    static constexpr const char* IsBalanceViewInUpperPositionKeyName = "IsBalanceViewInUpperPositionKeyName";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    class OpenSceneArgs : public Korvashane::Engine::ArgsBundle {
    public:
        OpenSceneArgs(const TakeGiftResult& takeGiftResult, bool isBalanceViewInUpperPosition) {
            Set("", takeGiftResult);
            Set(IsBalanceViewInUpperPositionKeyName, isBalanceViewInUpperPosition);
        }
        // Falls back to a default gift when the bundle holds none, as the flag below falls back to
        // false.
        TakeGiftResult Gift() const { return Get<TakeGiftResult>("", TakeGiftResult()); }
        bool IsBalanceViewInUpperPosition() const { return Get<bool>(IsBalanceViewInUpperPositionKeyName, false); }

        // May be empty. It is kept outside the bundle's entries, so reading it takes a cast to
        // this class.
        std::function<void()> OnClaimListener;
    };

    // Without a parent: the reward stays on screen even when its opener is leaving.
    static bool OpenScene(const TakeGiftResult& takeGiftResult, bool isBalanceViewInUpperPosition,
                          std::function<void()> onClaimListener);
    static void Register();
    static void Build(Platform::Scene scene);

    // References to the built widgets. The scene tests most of them before use, so a layout may
    // leave some out.
    struct Parts {
        Platform::ObjectRef<Platform::UI::Image> giftImage;
        Platform::ObjectRef<Platform::UI::Text> balanceText, rewardText;
        Platform::ObjectRef<Platform::GameObject> balanceIcon, rewardCoinIcon, content, balanceView, upperAnchor,
            lowerAnchor;
        Platform::ObjectRef<ButtonView> continueButton;
        Platform::ObjectRef<View> animator;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

protected:
    void OnCreateScene() override;
    void OnEnteredScene() override;

private:
    // Reads the arguments afresh on each call; no copy of the gift is kept in the scene.
    TakeGiftResult Gift();
    void OnContinue();

    bool _isSetUp = false;
    Parts _parts;
    // Null until OnCreateScene creates it, and OnEnteredScene relies on it for coin gifts.
    std::shared_ptr<IUserDataGateway> _userDataGateway;
};

}  // namespace Korvashane::Tessaline::Features::Game
