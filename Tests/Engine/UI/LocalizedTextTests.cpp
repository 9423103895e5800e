/*
 * Shows how a label component writes localized text into a separate Text component and follows
 * language changes. MakeLabel puts the Text on a parent object and the LocalizedText on its child,
 * so a test can destroy the label and still read what was shown. The extension functions, which
 * write a text or format a date once without a component, are checked against the same two tables.
 */
#include <chrono>

#include "Engine/Scripts/Localizations/LocalizationsTextExtentions.h"
#include "Engine/Scripts/Localizations/LocalizedText.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Loop.h"
#include "Tests/Engine/UI/LocalizationFixture.h"

namespace Korvashane::Engine::Localizations::Tests {
namespace {

using Platform::GameObject;

class LocalizedTextTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        Platform::Loop::Reset();
        // Written before any label exists, because the first use of the localization system reads
        // the tables.
        WriteStore(TwoTables());
    }
    void TearDown() override {
        Platform::Loop::Reset();
        LocalizationFixture::TearDown();
    }
    // A label as a layout makes it: settings first, then the component comes alive.
    std::shared_ptr<LocalizedText> MakeLabel(int stringId, TextMode mode = TextMode::Default,
                                             const std::string& prefix = "") {
        object = GameObject::Create("Label");
        text = object->AddComponent<Platform::UI::Text>();
        text->SetText("placeholder");
        auto holder = GameObject::Create("Localized", object.get());
        // While the holder is inactive the component does not start, so the target, id, mode and
        // prefix are all in place when activation writes the first text over the placeholder.
        holder->SetActive(false);
        auto label = holder->AddComponent<LocalizedText>();
        label->SetTarget(text);
        label->SetStringId(static_cast<StringId>(stringId));
        label->SetMode(mode);
        label->SetPrefix(prefix);
        holder->SetActive(true);
        return label;
    }

    std::shared_ptr<GameObject> object;
    std::shared_ptr<Platform::UI::Text> text;
};

// The prefix is joined on before the case changes: "x" and "coins" give "xcoins" and then
// "XCOINS". The other order would show "xCOINS".
TEST_F(LocalizedTextTest, PrefixAndUpperCaseFormTheShownText) {
    MakeLabel(1, TextMode::UpperCase, "x");
    EXPECT_EQ(text->GetText(), "XCOINS");
}

TEST_F(LocalizedTextTest, LanguageChangesRefreshUntilAPlainTextIsSet) {
    auto label = MakeLabel(1);
    EXPECT_EQ(text->GetText(), "coins");
    LocalizationSystem::Instance()->SetLocalization(SystemLanguage::German);
    EXPECT_EQ(text->GetText(), "Münzen");
    // A plain string cuts the label loose from its id, so the switch to English leaves it alone.
    // Setting an id again shows that id's text at once.
    label->SetLocalizedText(std::string("plain"));
    LocalizationSystem::Instance()->SetLocalization(SystemLanguage::English);
    EXPECT_EQ(text->GetText(), "plain");
    label->SetLocalizedText(static_cast<StringId>(1));
    EXPECT_EQ(text->GetText(), "coins");
}

// The two ways of writing differ when the text is missing: the component leaves "level" standing,
// while the extension function empties the target. With a formatter, the found text passes through
// it before it is shown.
TEST_F(LocalizedTextTest, MissingStringKeepsTheShownText) {
    auto label = MakeLabel(2);
    EXPECT_EQ(text->GetText(), "level");
    LocalizationSystem::Instance()->SetLocalization(SystemLanguage::German);
    EXPECT_EQ(text->GetText(), "level") << "German has no such string";
    Platform::UI::Text other;
    other.SetText("old");
    LocalizationsTextExtentions::SetLocalizedText(other, static_cast<StringId>(2));
    EXPECT_EQ(other.GetText(), "");
    LocalizationsTextExtentions::SetLocalizedText(other, static_cast<StringId>(1),
                                                  [](const std::string& s) { return "[" + s + "]"; });
    EXPECT_EQ(other.GetText(), "[Münzen]");
}

TEST_F(LocalizedTextTest, DestroyedLabelNoLongerFollowsTheLanguage) {
    MakeLabel(1);
    // Child 0 is the "Localized" holder made by MakeLabel; the Text on the parent survives. The
    // loop step lets the destruction take effect before the language changes.
    object->Child(0)->Destroy();
    Platform::Loop::Step(1.0 / 60);
    LocalizationSystem::Instance()->SetLocalization(SystemLanguage::German);
    EXPECT_EQ(text->GetText(), "coins");
}

TEST_F(LocalizedTextTest, DatesFollowTheActiveTablesPattern) {
    using namespace std::chrono;
    const auto date = sys_days{2024y / March / 5};
    EXPECT_EQ(LocalizationsTextExtentions::ToLocalizedFormat(date), "05.03.2024") << "no pattern: dd.MM.yyyy";
    // The German table carries the pattern yyyy-MM-dd, so the same day is now written year first.
    LocalizationSystem::Instance()->SetLocalization(SystemLanguage::German);
    EXPECT_EQ(LocalizationsTextExtentions::ToLocalizedFormat(date), "2024-03-05");
}

}  // namespace
}  // namespace Korvashane::Engine::Localizations::Tests
