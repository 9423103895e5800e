#pragma once
// A small scene of our own that shows what the engine draws: images, a text, a button that
// changes a colour, a scroll view, a mesh and particles.
#include <string>

namespace Tessaline::Demo {

inline constexpr const char* kDemoSceneName = "Demo";

// Registers the scene's builder (idempotent) and puts it in the build list.
void RegisterDemoScene();

// Colours the swatch cycles through, in order; the first is its colour at start.
const char* SwatchColorHex(int index);
int SwatchColorCount();

}  // namespace Tessaline::Demo
