#pragma once
// Registers the builders of the game's dialog scenes that this folder and the economy screens
// own, under their scene names (AskDialog, MessageDialog, RateAppDialog, Toast, GiftClaimDialog,
// ChestClaimDialog, LevelCompleteDialog, Shop, FortuneWheelDialog, SettingsDialog). Calling it
// again replaces the builders with the same ones.
namespace Korvashane::Tessaline::Features::Game {

void RegisterDialogScenes();

}  // namespace Korvashane::Tessaline::Features::Game
