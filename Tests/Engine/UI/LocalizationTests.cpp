/*
 * Checks how the localization system picks its active table, looks texts up in it and copes with
 * missing or broken data. The order of choice is the stored language, then the device language,
 * then the store's default table. The fixture tests write a JSON store first and then create the
 * singleton; the plain tests at the end cover the helpers for locale names, letter case and date
 * patterns, which need no such state.
 */
#include <chrono>

#include "Engine/Scripts/Localizations/DateTimePattern.h"
#include "Engine/Scripts/Localizations/LocalizationPreferencesManager.h"
#include "Engine/Scripts/Localizations/StringsStore.h"
#include "Engine/Scripts/Localizations/TextCase.h"
#include "Tests/Engine/UI/LocalizationFixture.h"

namespace Korvashane::Engine::Localizations::Tests {
namespace {

using Platform::Storage::PreferenceStore;
// The preference that holds the chosen language as its number, such as 15 for German.
constexpr const char* LanguageKey = "kv-c-l-lm-language";

StringId Id(int value) { return static_cast<StringId>(value); }

// German is the device language and has a table, so it is chosen over the English default. The
// choice is not written to the preferences, so a later change of the device language can still
// take effect.
TEST_F(LocalizationFixture, NoStoredLanguageChoosesTheDeviceLanguage) {
    WriteStore(TwoTables());
    SystemLanguages::SetDeviceLanguageForTests(SystemLanguage::German);
    auto system = LocalizationSystem::Instance();
    ASSERT_TRUE(system->ActiveLocalization());
    EXPECT_EQ(system->ActiveLocalization()->LanguageCode, "de");
    EXPECT_EQ(system->GetString(Id(1)), "Münzen");
    EXPECT_FALSE(PreferenceStore::Instance().HasKey(LanguageKey));
}

TEST_F(LocalizationFixture, StoredLanguageWinsOverTheDeviceLanguage) {
    WriteStore(TwoTables());
    // SetUp makes English the device language and the store's default is English too, so "de" can
    // come only from this stored 15.
    PreferenceStore::Instance().SetInt(LanguageKey, 15);
    EXPECT_EQ(LocalizationSystem::Instance()->ActiveLocalization()->LanguageCode, "de");
}

TEST_F(LocalizationFixture, LanguageWithoutTableFallsBackToDefaultAndIsStored) {
    WriteStore(TwoTables());
    auto system = LocalizationSystem::Instance();
    int changes = 0;
    auto connection = system->OnLocalizationChanged().Connect([&] { ++changes; });
    // TwoTables has no table for 14. The default becomes active, yet the preference keeps the
    // requested 14 and not the 10 of the table in use.
    system->SetLanguage(14);
    EXPECT_EQ(system->ActiveLocalization()->LanguageCode, "en");
    EXPECT_EQ(PreferenceStore::Instance().GetInt(LanguageKey, -1), 14);
    EXPECT_EQ(changes, 1);
    // Raised again although the table stays the same.
    system->SetLocalization(14);
    EXPECT_EQ(changes, 2);
    // The singleton lives on until TearDown, while the handler refers to a counter local to this
    // test.
    connection.Disconnect();
}

// Id 1 has the entries "coins" and "later" in English, and the first one counts. Id 2 exists in
// English alone, so under German it gives no value, even though the default table has a text for
// it.
TEST_F(LocalizationFixture, LookupTakesTheFirstEntryAndNeverTheDefaultTable) {
    WriteStore(TwoTables());
    auto system = LocalizationSystem::Instance();
    EXPECT_EQ(system->GetString(Id(1)), "coins");
    EXPECT_EQ(system->GetString(Id(2)), "level");
    EXPECT_EQ(system->GetString(Id(99)), std::nullopt);
    system->SetLocalization(SystemLanguage::German);
    EXPECT_EQ(system->GetString(Id(1)), "Münzen");
    EXPECT_EQ(system->GetString(Id(2)), std::nullopt) << "a text missing from the active table stays absent";
}

TEST_F(LocalizationFixture, CacheIsEmptiedWhenTheTableChanges) {
    WriteStore(TwoTables());
    auto system = LocalizationSystem::Instance();
    // This lookup comes before the switch on purpose: a remembered "coins" that outlived the table
    // change would show up in the second lookup.
    EXPECT_EQ(system->GetString(Id(1)), "coins");
    system->SetLocalization(SystemLanguage::German);
    EXPECT_EQ(system->GetString(Id(1)), "Münzen");
}

TEST_F(LocalizationFixture, MissingTablesLogAnErrorAndTextsFallBackToTheirIds) {
    // Capturing starts before the first Instance() call, because the error is logged while the
    // system is set up.
    TestSupport::LogCapture log;
    auto system = LocalizationSystem::Instance();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Localizations/StringsStore"));
    EXPECT_FALSE(system->ActiveLocalization());
    EXPECT_EQ(system->GetString(Id(42)), "42");
    // Still usable: once the tables exist, a language change finds them.
    WriteStore(TwoTables());
    system->SetLocalization(SystemLanguage::English);
    // With a table active, an unknown id gives no value; the id as text, "42" above, is the answer
    // only while no table is active.
    EXPECT_EQ(system->GetString(Id(42)), std::nullopt);
    EXPECT_EQ(system->GetString(Id(1)), "coins");
}

TEST_F(LocalizationFixture, StoreWithoutDefaultOrMatchingTableFallsBackToIds) {
    // The device language is English, the single table is German and no default is named, so
    // nothing can be chosen.
    WriteStore(R"({"Localizations": [{"Language": 15, "LanguageCode": "de", "Strings": []}]})");
    TestSupport::LogCapture log;
    auto system = LocalizationSystem::Instance();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "no default table"));
    EXPECT_EQ(system->GetString(Id(7)), "7");
}

