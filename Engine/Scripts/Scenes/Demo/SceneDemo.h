#pragma once
// A demonstration of scene navigation: a screen with a button that opens a dialog, and the
// dialog with its enter transition (fade and grow) and exit transition (fade and shrink).
// Scripted, the screen opens the dialog by itself and the dialog closes itself, so a headless
// or screenshot run shows the whole round trip.
#include <string>

namespace Korvashane::Engine::Scenes::Demo {

enum class SceneDemoMode { Interactive, Scripted };

inline constexpr const char* SceneDemoScreenName = "SceneDemo";
inline constexpr const char* SceneDemoDialogName = "SceneDemoDialog";

// Registers both scenes with the platform's scene registry; the screen is opened like any
// first scene (SceneLoader::LoadScene(SceneDemoScreenName)).
void RegisterSceneDemo(SceneDemoMode mode = SceneDemoMode::Interactive);

}  // namespace Korvashane::Engine::Scenes::Demo
