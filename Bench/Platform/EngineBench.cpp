// One frame of the engine over a busy screen: 500 images and 100 texts on a 1080 x 1920 canvas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/NullRenderer.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderDriver.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace {

using namespace Platform;
using namespace Platform::UI;

// Turns its object by one degree per frame, so the scene never comes fully to rest and each frame
// has changed transforms to handle.
class Spinner : public Component {
protected:
    void Update() override {
        auto& t = GetTransform();
        t.SetLocalEulerAngles({0, 0, t.LocalEulerAngles().z + 1});
    }
};

void BuildBusyScene() {
    Screen::SetSize(1080, 1920);
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto sprite = Sprite::Load("Demo/Circle");
    for (int i = 0; i < 500; ++i) {
        auto o = GameObject::Create("Image" + std::to_string(i), canvas.get());
        auto& rt = o->GetRectTransform();
        // Both anchors sit on one point, so the size delta is the size itself and the position is
        // an offset from that point.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta({60, 60});
        // A grid of 20 columns and 25 rows; i / 20 is integer division. Image 43 is in column 3,
        // row 2, at (190, 160). At 60 wide and 50 apart, neighbours overlap.
        rt.SetAnchoredPosition({40.0f + static_cast<float>(i % 20) * 50, 40.0f + static_cast<float>(i / 20) * 60});
        auto image = o->AddComponent<Image>();
        image->SetSprite(sprite);
        // The casts come before the divisions, which would otherwise give zero for the fractions.
        image->SetColor(Color(static_cast<float>(i % 7) / 7, 0.5f, 1 - static_cast<float>(i % 5) / 5));
        // Every tenth image spins, 50 of the 500.
        if (i % 10 == 0) o->AddComponent<Spinner>();
    }
    for (int i = 0; i < 100; ++i) {
        auto o = GameObject::Create("Text" + std::to_string(i), canvas.get());
        auto& rt = o->GetRectTransform();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta({300, 50});
        // Three columns, with rows only 9 apart for boxes 50 high, so the texts overlap heavily.
        // Text 50 is in column 2, row 16, at (880, 1456).
        rt.SetAnchoredPosition({200.0f + static_cast<float>(i % 3) * 340, 1600.0f - static_cast<float>(i / 3) * 9});
        auto text = o->AddComponent<Text>();
        text->SetText("<b>Level</b> " + std::to_string(i));
        text->SetFontSize(30);
    }
}

// The scene is built last, because a loop reset after it would clear the objects away.
void Prepare() {
    MainThread::BindToCurrentThread();
    Log::SetStderrEnabled(false);
    Time::UseManualClock();
    Loop::Reset();
    BuildBusyScene();
}

void BM_FrameWithOffscreenRender(benchmark::State& state) {
    Prepare();
    auto renderer = std::make_shared<Render::OffscreenRenderer>(1080, 1920);
    Render::RenderDriver::Use(renderer);
    // One untimed frame takes the first-use work out of the measurement.
    Loop::Step(1.0 / 60);
    // A still scene is drawn once; here every frame draws it whole.
    for (auto _ : state) {
        renderer->Invalidate();
        Loop::Step(1.0 / 60);
    }
    Render::RenderDriver::Use(nullptr);
    Loop::Reset();
}
BENCHMARK(BM_FrameWithOffscreenRender)->Unit(benchmark::kMillisecond);

// The same scene with the null renderer and no Invalidate, so the time is the engine's own frame
// work, without drawing pixels.
void BM_HeadlessFrame(benchmark::State& state) {
    Prepare();
    Render::RenderDriver::Use(std::make_shared<Render::NullRenderer>());
    Loop::Step(1.0 / 60);
    for (auto _ : state) Loop::Step(1.0 / 60);
    Render::RenderDriver::Use(nullptr);
    Loop::Reset();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
