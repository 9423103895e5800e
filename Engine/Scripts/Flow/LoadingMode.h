#pragma once

namespace Korvashane::Engine::Flow {

// Whether data comes from the local store only or from the cloud first.
enum class LoadingMode { Local = 0, Remote = 1 };

}  // namespace Korvashane::Engine::Flow
