#pragma once
// The daily-challenge dialog's screen layout: the window with its album, month pages, day
// cells and buttons, drawn with the sprites under Sprites/DailyChallenges.
#include "Platform/Core/Color.h"

namespace Korvashane::Tessaline::Features::Game::DailyChallengeDialogLayout {

inline constexpr const char* Sprites = "Sprites/DailyChallenges/";
inline constexpr const char* ContentEnterAnimationAsset = "Sprites/DailyChallenges/ContentEnterAnimation";

// The colours the cells and buttons are drawn in.
namespace Colors {
inline constexpr Platform::Color Cell{0.93f, 0.92f, 0.98f, 1};
// The tint of a cell whose day has not begun.
inline constexpr Platform::Color CellInactiveTint{0.88f, 0.88f, 0.90f, 1};
inline constexpr Platform::Color TextActive{0.24f, 0.20f, 0.36f, 1};
inline constexpr Platform::Color TextInactive{0.72f, 0.71f, 0.78f, 1};
inline constexpr Platform::Color TextSelected{1, 1, 1, 1};
inline constexpr Platform::Color Disc{0.25f, 0.60f, 0.95f, 1};
inline constexpr Platform::Color Star{1.0f, 0.77f, 0.0f, 1};
inline constexpr Platform::Color RingFill{0.98f, 0.45f, 0.10f, 1};
inline constexpr Platform::Color RingFillSelected{1, 1, 1, 1};
inline constexpr Platform::Color RingTrack{0.82f, 0.80f, 0.90f, 1};
inline constexpr Platform::Color CupDisabled{0.40f, 0.40f, 0.46f, 0.45f};
inline constexpr Platform::Color Play{0.33f, 0.76f, 0.42f, 1};
inline constexpr Platform::Color Turn{0.45f, 0.38f, 0.85f, 1};
inline constexpr Platform::Color Close{0.90f, 0.33f, 0.36f, 1};
}  // namespace Colors

// Builds the dialog's objects; its root is named after the scene.
void Build();

}  // namespace Korvashane::Tessaline::Features::Game::DailyChallengeDialogLayout
