#pragma once

namespace Platform {

// The keys the game reads; Escape is the back key.
enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow };

}  // namespace Platform
