/*
 * Builds template objects, instantiates them and compares the copy with its source. The checks
 * cover local layout, component values, references into and out of the copied tree, and what
 * happens to a component type without a copy constructor.
 */
#include <gtest/gtest.h>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using namespace Platform;

// Copied by its copy constructor, which takes both references over as they are; label must
// afterwards be redirected to the copy's own text, while outside must stay.
class Cell : public Component {
public:
    Cell() = default;
    Cell(const Cell&) = default;
    ObjectRef<UI::Text> label;        // inside the template
    ObjectRef<GameObject> outside;    // elsewhere in the tree
    // Shared by all cells, so a test has to reset it before counting.
    static inline int awakes = 0;
    int value = 0;

protected:
    void Awake() override { ++awakes; }
};

// The deleted copy constructor makes this the component that Instantiate has to skip.
class Unique : public Component {
public:
    Unique() = default;
    Unique(const Unique&) = delete;
};

class InstantiateTest : public TestSupport::FrameFixture {};

TEST_F(InstantiateTest, TheCopyKeepsItsLocalLayoutUnderTheNewParentAndPointsAtItsOwnParts) {
    auto shelf = GameObject::Create("Shelf");
    shelf->GetTransform().SetLocalPosition({500, 500, 0});
    auto other = GameObject::Create("Other");
    other->GetTransform().SetLocalPosition({-300, 0, 0});
    // The offset and the scale of 2 would show up in the copy's layout if its world placement were
    // kept instead of its local values.
    other->GetTransform().SetLocalScale({2, 2, 1});

    Cell::awakes = 0;
    auto templ = GameObject::Create("Cell", shelf.get());
    auto& rt = templ->GetRectTransform();
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({120, 80});
    rt.SetAnchoredPosition({15, -25});
    rt.SetLocalEulerAngles({0, 0, 30});
    auto labelObject = GameObject::Create("Label", templ.get());
    auto label = labelObject->AddComponent<UI::Text>();
    label->SetText("template");
    auto hidden = GameObject::Create("Hidden", templ.get());
    hidden->SetActive(false);
    auto cell = templ->AddComponent<Cell>();
    cell->label = label;
    cell->outside = other;
    cell->value = 7;

    auto copy = GameObject::Instantiate(*templ, other.get());
    ASSERT_EQ(copy->Parent(), other.get());
    auto& crt = copy->GetRectTransform();
    EXPECT_EQ(crt.AnchoredPosition(), Vector2(15, -25));
    EXPECT_EQ(crt.SizeDelta(), Vector2(120, 80));
    EXPECT_NEAR(crt.LocalEulerAngles().z, 30, 1e-3);
    EXPECT_EQ(crt.LocalScale(), Vector3(1, 1, 1));

    auto copyCell = copy->GetComponent<Cell>();
    ASSERT_TRUE(copyCell);
    EXPECT_EQ(copyCell->value, 7);
    // One Awake came from adding the component to the template and one from the copy.
    EXPECT_EQ(Cell::awakes, 2) << "the copy awakes on its own";
    ASSERT_TRUE(copyCell->label.IsAlive());
    EXPECT_NE(copyCell->label.Get(), label.get()) << "a reference into the template points at the copy";
    // The label is also checked to hang under the copy, not merely to differ from the template's.
    EXPECT_EQ(copyCell->label->GetGameObject().Parent(), copy.get());
    EXPECT_EQ(copyCell->label->GetText(), "template");
    EXPECT_EQ(copyCell->outside.Get(), other.get()) << "a reference outside the template is kept";
    EXPECT_FALSE(copy->FindChild("Hidden")->ActiveSelf());

    copyCell->label->SetText("copy");
    EXPECT_EQ(label->GetText(), "template");
}

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsLeftOutWithAnError) {
    TestSupport::LogCapture log;
    auto templ = GameObject::Create("T");
    templ->AddComponent<Unique>();
    templ->AddComponent<UI::Image>();
    auto copy = GameObject::Instantiate(*templ);
    // Skipping one component must not end the copying: the Image added after it still arrives.
    EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
    EXPECT_NE(copy->GetComponent<UI::Image>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be copied"));
}

}  // namespace
