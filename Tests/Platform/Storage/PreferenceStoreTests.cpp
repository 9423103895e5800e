#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <filesystem>
#include <limits>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

using Platform::LogLevel;
using Platform::Storage::PreferenceStore;
namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return dir / "prefs.json"; }

    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TestSupport::TempDir dir;
};

TEST_F(PreferenceStoreTest, EveryTypeSurvivesTheRoundTripThroughTheFile) {
    const std::string utf8 = "Bouteille \xC3\xA9t\xC3\xA9 \xF0\x9F\x92\xA7 \"quoted\"\n\ttab|sep|";
    {
        PreferenceStore store(File());
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetInt("zero", 0);
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("huge", -std::numeric_limits<float>::max());
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", std::numeric_limits<float>::infinity());
        store.SetFloat("-inf", -std::numeric_limits<float>::infinity());
        store.SetString("text", utf8);
        store.SetString("empty", "");
        store.SetString("key with spaces / and \xC3\xBC", "v");
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore reread(File());
    EXPECT_EQ(reread.Count(), 12u);
    EXPECT_EQ(reread.GetInt("min", 1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reread.GetInt("max", 1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reread.GetInt("zero", 1), 0);
    EXPECT_EQ(reread.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(reread.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reread.GetFloat("huge"), -std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isnan(reread.GetFloat("nan")));
    EXPECT_EQ(reread.GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(reread.GetFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(reread.GetString("text"), utf8);
    EXPECT_TRUE(reread.HasKey("empty"));
    EXPECT_EQ(reread.GetString("empty", "default"), "");
    EXPECT_EQ(reread.GetString("key with spaces / and \xC3\xBC"), "v");
}

TEST_F(PreferenceStoreTest, AKeyReadAsAnotherTypeAnswersTheDefault) {
    PreferenceStore store(File());
    store.SetInt("count", 7);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "12");

    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 42), 42);

    // Setting another type replaces the value and its type.
    store.SetString("count", "seven");
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetString("count"), "seven");
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyOnSave) {
    PreferenceStore store(File());
    store.SetInt("kept", 1);
    store.SetInt("deleted", 2);
    store.SetInt("other", 3);
    ASSERT_TRUE(store.Flush());

    store.SetInt("unsaved", 4);
    store.DeleteKey("deleted");
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_FALSE(PreferenceStore(File()).HasKey("unsaved"));
    EXPECT_TRUE(PreferenceStore(File()).HasKey("deleted"));

    ASSERT_TRUE(store.Flush());
    PreferenceStore afterDelete(File());
    EXPECT_TRUE(afterDelete.HasKey("unsaved"));
    EXPECT_FALSE(afterDelete.HasKey("deleted"));

    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(File()).Count(), 0u);

    store.SetInt("dropped", 5);
    store.Reload();
    EXPECT_FALSE(store.HasKey("dropped"));
}

TEST_F(PreferenceStoreTest, ACrashBetweenWriteAndRenameKeepsTheLastSave) {
    {
        PreferenceStore store(File());
        store.SetInt("coins", 100);
        ASSERT_TRUE(store.Flush());
    }
    // What a save that died before its rename leaves: a half-written temporary file beside
    // the intact old one.
    const auto orphan = dir / (Platform::Storage::TemporaryFilePrefix(File()) + "4242-0");
    {
        std::ofstream out(orphan, std::ios::binary);
        out << R"({"version":1,"entries":{"coins":{"type":"int","val)";
    }

    TestSupport::LogCapture log;
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("coins"), 100);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_FALSE(fs::exists(orphan));

    store.SetInt("coins", 150);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(PreferenceStore(File()).GetInt("coins"), 150);
}

