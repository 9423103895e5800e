#pragma once
// Every scene the executable can start with. Build index 0, the launcher, is the first scene of
// a plain start: it creates the application object and opens build index 1, the game screen.
// `--scene NAME` starts another one by name (the development board among them).
#include <string>
#include <vector>

namespace Tessaline::App {

enum class SceneMode { Interactive, Scripted };

// Registers every scene; scripted mode makes the demonstrations play by themselves, so
// headless and screenshot runs show them whole.
void RegisterAppScenes(SceneMode mode);

// The names `--scene` accepts.
std::vector<std::string> StartableSceneNames();

inline constexpr const char* kFrameworkDemoSceneName = "FrameworkDemo";

}  // namespace Tessaline::App
