#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Scripts/Environment/EnvironmentSystem.h"
#include "Platform/Storage/Resources.h"
#include "Platform/UI/Sprite.h"
#include "Tests/Engine/UI/TinyPng.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Korvashane::Engine::Environment::Tests {
namespace {

using Platform::LogLevel;

EnvironmentPropertyId Id(int value) { return static_cast<EnvironmentPropertyId>(value); }
StyleGroupId Group(int value) { return static_cast<StyleGroupId>(value); }

class EnvironmentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Storage::Resources::SetRoot(assets.Path());
        Platform::UI::Sprite::ClearCache();
        EnvironmentSystem::Destroy();
        UI::Tests::WriteTinyPng(assets.Path() / "Pictures/Star.png");
        WriteAsset("Sounds/Click.wav", "RIFF");
        WriteAsset("Environment/EnvironmentAsset.json", R"({
            "Booleans": [{"PropertyId": 1, "Value": true}],
            "Floats": [{"PropertyId": 2, "Value": 0.5}, {"PropertyId": 3, "Value": 2, "IncludeInEnvironment": false}],
            "Arrays": [{"PropertyId": 4, "Value": ["Demo/A", "Demo/B"]}],
            "AudioClips": [{"PropertyId": 15, "Value": "Sounds/Click"}, {"PropertyId": 16, "Value": "Sounds/None"}],
            "Sprites": [{"PropertyId": 13, "Value": "Pictures/Star"}, {"PropertyId": 14, "Value": "Pictures/None"}],
            "Colors": [{"PropertyId": 10, "Value": "#FF000080"}, {"PropertyId": 11, "Value": "not a colour"}],
            "Gradients": [{"PropertyId": 12, "Value": {"ColorKeys": [{"Time": 1, "Color": "#0000FF"},
                                                                       {"Time": 0, "Color": "#FF0000"}],
                                                         "AlphaKeys": [{"Time": 0, "Alpha": 0}, {"Time": 1, "Alpha": 1}]}}]})");
        WriteAsset("Environment/Styles/1/Dark.json", R"({"Target": {"GroupId": 1,
            "Floats": [{"PropertyId": 2, "Value": 0.25}], "Booleans": [{"PropertyId": 5, "Value": false}]}})");
        WriteAsset("Environment/Styles/2/Big.json", R"({"Target": {"GroupId": 2,
            "Floats": [{"PropertyId": 2, "Value": 4}]}})");
    }
    void TearDown() override {
        EnvironmentSystem::Destroy();
        Platform::Storage::Resources::SetRoot({});
        Platform::UI::Sprite::ClearCache();
    }
    void WriteAsset(const std::string& path, const std::string& text) {
        const auto file = assets.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    TestSupport::TempDir assets;
};

TEST_F(EnvironmentFixture, BaseValuesAreReadByKind) {
    auto system = EnvironmentSystem::Instance();
    EXPECT_TRUE(system->Initialized());
    EXPECT_TRUE(system->GetBoolean(Id(1)));
    EXPECT_FLOAT_EQ(system->GetFloat(Id(2)), 0.5f);
    EXPECT_FLOAT_EQ(system->GetFloat(Id(3)), 2.0f) << "every entry is taken, whatever its flag";
    EXPECT_EQ(system->GetArray(Id(4)), (std::vector<std::string>{"Demo/A", "Demo/B"}));
}

TEST_F(EnvironmentFixture, ColoursAndGradientsAreReadFromTheirTexts) {
    auto system = EnvironmentSystem::Instance();
    EXPECT_EQ(system->GetColor(Id(10)), Platform::Color::FromBytes(255, 0, 0, 128));
    EXPECT_THROW(system->GetColor(Id(11)), Platform::KeyNotFoundException) << "a malformed colour is left out";
    const auto gradient = system->GetEnvironmentGradient(Id(12));
    const auto middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.5f);
    EXPECT_FLOAT_EQ(middle.a, 0.5f);
    EXPECT_EQ(gradient.Evaluate(-1), Platform::Color(1, 0, 0, 0));
    EXPECT_EQ(gradient.Evaluate(2), Platform::Color(0, 0, 1, 1));
}

TEST_F(EnvironmentFixture, SpritesLoadByPathAndMissingPicturesAreLeftOut) {
    auto system = EnvironmentSystem::Instance();
    const auto sprite = system->GetSprite(Id(13));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Width(), 1);
    EXPECT_THROW(system->GetSprite(Id(14)), Platform::KeyNotFoundException);
    EXPECT_EQ(system->GetAudioClip(Id(15)).Path, "Sounds/Click");
    EXPECT_THROW(system->GetAudioClip(Id(16)), Platform::KeyNotFoundException);
    EXPECT_THROW(system->GetAudioClip(Id(13)), UI::InvalidCastException);
}

TEST(ShippedEnvironmentTest, ShippedAssetsLoadWithoutErrors) {
    Platform::Storage::Resources::SetRoot({});
    EnvironmentSystem::Destroy();
    TestSupport::LogCapture log;
    auto system = EnvironmentSystem::Instance();
    system->ApplyStyle(Group(1), "Dark", false);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_NE(system->GetColor(Id(1)), system->GetColor(Id(2)));
    EnvironmentSystem::Destroy();
}

TEST_F(EnvironmentFixture, UnknownIdAndWrongKindFail) {
    auto system = EnvironmentSystem::Instance();
    EXPECT_THROW(system->GetFloat(Id(77)), Platform::KeyNotFoundException);
    EXPECT_THROW(system->GetBoolean(Id(2)), UI::InvalidCastException);
}

