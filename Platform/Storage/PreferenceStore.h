#pragma once
// The engine's key-value preference store: 32-bit integers, floats and texts under text keys.
// Each key holds one typed value; reading it as another type answers the default, as the
// engine does. Changes stay in memory until Save(), which hands them to the writer thread
// (FileWriter); it writes the whole store to one file atomically, so a kill at any moment
// leaves the old file or the new one. The game's store flushes when the application pauses;
// the executable flushes it when it quits.
//
// A save costs its caller only the changes made since the last one: it hands them over as they
// stand, the writer thread keeps its own copy of the entries, takes the handed changes under
// the store's lock in one swap and makes the text outside it, so a store of any size never
// holds up the thread that uses it.
//
// File format (prefs.json): {"version":1,"entries":{"<key>":{"type":"int|float|string","value":...}}},
// the entries in the byte order of their keys.
// Floats that JSON cannot hold are written as the texts "NaN", "Infinity" and "-Infinity".
// A file that does not parse or does not match the format is set aside as prefs.json.corrupt
// (nothing is lost), a warning is logged and the store starts empty. So is one that cannot be
// read (a folder, a pipe, no permission, larger than MaxFileBytes); if it cannot be moved
// either, it is never written.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Storage/JsonLimits.h"

namespace Platform::Storage {

class PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.json";
    static constexpr int FormatVersion = 1;
    // A larger file is no store this game wrote; it is set aside unread.
    static constexpr std::size_t MaxFileBytes = JsonLimits::MaxBytes;

    // The game's store: prefs.json in DataFolder::Path(). It follows a change of the data
    // folder: the next call opens the new folder's file (unsaved changes of the old one are
    // dropped, so switch the folder before the store is used). The reference stays valid.
    static PreferenceStore& Instance();
    // Drops the game's store's memory and reads its file again (tests, after editing the file).
    static void ResetInstance();

    // A store on its own file (tests, tools). Reads the file now.
    explicit PreferenceStore(std::filesystem::path filePath);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Hands the store's changes to the writer thread: the caller never waits for the disk.
    // A write that fails is logged as an error; its values stay in memory and the next Save
    // writes them again. Thread-safe.
    void Save();
    // Saves and waits until the file is written; false when the write failed.
    bool Flush();

    // Forgets unsaved changes and reads the file again; opens `filePath` when given.
    void Reload();
    void Reload(std::filesystem::path filePath);

    std::filesystem::path FilePath() const;
    std::size_t Count() const;

    // Runs on the writer thread in every save of every store, once the save has taken the
    // store's changes and before it makes the text (tests hold a save there); empty: none.
    static void SetSaveHookForTests(std::function<void()> hook);

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Entries = std::map<std::string, Value>;
    // What changed since the writer thread last took the changes: every key set (a value) or
    // deleted (none), after everything was dropped when `cleared`.
    struct Changes {
        bool cleared = false;
        std::map<std::string, std::optional<Value>> entries;
    };

    void LoadLocked();
    void ChangedLocked(const std::string& key, std::optional<Value> value);
    // On the writer thread: brings `_saved` up to date with the changes handed over by the
    // saves so far, in their order, and answers the file's text.
    std::string MakeText();

    mutable std::mutex _mutex;
    std::filesystem::path _filePath;
    Entries _entries;
    Changes _changes;
    // The changes of each save asked for that the writer thread has not taken yet.
    std::vector<Changes> _handed;
    // The entries as of the last save; only the writer thread reads or writes them.
    Entries _saved;
    bool _dirty = false;
    bool _lastWriteFailed = false;
    // The file could not be read nor set aside: it is never overwritten.
    bool _fileKept = false;
};

}  // namespace Platform::Storage
