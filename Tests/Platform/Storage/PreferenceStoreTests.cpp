/*
 * Exercises the preference store against real files in temporary folders: value types, file
 * format, damaged files, failed saves and the writer thread. Many tests change one store and then
 * open a second on the same path, so the answer comes from the file and not from memory. Save
 * hands the current values to the writer thread and returns, while Flush waits for the write and
 * reports whether it succeeded. The game's single store is reached through Instance and follows
 * the process-wide data folder, which the tests that set it put back. HeldSave blocks the writer
 * to make the timing between the threads repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/FileWriter.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Processes.h"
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
        // Directory iteration has no fixed order, so the names are sorted to be comparable with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TestSupport::TempDir dir;
};

TEST_F(PreferenceStoreTest, EveryTypeSurvivesTheRoundTripThroughTheFile) {
    // Two-byte and four-byte UTF-8 sequences stand beside a quote, a newline and a tab, which JSON
    // has to escape.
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
    // Three ints, six floats and three texts, each under its own key, make 12.
    EXPECT_EQ(reread.Count(), 12u);
    // The defaults passed here differ from the stored values, so a lost key cannot pass as a
    // correct read.
    EXPECT_EQ(reread.GetInt("min", 1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reread.GetInt("max", 1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reread.GetInt("zero", 1), 0);
    EXPECT_EQ(reread.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(reread.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reread.GetFloat("huge"), -std::numeric_limits<float>::max());
    // NaN is unequal even to itself, so an equality check would fail on a correct result.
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
    // Not even an int is widened to a float, and below the text "12" is not parsed as a number:
    // the stored type must match the one asked for.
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
    // Each temporary store reads the file afresh, so it sees the state of the last flush:
    // "unsaved" is not there yet and "deleted" still is.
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

    // The last flush left an empty file, so reading it again removes this key from memory.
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
    // the intact old one, named after the process that is gone.
    const auto orphan =
        dir / (Platform::Storage::TemporaryFilePrefix(File()) + std::to_string(TestSupport::ReapedProcessId()) + "-0");
    {
        // A plain stream is used because WriteFileAtomically would finish the job and leave no
        // temporary file. The text breaks off inside a key, so it could not be parsed if it were
        // ever taken for the real file.
        std::ofstream out(orphan, std::ios::binary);
        out << R"({"version":1,"entries":{"coins":{"type":"int","val)";
    }

    // Capture begins before the store is opened, since opening is when a complaint about the
    // folder would be logged.
    TestSupport::LogCapture log;
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("coins"), 100);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_FALSE(fs::exists(orphan));

    store.SetInt("coins", 150);
    ASSERT_TRUE(store.Flush());
    // One name left means that neither the orphan, nor a new temporary file, nor a set-aside copy
    // remains.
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
        // Taken from a real save, so the truncated case below cuts a text that was valid as a
        // whole.
        valid = *Platform::Storage::ReadFile(File());
    }
    // One bad entry condemns the whole file. The numbers lie just or far outside their types:
    // 2147483648 is one above the largest 32-bit int, and 1e300 exceeds the largest float, about
    // 3.4e38. The garbage text needs its explicit length of 10 (three odd bytes and seven
    // letters), because its first byte is a zero that would otherwise end it.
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
        // A folder for each case: in a shared one, the second damaged file would be set aside
        // under a numbered name and the check of the plain name would read the first case's
        // content.
        TestSupport::TempDir folder;
        const auto file = folder / "prefs.json";
        Platform::Storage::WriteFileAtomically(file, content);

        TestSupport::LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "corrupt"));
        EXPECT_EQ(Platform::Storage::ReadFile(folder / "prefs.json.corrupt"), content);

        // The store stays usable after the damage, and a later save writes a new file without
        // touching the copy set aside.
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 1);
        EXPECT_EQ(Platform::Storage::ReadFile(folder / "prefs.json.corrupt"), content);
    }
}

TEST_F(PreferenceStoreTest, ASecondCorruptFileDoesNotReplaceTheFirst) {
    Platform::Storage::WriteFileAtomically(File(), std::string_view("first"));
    // Opening the store moves the first damaged file aside, which frees the path for the second
    // one; Reload then has to find another name for it.
    PreferenceStore store(File());
    Platform::Storage::WriteFileAtomically(File(), std::string_view("second"));
    store.Reload();

    EXPECT_EQ(Platform::Storage::ReadFile(dir / "prefs.json.corrupt"), "first");
    EXPECT_EQ(Platform::Storage::ReadFile(dir / "prefs.json.corrupt.1"), "second");
}

TEST_F(PreferenceStoreTest, AFailedSaveIsLoggedAndKeepsTheValuesForTheNextTry) {
    // A regular file where the folder should be: no save can succeed, even as root.
    Platform::Storage::WriteFileAtomically(dir / "blocked", std::string_view("x"));
    // Opening a store on an impossible path does not fail; the trouble shows only when it is
    // saved.
    PreferenceStore store(dir / "blocked" / "prefs.json");
    store.SetInt("coins", 5);

    TestSupport::LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences were not saved"));
    EXPECT_EQ(store.GetInt("coins"), 5);

    // With the regular file gone, the save can create the folder of that name itself.
    fs::remove(dir / "blocked");
    // No value changed since the failed flush, so the store must still know that a save is due.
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

    // The single store is one object that changes folders. After the next Instance call the
    // earlier reference also speaks for the new folder, whose file does not hold "where".
    Platform::Storage::DataFolder::SetPath(other.Path());
    auto& moved = PreferenceStore::Instance();
    EXPECT_EQ(&moved, &store);
    EXPECT_FALSE(moved.HasKey("where"));
    EXPECT_EQ(moved.FilePath(), other / "prefs.json");

    // Going back reads the first folder's file again, which works because the value was flushed
    // before the move.
    Platform::Storage::DataFolder::SetPath(dir.Path());
    EXPECT_EQ(PreferenceStore::Instance().GetString("where"), "first");

    // Edited behind the store's back, then reset: the file's content is read again.
    PreferenceStore editor(File());
    editor.SetString("where", "edited");
    ASSERT_TRUE(editor.Flush());
    // The data folder is unchanged here, so no move prompts a fresh read; dropping the remembered
    // values does.
    PreferenceStore::ResetInstance();
    EXPECT_EQ(PreferenceStore::Instance().GetString("where"), "edited");

    Platform::Storage::DataFolder::SetPath({});
}

// The file exactly as the store has always written it: compact, "version" before "entries",
// the entries in the byte order of their keys, "type" before "value", floats JSON cannot hold
// as texts, text written as UTF-8 with broken sequences replaced.
const char* const GoldenFile =
    "{\"version\":1,\"entries\":{\"\":{\"type\":\"float\",\"value\":1.401298464324817e-45},"
    "\"10\":{\"type\":\"float\",\"value\":1.5},"
    "\"9\":{\"type\":\"int\",\"value\":9},"
    "\"A\":{\"type\":\"float\",\"value\":\"-Infinity\"},"
    "\"B\":{\"type\":\"float\",\"value\":\"Infinity\"},"
    "\"a\":{\"type\":\"float\",\"value\":\"NaN\"},"
    "\"a b\":{\"type\":\"int\",\"value\":2147483647},"
    "\"ab\":{\"type\":\"float\",\"value\":0.10000000149011612},"
    "\"b\":{\"type\":\"int\",\"value\":-2147483648},"
    "\"kv-tl-f-g-coins\":{\"type\":\"int\",\"value\":250},"
    "\"kv-tl-f-g-coins-2\":{\"type\":\"string\",\"value\":\"\"},"
    "\"z\":{\"type\":\"int\",\"value\":-1},"
    "\"\x7F\":{\"type\":\"float\",\"value\":-3.4028234663852886e+38},"
    "\"\xC3\xA9t\xC3\xA9\":{\"type\":\"string\",\"value\":\"\\\"quoted\\\"\\n\\ttab|sep| \xF0\x9F\x92\xA7\"},"
    "\"\xEF\xBF\xBD key\":{\"type\":\"string\",\"value\":\"bad \xEF\xBF\xBD value\"}}}";

TEST_F(PreferenceStoreTest, TheFileKeepsItsFormatAndKeyOrderByteForByte) {
    {
        PreferenceStore store(File());
        // Set in no particular order: the file's order is the keys'.
        store.SetString("\xFF key", "bad \xFE value");
        store.SetInt("z", -1);
        store.SetFloat("", std::numeric_limits<float>::denorm_min());
        store.SetInt("b", std::numeric_limits<std::int32_t>::min());
        store.SetString("\xC3\xA9t\xC3\xA9", "\"quoted\"\n\ttab|sep| \xF0\x9F\x92\xA7");
        store.SetInt("a b", std::numeric_limits<std::int32_t>::max());
        store.SetFloat("A", -std::numeric_limits<float>::infinity());
        // Floats are written with the digits of the double they widen to, so 0.1f appears as
        // 0.10000000149011612 and not as 0.1.
        store.SetFloat("ab", 0.1f);
        store.SetInt("kv-tl-f-g-coins", 250);
        store.SetFloat("\x7F", -std::numeric_limits<float>::max());
        store.SetFloat("a", std::numeric_limits<float>::quiet_NaN());
        store.SetString("kv-tl-f-g-coins-2", "");
        store.SetFloat("B", std::numeric_limits<float>::infinity());
        store.SetFloat("10", 1.5f);
        store.SetInt("9", 9);
        // A key set and deleted before the first save must leave no trace in the file.
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Flush());
    }
    // Keys compare as unsigned bytes, not as numbers or words: "10" precedes "9" because '1' is
    // below '9', capitals precede small letters, and the space puts "a b" ahead of "ab". Keys
    // starting with byte C3 follow the one with 7F, which a comparison of signed bytes would
    // reverse.
    EXPECT_EQ(Platform::Storage::ReadFile(File()), std::string(GoldenFile));

    // A real file read and saved again comes back byte for byte, after changes between saves.
    PreferenceStore reread(File());
    // The first flush writes a changed value and an added key, the second undoes both; anything
    // left over from the save in between would show as a difference.
    reread.SetInt("9", 10);
    reread.SetString("extra", "x");
    ASSERT_TRUE(reread.Flush());
    reread.SetInt("9", 9);
    reread.DeleteKey("extra");
    ASSERT_TRUE(reread.Flush());
    EXPECT_EQ(Platform::Storage::ReadFile(File()), std::string(GoldenFile));
}

// Seeded runs of sets, deletes, saves, reloads and edits of the file behind the store's back:
// after each flush the file holds exactly what the store holds, and once the writer is done
// with a save it holds the store as it was at that save, whatever changed after it.
TEST_F(PreferenceStoreTest, EveryFlushWritesTheStoreAsItIsWhateverCameBefore) {
    using Model = std::map<std::string, std::variant<std::int32_t, float, std::string>>;
    // Opens the file through a new store and returns an empty text on a match, else the first
    // difference found.
    const auto fileHolds = [&](const Model& model) -> std::string {
        PreferenceStore check(File());
        // The loop visits the model's keys only, so a surplus key in the file is caught by this
        // count.
        if (check.Count() != model.size()) return "the file holds " + std::to_string(check.Count()) + " keys";
        for (const auto& [key, value] : model) {
            if (!check.HasKey(key)) return "the file lacks " + key;
            // get_if gives null unless the variant holds that type, so just one of the three
            // comparisons applies to a value. A value stored under the wrong type reads as the
            // default passed here.
            if (const auto* number = std::get_if<std::int32_t>(&value); number && check.GetInt(key, -7) != *number)
                return "the file's " + key + " is not " + std::to_string(*number);
            if (const auto* real = std::get_if<float>(&value); real && check.GetFloat(key, -7.0f) != *real)
                return "the file's " + key + " is not " + std::to_string(*real);
            if (const auto* text = std::get_if<std::string>(&value); text && check.GetString(key, "-") != *text)
                return "the file's " + key + " is not '" + *text + "'";
        }
        return {};
    };
    for (unsigned seed = 1; seed <= 12; ++seed) {
        fs::remove(File());
        // The generator's sequence is fixed by the standard and only remainders are taken from it,
        // so a seed replays the same steps everywhere.
        std::mt19937 random(seed);
        PreferenceStore store(File());
        Model model;
        // Starts empty to match the missing file, which opens as a store with no keys.
        Model onDisk;  // the store as of its last save
        // Records the steps taken, so that a failure prints the whole path that led to it.
        std::ostringstream steps;
        for (int step = 0; step < 80; ++step) {
            // With only six keys, 80 steps keep hitting the same ones, so values are often
            // overwritten, deleted and given another type.
            const auto key = "k" + std::to_string(random() % 6);
            const auto number = static_cast<std::int32_t>(random() % 100);
            // The draw is 0 to 10: ints get two of the eleven outcomes, and 10 is the one that
            // lands in the default case.
            switch (random() % 11) {
                case 0:
                case 1:
                    store.SetInt(key, number);
                    model[key] = number;
                    steps << "SetInt(" << key << "," << number << ") ";
                    break;
                case 2:
                    // Quarters such as 37 / 4 = 9.25 are exact in binary, so comparing the floats
                    // for equality is sound.
                    store.SetFloat(key, number / 4.0f);
                    model[key] = number / 4.0f;
                    steps << "SetFloat(" << key << "," << number / 4.0f << ") ";
                    break;
                case 3:
                    store.SetString(key, std::to_string(number));
                    model[key] = std::to_string(number);
                    steps << "SetString(" << key << "," << number << ") ";
                    break;
                case 4:
                    store.DeleteKey(key);
                    model.erase(key);
                    steps << "DeleteKey(" << key << ") ";
                    break;
                case 5:
                    // Clears on a quarter of these draws, the multiples of 4; otherwise the store
                    // would seldom fill up. A skipped draw changes nothing and is not recorded.
                    if (number % 4 != 0) break;
                    store.DeleteAll();
                    model.clear();
                    steps << "DeleteAll() ";
                    break;
                case 6:
                    // Save does not wait, so the file may lag behind onDisk until the writer is
                    // done; case 9 waits before it compares.
                    store.Save();
                    onDisk = model;
                    steps << "Save() ";
                    break;
                // The flush first brings the file level with the model, so the reload can lose
                // nothing but the key set in between.
                case 7: {
                    // Unsaved changes are dropped by a reload.
                    ASSERT_TRUE(store.Flush());
                    store.SetInt("dropped", 1);
                    store.Reload();
                    onDisk = model;
                    steps << "Flush() SetInt(dropped,1) Reload() ";
                    break;
                }
                // The flush comes first because the editor starts from the file and saves
                // everything it read; changes not yet written would be lost at the reload.
                case 8: {
                    ASSERT_TRUE(store.Flush());
                    {
                        PreferenceStore editor(File());
                        editor.SetInt(key, -number);
                        ASSERT_TRUE(editor.Flush());
                    }
                    store.Reload();
                    // The editor writes an int whatever type the key had, and the model follows.
                    model[key] = -number;
                    onDisk = model;
                    steps << "Flush() EditFile(" << key << "," << -number << ") Reload() ";
                    break;
                }
                case 9: {
                    // Waits for the writer without saving the store, so the file is compared with
                    // the last save and not with the current model.
                    Platform::Storage::FileWriter::Instance().Flush();
                    steps << "WaitForTheWriter() ";
                    const auto wrong = fileHolds(onDisk);
                    ASSERT_EQ(wrong, "") << "seed " << seed << ": " << steps.str();
                    break;
                }
                // Flush saves as well as waits, so here the file must equal the model as it stands
                // now.
                default: {
                    ASSERT_TRUE(store.Flush());
                    onDisk = model;
                    steps << "Flush() ";
                    const auto wrong = fileHolds(model);
                    ASSERT_EQ(wrong, "") << "seed " << seed << ": " << steps.str();
                }
            }
        }
    }
}

// Holds the first save that reaches the writer thread until released; a store that waits for
// the held save would hang the test, so after a generous wait the save is let go.
class HeldSave {
public:
    HeldSave() {
        // The hook runs on the writer thread and uses this object, so it must be cleared before
        // the object goes.
        PreferenceStore::SetSaveHookForTests([this] {
            std::unique_lock lock(_mutex);
            // _held is never reset, so every save after the first passes straight through, even
            // once the first is released.
            if (_held) return;  // only the first save is held
            _held = true;
            _changed.notify_all();
            // Waiting gives up the mutex, which lets the test's thread call the other methods
            // while the writer stands still here.
            _changed.wait(lock, [this] { return _released; });
        });
        _watchdog = std::thread([this] {
            {
                std::unique_lock lock(_mutex);
                // Ends the thread quietly when the release comes in time; after 60 seconds without
                // one it goes on to release the save itself.
                if (_changed.wait_for(lock, std::chrono::seconds(60), [this] { return _released; })) return;
            }
            // The lock's scope has ended by now. Release takes the same mutex, which is not
            // recursive, so calling it with the lock held would block for good.
            Release();
        });
    }
    ~HeldSave() {
        // Releasing first wakes the watchdog, so the join does not sit out its 60 seconds. A
        // repeated release only sets the flag again.
        Release();
        _watchdog.join();
        PreferenceStore::SetSaveHookForTests({});
        // A save that took the hook before it was cleared may still be calling it.
        Platform::Storage::FileWriter::Instance().Flush();
    }
    void WaitUntilHeld() {
        std::unique_lock lock(_mutex);
        // Also returns on a release, so a save that never reaches the writer ends in a failed
        // check and not in a hang.
        _changed.wait(lock, [this] { return _held || _released; });
    }
    // True while the save is held and was never let go by the watchdog.
    bool StillHeld() {
        std::lock_guard lock(_mutex);
        return _held && !_released;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    // Guards both flags, which the test, the writer and the watchdog share.
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _held = false, _released = false;
    std::thread _watchdog;
};

TEST_F(PreferenceStoreTest, ASaveHeldOnTheWriterThreadHoldsUpNoCallOfTheStore) {
    Platform::Storage::DataFolder::SetPath(dir.Path());
    // The single store may still hold values from an earlier test; the reset makes it start from
    // this folder.
    PreferenceStore::ResetInstance();
    auto& store = PreferenceStore::Instance();
    for (int i = 0; i < 1000; ++i) store.SetInt("key" + std::to_string(i), i);
    {
        // Created after the keys are set and before the save, so the held save is the one made
        // here.
        HeldSave hold;
        store.Save();
        hold.WaitUntilHeld();
        // The main thread's calls while the writer is inside the save.
        auto& again = PreferenceStore::Instance();
        EXPECT_EQ(&again, &store);
        EXPECT_EQ(again.FilePath(), File());
        EXPECT_EQ(again.GetInt("key7"), 7);
        again.SetInt("late", 1);
        again.DeleteKey("key0");
        EXPECT_TRUE(again.HasKey("late"));
        // The 1000 keys gained "late" and lost "key0", so the count is unchanged.
        EXPECT_EQ(again.Count(), 1000u);
        // A second save while the first is stuck must return at once too.
        again.Save();
        // Checked last: had one of the calls above blocked, only the watchdog could have let it go
        // on, and this would be false.
        EXPECT_TRUE(hold.StillHeld()) << "a call waited for the save on the writer thread";
    }
    // The hold ended with its scope; while it lasted, this flush would have waited on the held
    // save.
    ASSERT_TRUE(store.Flush());
    PreferenceStore reread(File());
    EXPECT_EQ(reread.Count(), 1000u);
    EXPECT_EQ(reread.GetInt("late"), 1);
    EXPECT_FALSE(reread.HasKey("key0"));
    EXPECT_EQ(reread.GetInt("key999"), 999);
    Platform::Storage::DataFolder::SetPath({});
}

// Values that change together (a price paid and the item bought) are saved together: a save
// writes the store as it was when Save was called, never a change made after it.
TEST_F(PreferenceStoreTest, ASaveWritesTheStoreAsItWasWhenSaveWasCalled) {
    PreferenceStore store(File());
    store.SetInt("count", 1);
    store.SetString("twin", "1");
    {
        HeldSave hold;
        store.Save();
        hold.WaitUntilHeld();
        store.SetInt("count", 2);
        store.SetString("twin", "2");
        store.Save();  // waits behind the held one
        // Memory now has count 3 beside twin "2". A save that read the live values when its turn
        // came would write that mismatched pair.
        store.SetInt("count", 3);  // its twin follows in a later save
        // Has to come before the wait for the writer, which would otherwise last until the
        // watchdog steps in.
        hold.Release();
        // Flushing the writer and not the store matters: the store's own Flush would save count 3
        // as well.
        Platform::Storage::FileWriter::Instance().Flush();
    }
    PreferenceStore reread(File());
    // The pair from the second Save call, neither the held 1 nor the later 3.
    EXPECT_EQ(reread.GetInt("count"), 2);
    EXPECT_EQ(reread.GetString("twin"), "2");
    store.SetString("twin", "3");
    ASSERT_TRUE(store.Flush());
    // This store was opened before the last flush and keeps its old values until told to read
    // again.
    reread.Reload();
    EXPECT_EQ(reread.GetInt("count"), 3);
    EXPECT_EQ(reread.GetString("twin"), "3");
}

TEST(AtomicFileWrite, ReplacesTheFileCreatesFoldersAndLeavesNothingBehind) {
    TestSupport::TempDir dir;
    const auto file = dir / "nested" / "deeper" / "data.bin";
    // Bytes 0 and 255 show that the content is treated as raw data, with no end at a zero.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
    Platform::Storage::WriteFileAtomically(file, bytes);
    EXPECT_EQ(Platform::Storage::ReadFileBytes(file), bytes);

    Platform::Storage::WriteFileAtomically(file, std::string_view("replaced"));
    EXPECT_EQ(Platform::Storage::ReadFile(file), "replaced");
    // A single entry in the folder proves that no temporary file stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

    // A regular file cannot serve as a folder, so the write throws, and the file in the way must
    // keep its content.
    EXPECT_THROW(Platform::Storage::WriteFileAtomically(file / "child", std::string_view("x")),
                 Platform::IOException);
    EXPECT_EQ(Platform::Storage::ReadFile(file), "replaced");
    // A missing file is an ordinary answer, an empty optional, and not an exception.
    EXPECT_FALSE(Platform::Storage::ReadFile(dir / "missing").has_value());
}

}  // namespace
