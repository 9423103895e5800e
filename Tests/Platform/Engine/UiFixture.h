#pragma once
// A screen of 1000 x 1000 pixels on the fake clock, with helpers to place UI rectangles.
#include <memory>
#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Tests/Support/FrameFixture.h"

namespace EngineTests {

class UiFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Screen::SetSize(1000, 1000);
    }

    std::shared_ptr<Platform::GameObject> MakeCanvas(const std::string& name, int sortingOrder) {
        auto o = Platform::GameObject::Create(name);
        o->AddComponent<Platform::UI::Canvas>()->SetSortingOrder(sortingOrder);
        return o;
    }

    // A rectangle centred at `centre` (screen pixels) of the given size, with an image.
    std::shared_ptr<Platform::GameObject> MakeBox(const std::string& name, Platform::GameObject* parent,
                                                  Platform::Vector2 centre, Platform::Vector2 size) {
        auto o = Platform::GameObject::Create(name, parent);
        auto& rt = o->GetRectTransform();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta(size);
        rt.SetPosition({centre.x, centre.y, 0});
        o->AddComponent<Platform::UI::Image>();
        return o;
    }
};

}  // namespace EngineTests
