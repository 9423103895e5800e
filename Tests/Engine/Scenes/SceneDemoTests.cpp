/*
 * Plays the demo from its first screen to the closed dialog, once by its own script and once by a
 * tap and the back key. The tests look objects up by path and read the status label and the
 * window's alpha, so renaming an object in the demo breaks them. Frames of 0.05 seconds carry the
 * transitions forward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Scripts/Scenes/Demo/SceneDemo.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/Core/Screen.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/SyntheticInput.h"
#include "Platform/UI/Text.h"
#include "Tests/Support/FrameFixture.h"

using namespace Korvashane::Engine::Scenes::Demo;

namespace {

class SceneDemoTests : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::SceneRegistry::Clear();
        Platform::Screen::SetSize(540, 960);
    }
    void TearDown() override {
        Platform::SceneRegistry::Clear();
        FrameFixture::TearDown();
    }
    static bool DialogLoaded() {
        return Platform::SceneLoader::GetSceneByName(SceneDemoDialogName).IsValid();
    }
    static std::string Status() {
        auto label = Platform::GameObject::Find("SceneDemo/Status/Label");
        return label ? label->GetComponent<Platform::UI::Text>()->GetText() : std::string();
    }
    static float WindowAlpha() {
        auto window = Platform::GameObject::Find("SceneDemoDialog/Window");
        // A missing window gives -1, which cannot be mistaken for a window faded out to 0.
        return window ? window->GetComponent<Platform::UI::CanvasGroup>()->Alpha() : -1;
    }
};

TEST_F(SceneDemoTests, TheScriptedDemoOpensAndClosesItsDialogWithBothTransitions) {
    RegisterSceneDemo(SceneDemoMode::Scripted);
    Platform::SceneLoader::LoadScene(SceneDemoScreenName);
    bool opened = false;
    float highest = 0;
    // The dialog is not loaded both before it opens and after it closes, so opened remembers that
    // it was seen. The loop ends once it has come and gone, or after 80 frames of 0.05, which is 4
    // seconds.
    for (int i = 0; i < 80 && !(opened && !DialogLoaded()); ++i) {
        Frame(0.05);
        opened = opened || DialogLoaded();
        if (DialogLoaded())
            highest = std::max(highest, WindowAlpha());
    }
    Frames(3, 0.05);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(DialogLoaded());
    EXPECT_FLOAT_EQ(highest, 1.0f) << "the enter transition faded the dialog in";
    EXPECT_EQ(Status(), "The dialog closed: ok");
}

TEST_F(SceneDemoTests, TheDialogOpensOnATapAndAnswersTheBackKey) {
    RegisterSceneDemo(SceneDemoMode::Interactive);
    Platform::SceneLoader::LoadScene(SceneDemoScreenName);
    Frames(2);
    ASSERT_TRUE(Platform::UI::SyntheticInput::Tap("SceneDemo/OpenButton"));
    // Forty frames of 0.05 give the enter transition 2 seconds, so the alpha is read after the
    // fade and the key arrives at a settled dialog.
    Frames(40, 0.05);
    ASSERT_TRUE(DialogLoaded());
    EXPECT_FLOAT_EQ(WindowAlpha(), 1.0f);
    Platform::UI::SyntheticInput::PressKey(Platform::KeyCode::Escape);
    Frames(40, 0.05);
    EXPECT_FALSE(DialogLoaded());
    EXPECT_EQ(Status(), "The dialog closed: back");
}

}  // namespace
