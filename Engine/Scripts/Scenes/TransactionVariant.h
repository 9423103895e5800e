#pragma once

namespace Korvashane::Engine::Scenes {

// The transition a scene is in: being opened (In) or leaving (Out).
enum class TransactionVariant { None = 0, In = 1, Out = 2 };

}  // namespace Korvashane::Engine::Scenes