TEST_F(EnvironmentFixture, GetArrayAnswersANewListEveryTime) {
    auto system = EnvironmentSystem::Instance();
    auto list = system->GetArray(Id(4));
    list.clear();
    EXPECT_EQ(system->GetArray(Id(4)).size(), 2u);
}

TEST_F(EnvironmentFixture, AppliedStyleOverridesAndNotifiesItsIds) {
    auto system = EnvironmentSystem::Instance();
    std::vector<EnvironmentChangedEventArgs> events;
    auto connection = system->OnEnvironmentChanged().Connect(
        [&](const EnvironmentChangedEventArgs& args) { events.push_back(args); });
    system->ApplyStyle(Group(1), "Dark", true);
    EXPECT_FLOAT_EQ(system->GetFloat(Id(2)), 0.25f);
    EXPECT_FALSE(system->GetBoolean(Id(5)));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].GroupId, Group(1));
    EXPECT_EQ(events[0].PropertyIds, (std::vector<EnvironmentPropertyId>{Id(5), Id(2)}));
    connection.Disconnect();
}

TEST_F(EnvironmentFixture, SilentStyleChangesValuesWithoutEvent) {
    auto system = EnvironmentSystem::Instance();
    int events = 0;
    auto connection = system->OnEnvironmentChanged().Connect([&](const EnvironmentChangedEventArgs&) { ++events; });
    system->ApplyStyle(Group(1), "Dark", false);
    EXPECT_FLOAT_EQ(system->GetFloat(Id(2)), 0.25f);
    EXPECT_EQ(events, 0);
    connection.Disconnect();
}

TEST_F(EnvironmentFixture, LaterStyleOfAnotherGroupWinsOnTheSameId) {
    auto system = EnvironmentSystem::Instance();
    system->ApplyStyle(Group(1), "Dark", false);
    system->ApplyStyle(Group(2), "Big", false);
    EXPECT_FLOAT_EQ(system->GetFloat(Id(2)), 4.0f);
    EXPECT_FALSE(system->GetBoolean(Id(5))) << "overrides accumulate";
}

TEST_F(EnvironmentFixture, MissingStyleLogsTwoWarningsAndRaisesNothing) {
    auto system = EnvironmentSystem::Instance();
    int events = 0;
    auto connection = system->OnEnvironmentChanged().Connect([&](const EnvironmentChangedEventArgs&) { ++events; });
    for (const char* styleId : {"Light", "../1/Dark", ""}) {
        TestSupport::LogCapture log;
        system->ApplyStyle(Group(1), styleId, true);
        const auto lines = log.Lines();
        const std::size_t expected = std::string(styleId).empty() ? 1 : 2;
        ASSERT_EQ(lines.size(), expected) << styleId;
        if (expected == 2) {
            EXPECT_EQ(lines[0].text, std::string("Style [") + styleId + "] not present!");
        }
        EXPECT_EQ(lines.back().level, LogLevel::Warning);
        EXPECT_EQ(lines.back().text, std::string("Requested style is null: ") + styleId);
    }
    EXPECT_EQ(events, 0);
    EXPECT_FLOAT_EQ(system->GetFloat(Id(2)), 0.5f);
    connection.Disconnect();
}

TEST_F(EnvironmentFixture, DuplicateBaseIdKeepsTheFirstValueAndLogsAnError) {
    WriteAsset("Environment/EnvironmentAsset.json", R"({
        "Floats": [{"PropertyId": 2, "Value": 1.5}, {"PropertyId": 2, "Value": 9}],
        "Booleans": [{"PropertyId": 2, "Value": true}]})");
    TestSupport::LogCapture log;
    auto system = EnvironmentSystem::Instance();
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // Flags load before numbers, so the flag is the first value of id 2.
    EXPECT_TRUE(system->GetBoolean(Id(2)));
}

TEST_F(EnvironmentFixture, MissingOrMalformedAssetLeavesAUsableEmptyStore) {
    std::filesystem::remove(assets.Path() / "Environment/EnvironmentAsset.json");
    {
        TestSupport::LogCapture log;
        auto system = EnvironmentSystem::Instance();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Environment/EnvironmentAsset"));
        EXPECT_TRUE(system->Initialized());
        EXPECT_THROW(system->GetFloat(Id(2)), Platform::KeyNotFoundException);
        system->ApplyStyle(Group(1), "Dark", false);
        EXPECT_FLOAT_EQ(system->GetFloat(Id(2)), 0.25f);
    }
    EnvironmentSystem::Destroy();
    WriteAsset("Environment/EnvironmentAsset.json", R"({"Floats": [{"PropertyId": 2}, {"PropertyId": 6, "Value": 3}]})");
    TestSupport::LogCapture log;
    auto system = EnvironmentSystem::Instance();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(system->GetFloat(Id(6)), 3.0f);
}

TEST_F(EnvironmentFixture, DestroyForgetsTheInstanceAndItsValues) {
    auto first = EnvironmentSystem::Instance();
    first->ApplyStyle(Group(1), "Dark", false);
    EnvironmentSystem::Destroy();
    EXPECT_THROW(first->GetFloat(Id(2)), Platform::KeyNotFoundException);
    auto second = EnvironmentSystem::Instance();
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(second->GetFloat(Id(2)), 0.5f);
}

TEST(EnvironmentPathTest, StylePathUsesTheGroupsDecimalValue) {
    EXPECT_EQ(EnvironmentSystem::GetEnvironmentAssetPath(Group(3), "Night"), "Environment/Styles/3/Night");
}

}  // namespace
}  // namespace Korvashane::Engine::Environment::Tests