TEST_F(LocalizationFixture, MalformedEntriesAreLeftOutAndTheRestIsKept) {
    WriteStore(R"({"Default": "en", "Localizations": [
        "nonsense",
        {"Language": 99, "LanguageCode": "xx"},
        {"Language": 10, "LanguageCode": "en",
         "Strings": [{"Id": "one", "Value": "x"}, {"Id": 3, "Value": "kept"}, 5]}]})");
    TestSupport::LogCapture log;
    auto system = LocalizationSystem::Instance();
    // One error for each bad entry: the bare string, the table with language 99, the text whose Id
    // is not a number, and the 5 among the strings.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 4u);
    ASSERT_TRUE(system->ActiveLocalization());
    EXPECT_EQ(system->ActiveLocalization()->Strings.size(), 1u);
    EXPECT_EQ(system->GetString(Id(3)), "kept");
}

TEST_F(LocalizationFixture, DestroyMakesTheNextInstanceAnew) {
    WriteStore(TwoTables());
    auto first = LocalizationSystem::Instance();
    EXPECT_EQ(LocalizationSystem::Instance(), first);
    LocalizationSystem::Destroy();
    auto second = LocalizationSystem::Instance();
    // Holding the first instance keeps its address occupied, so different pointers prove that a
    // new object was made.
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->ActiveLocalization()) << "the old instance is left as it was";
}

TEST_F(LocalizationFixture, ShippedTablesHaveAnEnglishDefault) {
    // Leaves the fixture's empty asset folder, where there would be no store to load.
    Platform::Storage::Resources::SetRoot({});
    const auto store = StringsStore::Instance();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Default());
    EXPECT_EQ(store->Default()->Language, SystemLanguage::English);
    EXPECT_FALSE(store->Default()->Strings.empty());
}

// The encoding after the dot and the modifier after the at sign do not matter, nor does letter
// case. The region matters for Chinese, where TW means Traditional, CN means Simplified and a bare
// "zh" stays general.
TEST(SystemLanguagesTest, LocaleNamesMapToLanguages) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French},       {"de", SystemLanguage::German},
        {"pt_BR.UTF-8@x", SystemLanguage::Portuguese}, {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh", SystemLanguage::Chinese},
        {"nb_NO", SystemLanguage::Norwegian},          {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},                 {"EN_us", SystemLanguage::English},
    };
    for (const auto& [name, language] : cases) EXPECT_EQ(SystemLanguages::FromLocaleName(name), language) << name;
}

TEST(TextCaseTest, CaseFollowsInvariantRulesBeyondAscii) {
    EXPECT_EQ(TextCase::ToUpperInvariant("xcoins"), "XCOINS");
    EXPECT_EQ(TextCase::ToUpperInvariant("münzen ñ ł"), "MÜNZEN Ñ Ł");
    EXPECT_EQ(TextCase::ToUpperInvariant("монеты"), "МОНЕТЫ");
    EXPECT_EQ(TextCase::ToLowerInvariant("ΣΟΦΙΑ ÀÉ Ё"), "σοφια àé ё");
    // The bytes ff and fe cannot occur in UTF-8. They are copied as they are, and the letters
    // after them are still converted.
    EXPECT_EQ(TextCase::ToUpperInvariant("\xff\xfe ok"), "\xff\xfe OK") << "invalid bytes pass through";
}

// A doubled letter pads to two digits and a single one does not, so March is "03" with MM and "3"
// with M. Upper-case M is the month and lower-case m the minute. Quoted text is copied, so the d
// in 'day' is not read as a field.
TEST(DateTimePatternTest, PatternsWriteTheDateFields) {
    using namespace std::chrono;
    const auto date = sys_days{2024y / March / 5} + 7h + 4min + 9s;
    EXPECT_EQ(DateTimePattern::Format(date, "dd.MM.yyyy"), "05.03.2024");
    EXPECT_EQ(DateTimePattern::Format(date, "d/M/yy HH:mm:ss"), "5/3/24 07:04:09");
    EXPECT_EQ(DateTimePattern::Format(date, "'day' d"), "day 5");
}

}  // namespace
}  // namespace Korvashane::Engine::Localizations::Tests
