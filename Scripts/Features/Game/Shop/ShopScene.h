/*
 * Acts as scene controller and as the presenter's view at once. The presenter decides what to show
 * and calls the IShopView overrides; the scene keeps only what it needs for drawing, such as the
 * ad time that its countdown compares with the clock. Build and SetParts supply the objects, and
 * OnCreateScene creates the presenter and the adapter that use them.
 */
#pragma once
// The shop: two pages of cards (bottles, backgrounds), the open-random purchase at a price that
// grows with every purchase of the page's kind, and 250 coins for a rewarded ad at most every 5
// minutes.
#include <chrono>
#include <memory>
#include <optional>

#include "Engine/Scripts/ArgsBundle.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/Routines/Routine.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/Rewards/RewardedAdRequests.h"
#include "Scripts/Features/Game/Shop/IShopView.h"
#include "Scripts/Features/Game/Shop/ShopCardsAdapter.h"
#include "Scripts/Features/Game/Shop/ShopPresenter.h"
#include "Scripts/Features/Game/Views/View.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"
#include "Scripts/Features/Game/Widgets/SelectableButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class ShopScene : public TessalineSceneController, public IShopView {
public:
    static constexpr const char* Endpoint = "Shop";
    static constexpr const char* AdPlacement = "reward_shop_coins";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    class OpenSceneArgs : public Korvashane::Engine::ArgsBundle {
    public:
        // The key must stay the same as the one OnCreateScene reads the page with.
        explicit OpenSceneArgs(ShopPage startPage) { Set("", startPage); }
    };

    static bool OpenScene(ShopPage startPage);
    static void Register();
    static void Build(Platform::Scene scene);

    // References to the objects made by Build. The drawing methods check the parts they switch or
    // write to, so a scene with fewer parts still works.
    struct Parts {
        Platform::ObjectRef<Platform::UI::Text> balanceText, priceText, adRewardText, adTimerText;
        Platform::ObjectRef<Platform::GameObject> balanceIcon, openRandomIndicator, cardsContainer, content;
        Platform::ObjectRef<ButtonView> closeButton, openRandomButton;
        Platform::ObjectRef<SelectableButtonView> bottleTab, backgroundTab, adRewardButton;
        std::shared_ptr<ShopCardView> cardTemplate;
        Platform::ObjectRef<View> animator;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetBalance(std::int32_t balance) override;
    // Only stored; the text changes with the next RefreshAdRewardButton.
    void SetAdReward(std::int32_t reward) override { _adReward = reward; }
    void SetPurchasePrice(std::int32_t price) override;
    void SetActivePage(ShopPage shopPage) override;
    void SetActiveShopItem(const std::string& itemId, CatalogItemType itemType) override;
    void SetShopItems(const std::vector<ShopItem>& shopItems) override;
    void SetAdRewardAvailableFrom(std::chrono::sys_seconds availableDate) override;
    void ShowOpenRandomResult(const TakeGiftResult& takeGiftResult) override;
    void ShowCoinsAdReward() override;
    void ShowCoinsAnimation(std::int32_t startBalance, std::int32_t resultBalance) override;
    void SetOpenRandomAvailable(bool available) override;
    void OpenMessageDialog(const MessageViewModel& viewModel) override;
    void Close() override { CloseScene(); }

    // "04:59": whole minutes and seconds left, never below zero.
    static std::string FormatTimeLeft(std::chrono::seconds left);
    // Null until OnCreateScene, and afterwards too when there is no cards container.
    ShopCardsAdapter* CardsAdapter() const { return _cardsAdapter.get(); }

protected:
    void OnCreateScene() override;
    void OnExitScene() override;

private:
    void RefreshAdRewardButton();
    Platform::Routines::Routine RefreshEverySecond();

    Parts _parts;
    std::unique_ptr<ShopPresenter> _presenter;
    std::unique_ptr<ShopCardsAdapter> _cardsAdapter;
    std::int32_t _adReward = 0;
    std::chrono::sys_seconds _adRewardAvailableFrom{};
    // Empty until the first refresh, so that the first comparison always differs and the button
    // gets its starting look, whether the reward is available or not.
    std::optional<bool> _adRewardShownAvailable;
    // Declared last and therefore destroyed first, while the presenter that its callback uses
    // still exists.
    RewardedAdRequests _rewardedAdRequests;
};

}  // namespace Korvashane::Tessaline::Features::Game
