#pragma once
// What the window tests share: every scene the executable starts with, registered afresh
// for each test, and the window sizes the tests run at.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "Apps/AppScenes.h"
#include "Platform/Core/SceneRegistry.h"

namespace WindowTests {

inline void RegisterScenes() {
    Platform::SceneRegistry::Clear();
    Tessaline::App::RegisterAppScenes(Tessaline::App::SceneMode::Interactive);
}

// A window size for a test, and optionally the size the window is then dragged to.
struct WindowSize {
    int width, height;
    std::optional<std::pair<int, int>> resizeTo;
};

inline std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    const auto& s = info.param;
    return std::to_string(s.width) + "x" + std::to_string(s.height) +
           (s.resizeTo ? "ResizedTo" + std::to_string(s.resizeTo->first) + "x" + std::to_string(s.resizeTo->second)
                       : "");
}

}  // namespace WindowTests