TEST_F(PreferenceStoreTest, ACorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    std::string valid;
    {
        PreferenceStore store(File());
        store.SetInt("level", 12);
        store.SetString("name", "player");
        ASSERT_TRUE(store.Flush());
        valid = *Platform::Storage::ReadFile(File());
    }
    const std::vector<std::pair<std::string, std::string>> cases{
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"garbage", std::string("\x00\xFF\x13garbage", 10)},
        {"not an object", "[1,2,3]"},
        {"unknown version", R"({"version":2,"entries":{}})"},
        {"no entries", R"({"version":1})"},
        {"int out of range", R"({"version":1,"entries":{"a":{"type":"int","value":2147483648}}})"},
        {"float out of range", R"({"version":1,"entries":{"a":{"type":"float","value":1e300}}})"},
        {"value of another type", R"({"version":1,"entries":{"a":{"type":"string","value":5}}})"},
        {"unknown type", R"({"version":1,"entries":{"a":{"type":"long","value":5}}})"},
        {"entry without value", R"({"version":1,"entries":{"a":{"type":"int"}}})"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        TestSupport::TempDir folder;
        const auto file = folder / "prefs.json";
        Platform::Storage::WriteFileAtomically(file, content);

        TestSupport::LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "corrupt"));
        EXPECT_EQ(Platform::Storage::ReadFile(folder / "prefs.json.corrupt"), content);

        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 1);
        EXPECT_EQ(Platform::Storage::ReadFile(folder / "prefs.json.corrupt"), content);
    }
}

TEST_F(PreferenceStoreTest, ASecondCorruptFileDoesNotReplaceTheFirst) {
    Platform::Storage::WriteFileAtomically(File(), std::string_view("first"));
    PreferenceStore store(File());
    Platform::Storage::WriteFileAtomically(File(), std::string_view("second"));
    store.Reload();

    EXPECT_EQ(Platform::Storage::ReadFile(dir / "prefs.json.corrupt"), "first");
    EXPECT_EQ(Platform::Storage::ReadFile(dir / "prefs.json.corrupt.1"), "second");
}

TEST_F(PreferenceStoreTest, AFailedSaveIsLoggedAndKeepsTheValuesForTheNextTry) {
    // A regular file where the folder should be: no save can succeed, even as root.
    Platform::Storage::WriteFileAtomically(dir / "blocked", std::string_view("x"));
    PreferenceStore store(dir / "blocked" / "prefs.json");
    store.SetInt("coins", 5);

    TestSupport::LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences were not saved"));
    EXPECT_EQ(store.GetInt("coins"), 5);

    fs::remove(dir / "blocked");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(dir / "blocked" / "prefs.json").GetInt("coins"), 5);
}

TEST_F(PreferenceStoreTest, TheGameStoreFollowsTheDataFolder) {
    TestSupport::TempDir other;
    Platform::Storage::DataFolder::SetPath(dir.Path());
    auto& store = PreferenceStore::Instance();
    store.SetString("where", "first");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.FilePath(), File());

    Platform::Storage::DataFolder::SetPath(other.Path());
    auto& moved = PreferenceStore::Instance();
    EXPECT_EQ(&moved, &store);
    EXPECT_FALSE(moved.HasKey("where"));
    EXPECT_EQ(moved.FilePath(), other / "prefs.json");

    Platform::Storage::DataFolder::SetPath(dir.Path());
    EXPECT_EQ(PreferenceStore::Instance().GetString("where"), "first");

    // Edited behind the store's back, then reset: the file's content is read again.
    PreferenceStore editor(File());
    editor.SetString("where", "edited");
    ASSERT_TRUE(editor.Flush());
    PreferenceStore::ResetInstance();
    EXPECT_EQ(PreferenceStore::Instance().GetString("where"), "edited");

    Platform::Storage::DataFolder::SetPath({});
}

TEST(AtomicFileWrite, ReplacesTheFileCreatesFoldersAndLeavesNothingBehind) {
    TestSupport::TempDir dir;
    const auto file = dir / "nested" / "deeper" / "data.bin";
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
    Platform::Storage::WriteFileAtomically(file, bytes);
    EXPECT_EQ(Platform::Storage::ReadFileBytes(file), bytes);

    Platform::Storage::WriteFileAtomically(file, std::string_view("replaced"));
    EXPECT_EQ(Platform::Storage::ReadFile(file), "replaced");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

    EXPECT_THROW(Platform::Storage::WriteFileAtomically(file / "child", std::string_view("x")),
                 Platform::IOException);
    EXPECT_EQ(Platform::Storage::ReadFile(file), "replaced");
    EXPECT_FALSE(Platform::Storage::ReadFile(dir / "missing").has_value());
}

}  // namespace
