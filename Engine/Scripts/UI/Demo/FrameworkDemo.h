#pragma once
// The framework's part of the demonstration scene: a recycled list of 10,000 rows above an
// album of three pages with its page buttons and indicator. Built into `parent`, which it
// fills; `parent` lies under a canvas.
#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine::UI::Demo {

inline constexpr int DemoRowsCount = 10000;
inline constexpr int DemoPagesCount = 3;

void BuildFrameworkDemo(Platform::GameObject& parent);

}  // namespace Korvashane::Engine::UI::Demo
