/*
 * Splits the settings dialog in two: the presenter receives lifecycle events and clicks, and
 * answers by setting switches, opening the shop, showing a toast or closing the view.
 */
#pragma once
#include <string>

#include "Scripts/Features/Game/Shop/ShopPage.h"

namespace Korvashane::Tessaline::Features::Game {

class ISettingsView {
public:
    virtual ~ISettingsView() = default;
    virtual void SetVibrationEnabled(bool vibrationEnabled) = 0;
    virtual void SetSoundsEnabled(bool soundsEnabled) = 0;
    virtual void OpenShop(ShopPage startPage) = 0;
    virtual void ShowToast(const std::string& message) = 0;
    virtual void Close() = 0;
};

class ISettingsPresenter {
public:
    virtual ~ISettingsPresenter() = default;
    // Takes a raw pointer, so DetachView has to be called before the view is destroyed.
    virtual void AttachView(ISettingsView* settingsView) = 0;
    virtual void DetachView() = 0;
    virtual void OnCreateView() = 0;
    virtual void OnVibrationButtonClick() = 0;
    virtual void OnSoundsButtonClick() = 0;
    virtual void OnBottleButtonClick() = 0;
    virtual void OnBackgroundButtonClick() = 0;
    virtual void OnCloseButtonClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
