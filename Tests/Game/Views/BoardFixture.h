#pragma once
// The development board scene on the fake clock, with a fresh preference store, the real
// palette, templates and water pool, and helpers to tap bottles and build pour results.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scripts/KvApplication.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/Screen.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/UI/SyntheticInput.h"
#include "Scripts/Features/Game/Dev/DevBoardApplication.h"
#include "Scripts/Features/Game/Dev/DevBoardController.h"
#include "Scripts/Features/Game/Dev/DevBoardScene.h"
#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Model/PourWaterResult.h"
#include "Scripts/Features/Game/Views/GameBoardView.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace BoardTests {

using namespace Korvashane::Tessaline::Features::Game;

struct Layer {
    std::int32_t color;
    std::int32_t volume;
    bool hidden = false;
};

// A bottle with layers bottom first; layer ids are id * 10 + k.
inline Bottle MakeBottle(std::int32_t id, std::vector<Layer> layers, std::int32_t volume = 4,
                         std::int32_t maxVolume = 4) {
    std::vector<Water> content;
    std::int32_t k = 0;
    for (const auto& l : layers)
        content.emplace_back(id * 10 + k++, l.color, l.volume, l.hidden);
    return Bottle(id, volume, maxVolume, std::move(content));
}

inline PourWaterResult MakePour(Bottle from, Bottle to, std::int32_t pourIn, std::int32_t pourOut,
                                std::int32_t volume) {
    return PourWaterResult(std::move(from), std::move(to), pourIn, pourOut, volume, false, std::nullopt);
}

class BoardFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Storage::DataFolder::SetPath(_data.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        Platform::Screen::SetSize(1080, 1920);
        Platform::Haptics::Haptics::ClearRecorded();
        if (!Korvashane::Engine::KvApplication::Instance())
            Korvashane::Engine::KvApplication::Initialize<DevBoardApplication>();
        DevBoardScene::Register();
        Platform::SceneLoader::LoadScene(DevBoardScene::SceneName);
        Frame();
        controller = DevBoardScene::Controller();
        ASSERT_NE(controller, nullptr);
        board = &controller->Board();
    }

    void TearDown() override {
        controller.reset();
        FrameFixture::TearDown();
    }

    // Taps the centre of a bottle's rectangle on the screen.
    void TapBottle(std::int32_t id) {
        auto view = board->FindBottleView(id);
        ASSERT_NE(view, nullptr) << "no view of bottle " << id;
        auto rect = view->GetRectTransform().WorldRect();
        Platform::UI::SyntheticInput::Tap(rect.Center());
    }

    // Shows exactly these bottles, without the placeholder.
    void ShowBottles(const std::vector<Bottle>& bottles, bool placeholder = false) {
        board->SetActiveAddBottleHint(placeholder);
        board->SetBottles(bottles);
        Frame();
    }

    std::shared_ptr<BottleView> View(std::int32_t id) const { return board->FindBottleView(id); }

    // Runs frames until the board has no pour animation (at most `limit` seconds).
    double RunUntilIdle(double limit = 5) {
        double t = 0;
        while (board->IsPlayingPourWaterAnimation() && t < limit) {
            Frame();
            t += 1.0 / 60;
        }
        return t;
    }

    void RunFor(double seconds) {
        const int frames = static_cast<int>(std::ceil(seconds * 60));
        Frames(frames);
    }

    std::shared_ptr<DevBoardController> controller;
    GameBoardView* board = nullptr;

private:
    TestSupport::TempDir _data;
};

}  // namespace BoardTests
