/*
 * The answers with which the rate dialog can be closed.
 */
#pragma once

namespace Korvashane::Tessaline::Features::Game {

enum class RateAppDialogResultVariant { Rate = 0, Later = 1 };

}  // namespace Korvashane::Tessaline::Features::Game
