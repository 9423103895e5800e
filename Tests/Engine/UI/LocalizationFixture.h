/*
 * Gives each test empty asset and data folders and points the global storage, the device language
 * and the localization singleton at a known state. A test writes its tables with WriteStore and
 * then asks for LocalizationSystem::Instance(), which reads them, so the writing has to come
 * first.
 */
#pragma once
// Localization tests run on their own resource root and data folder, with a fresh singleton.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Engine/Scripts/Localizations/LocalizationSystem.h"
#include "Engine/Scripts/Localizations/SystemLanguage.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Korvashane::Engine::Localizations::Tests {

class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets / "Localizations");
        std::filesystem::create_directories(data.Path());
        Platform::Storage::Resources::SetRoot(assets.Path());
        Platform::Storage::DataFolder::SetPath(data.Path());
        // Reset after the folder is set, so that preferences read from here on come from this
        // test's folder.
        Platform::Storage::PreferenceStore::ResetInstance();
        // A fixed device language keeps the chosen table independent of the machine that runs the
        // tests.
        SystemLanguages::SetDeviceLanguageForTests(SystemLanguage::English);
        LocalizationSystem::Destroy();
    }
    void TearDown() override {
        // The globals are turned away from the folders here, while the two TempDir members still
        // exist; they go later, with the fixture object.
        LocalizationSystem::Destroy();
        SystemLanguages::SetDeviceLanguageForTests(std::nullopt);
        Platform::Storage::Resources::SetRoot({});
        Platform::Storage::DataFolder::SetPath({});
        Platform::Storage::PreferenceStore::ResetInstance();
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        const auto file = assets.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test reads it.
        std::ofstream(file) << text;
    }
    void WriteStore(const std::string& json) { WriteAsset("Localizations/StringsStore.json", json); }

    // English is the default; German has its own "coins" but no "level" text.
    static std::string TwoTables() {
        // Id 1 appears twice in the English table, which lets a test see which entry wins. English
        // also has no date format, so the fallback pattern can be checked.
        return R"({"Default": "en", "Localizations": [
            {"HumanLanguage": "English", "Language": 10, "LanguageCode": "en",
             "Strings": [{"Id": 1, "Value": "coins"}, {"Id": 2, "Value": "level"}, {"Id": 1, "Value": "later"}]},
            {"HumanLanguage": "Deutsch", "Language": 15, "LanguageCode": "de", "DateTimeFormat": "yyyy-MM-dd",
             "Strings": [{"Id": 1, "Value": "Münzen"}]}]})";
    }

    TestSupport::TempDir assets;
    TestSupport::TempDir data;
};

}  // namespace Korvashane::Engine::Localizations::Tests
