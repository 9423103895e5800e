/*
 * Keeps typed preferences in memory and stores them as one versioned JSON file. Setters change
 * _entries, which the getters read, and note the same change in _changes; Save moves those changes
 * to _handed and queues a write; on the writer thread MakeText folds them into _saved and prints
 * that. The caller's values and the writer's copy are thus separate maps, and _mutex guards the
 * former and the hand-over between them. The FileWriter must be flushed before a load, and without
 * holding _mutex, as its work needs that lock.
 */
#include "Platform/Storage/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Core/Application.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/FileWriter.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/JsonLimits.h"
#include "Platform/Storage/SetAside.h"
#include "Platform/Storage/TemporaryFiles.h"

namespace Platform::Storage {
namespace {

using Json = nlohmann::ordered_json;

// These names are part of the file format: LoadLocked refuses a file with an unknown one, so
// renaming one makes existing files count as corrupt.
constexpr const char* TypeInt = "int";
constexpr const char* TypeFloat = "float";
constexpr const char* TypeString = "string";

// Thrown while reading a file that does not match the format; never leaves this file.
struct FormatError {
    std::string reason;
};

// Read into an unordered document: the store sorts its keys anyway, and an ordered one costs a
// search of every key per key.
using LoadedJson = nlohmann::json;

// The parser stores a number without a minus sign as unsigned and a negative one as signed, hence
// the two branches. 2147483648 is one past the int32 maximum and is refused rather than wrapped;
// 1.0 is a float to the parser and is refused too.
std::int32_t ReadInt(const LoadedJson& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(number);
    } else if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return static_cast<std::int32_t>(number);
    }
    throw FormatError{"an int entry holds " + JsonExcerpt(value)};
}

float ReadFloat(const LoadedJson& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    } else if (value.is_number()) {
        // A whole number such as 3 is accepted as well. 1e39 is finite as a double but beyond the
        // largest float, about 3.4e38, so it is refused before the cast.
        const auto number = value.get<double>();
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
    }
    throw FormatError{"a float entry holds " + JsonExcerpt(value)};
}

// JSON has no NaN or infinity, and the library would print them as null, which ReadFloat refuses;
// the three strings match the ones it reads.
Json WriteFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);  // exact: a double holds every float
}

using StoredValue = std::variant<std::int32_t, float, std::string>;

// An int of 5 becomes {"type":"int","value":5}. The type has to be stored, since a value of "NaN"
// may be a string or a float.
Json Entry(const StoredValue& value) {
    Json entry = Json::object();
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        entry["type"] = TypeInt;
        entry["value"] = *number;
    } else if (const auto* real = std::get_if<float>(&value)) {
        entry["type"] = TypeFloat;
        entry["value"] = WriteFloat(*real);
    } else {
        entry["type"] = TypeString;
        entry["value"] = std::get<std::string>(value);
    }
    return entry;
}

// The entries in the order of their keys, as the map holds them.
std::string Serialize(const std::map<std::string, StoredValue>& sorted) {
    Json entries = Json::object();
    // The keys come sorted and unique, so they are appended as they are: the ordered
    // document's own insert searches every key already there for each one.
    auto& items = static_cast<Json::object_t::Container&>(entries.get_ref<Json::object_t&>());
    items.reserve(sorted.size());
    for (const auto& [key, value] : sorted) items.emplace_back(key, Entry(value));
    Json document = Json::object();
    document["version"] = PreferenceStore::FormatVersion;
    document["entries"] = std::move(entries);
    return DumpCompact(document);
}

std::mutex& SaveHookMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void()>& SaveHook() {
    static std::function<void()> hook;
    return hook;
}

void RunSaveHook() {
    // The hook is copied under the lock and called without it, so a hook that takes long or sets
    // another hook does not block on SaveHookMutex.
    std::function<void()> hook;
    {
        std::lock_guard lock(SaveHookMutex());
        hook = SaveHook();
    }
    if (hook) hook();
}

struct InstanceState {
    std::mutex mutex;
    std::unique_ptr<PreferenceStore> store;
    Connection onPause;
};

InstanceState& Shared() {
    static InstanceState state;
    return state;
}

std::filesystem::path GameFilePath() { return DataFolder::Path() / PreferenceStore::FileName; }

}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    auto& shared = Shared();
    auto path = GameFilePath();
    std::lock_guard lock(shared.mutex);
    if (!shared.store) {
        shared.store = std::make_unique<PreferenceStore>(std::move(path));
        // A paused game may be killed without another word: its values go to the disk now.
        shared.onPause = Application::PauseChanged().Connect([](bool paused) {
            if (paused) PreferenceStore::Instance().Flush();
        });
    } else if (shared.store->FilePath() != path) {
        // The data folder has changed since the last call. The same object reads the new file, so
        // references handed out earlier stay valid; changes not saved by then are dropped.
        shared.store->Reload(std::move(path));
    }
    return *shared.store;
}

void PreferenceStore::ResetInstance() {
    auto& shared = Shared();
    auto path = GameFilePath();
    std::lock_guard lock(shared.mutex);
    if (shared.store) shared.store->Reload(std::move(path));
}

PreferenceStore::PreferenceStore(std::filesystem::path filePath) : _filePath(std::move(filePath)) {
    // A write of this file still on its way must land before the file is read.
    FileWriter::Instance().Flush();
    std::lock_guard lock(_mutex);
    LoadLocked();
}

PreferenceStore::~PreferenceStore() {
    // The writer tells this store how its writes went: none may be left when it goes.
    FileWriter::Instance().Flush();
}

// A key stored with another type answers the default, without conversion: after SetFloat("x", 3),
// GetInt("x", 7) returns 7. The other getters work the same way.
std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

// Replaces an entry of any type. Both maps change under one lock, so a save cannot pick up one
// without the other; setting an equal value still marks the store dirty.
void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    std::lock_guard lock(_mutex);
    _entries[key] = value;
    ChangedLocked(key, Value(value));
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    _entries[key] = value;
    ChangedLocked(key, Value(value));
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _entries[key] = value;
    ChangedLocked(key, Value(value));
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _entries.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    // An empty optional tells MakeText to erase the key from _saved. A missing key changes nothing
    // and causes no write.
    if (_entries.erase(key) > 0) ChangedLocked(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _entries.clear();
    // Earlier changes no longer matter, so they are replaced by the cleared mark; later ones add
    // to it. Setting a, clearing, then setting b hands over a cleared mark with b alone.
    _changes = Changes{true, {}};
    _dirty = true;
}

void PreferenceStore::ChangedLocked(const std::string& key, std::optional<Value> value) {
    // Between two saves the last change of a key counts: a set followed by a delete leaves just
    // the delete.
    _changes.entries.insert_or_assign(key, std::move(value));
    _dirty = true;
}

std::filesystem::path PreferenceStore::FilePath() const {
    std::lock_guard lock(_mutex);
    return _filePath;
}

std::size_t PreferenceStore::Count() const {
    std::lock_guard lock(_mutex);
    return _entries.size();
}

void PreferenceStore::Save() {
    std::lock_guard lock(_mutex);
    if (!_dirty) return;
    if (_fileKept) {
        Log::Error("Preferences were not saved: '" + _filePath.string() +
                   "' could not be read nor set aside, and is not overwritten");
        _lastWriteFailed = true;
        return;
    }
    // Cleared before the write is queued, not after it succeeds: a value set while the write is
    // under way sets it again and is caught by the next save.
    _dirty = false;
    // The save writes the store as it is now, not as it is when the writer gets to it: values
    // changed together are never written half-changed. The text is made on the writer thread,
    // so a burst of saves costs the caller nothing.
    _handed.push_back(std::exchange(_changes, Changes{}));
    FileWriter::Instance().Write(
        _filePath, [this] { return MakeText(); },
        [this](bool written) {
            std::lock_guard again(_mutex);
            _lastWriteFailed = !written;
            if (!written) {
                Log::Error("Preferences were not saved; they stay in memory for the next save");
                // The changes are no longer in _changes but in _handed or _saved, so the mark
                // alone makes the next save write them again.
                _dirty = true;
            }
        });
}

bool PreferenceStore::Flush() {
    Save();
    FileWriter::Instance().Flush();
    std::lock_guard lock(_mutex);
    return !_lastWriteFailed;
}

void PreferenceStore::Reload() {
    // Waits before taking _mutex: MakeText and the write's callback both lock it, so waiting with
    // it held could never end.
    FileWriter::Instance().Flush();
    std::lock_guard lock(_mutex);
    LoadLocked();
}

void PreferenceStore::Reload(std::filesystem::path filePath) {
    FileWriter::Instance().Flush();
    std::lock_guard lock(_mutex);
    _filePath = std::move(filePath);
    LoadLocked();
}

void PreferenceStore::SetSaveHookForTests(std::function<void()> hook) {
    std::lock_guard lock(SaveHookMutex());
    SaveHook() = std::move(hook);
}

std::string PreferenceStore::MakeText() {
    std::vector<Changes> handed;
    {
        // The swap alone needs the lock; the merging and printing below run without it, so the
        // game can read and set values meanwhile.
        std::lock_guard lock(_mutex);
        std::swap(handed, _handed);
    }
    // Batches go oldest first, and the cleared mark before the entries of its own batch, since
    // those were set after the clearing.
    for (auto& changes : handed) {
        if (changes.cleared) _saved.clear();
        for (auto& [key, value] : changes.entries) {
            if (value)
                _saved.insert_or_assign(key, std::move(*value));
            else
                _saved.erase(key);
        }
    }
    RunSaveHook();
    return Serialize(_saved);
}

// Expects _mutex held and the writer idle. A file that cannot be used leaves the store empty and
// not dirty, so nothing is written until a value changes.
void PreferenceStore::LoadLocked() {
    _entries.clear();
    // The writer's copy starts again from what is read here, whatever it held.
    _handed.clear();
    // The cleared mark makes the first save after a load empty _saved, which may still hold the
    // keys of another file.
    _changes = Changes{true, {}};
    _dirty = false;
    _fileKept = false;
    // Left by a save that died before its rename; the file itself still holds the last save.
    RemoveAbandonedTemporaryFiles(_filePath);

    std::error_code ec;
    if (!std::filesystem::exists(_filePath, ec)) return;
    auto read = ReadDataFile(_filePath, MaxFileBytes);
    if (!read) {
        // A folder, a pipe or a file without permission: the next save must not replace it.
        auto aside = SetAside(_filePath);
        _fileKept = !aside;
        Log::Warning("Could not read the preferences file '" + _filePath.string() +
                     "'; starting with empty preferences. " +
                     (aside ? "It is kept as '" + aside->string() + "'."
                            : std::string("It could not be set aside and will not be overwritten.")));
        return;
    }

    // Filled apart from _entries, so one bad entry drops the whole file instead of leaving half of
    // it loaded.
    std::map<std::string, Value> loaded;
    try {
        LoadedJson document;
        try {
            document = ParseLimitedJson(read.text);
        } catch (const FormatException& error) {
            throw FormatError{error.what()};
        }
        if (!document.is_object()) throw FormatError{"the document is not an object"};
        auto version = document.find("version");
        if (version == document.end() || !version->is_number_integer() || *version != FormatVersion)
            throw FormatError{"unknown format version"};
        auto entries = document.find("entries");
        if (entries == document.end() || !entries->is_object()) throw FormatError{"no entries"};
        for (const auto& [key, entry] : entries->items()) {
            const auto name = TextExcerpt(key);
            if (!entry.is_object()) throw FormatError{"entry '" + name + "' is not an object"};
            auto type = entry.find("type");
            auto value = entry.find("value");
            if (type == entry.end() || !type->is_string() || value == entry.end())
                throw FormatError{"entry '" + name + "' has no type or value"};
            const auto& typeName = type->get_ref<const std::string&>();
            if (typeName == TypeInt) {
                loaded[key] = ReadInt(*value);
            } else if (typeName == TypeFloat) {
                loaded[key] = ReadFloat(*value);
            } else if (typeName == TypeString && value->is_string()) {
                loaded[key] = value->get<std::string>();
            } else {
                throw FormatError{"entry '" + name + "' has an unknown type or a value of another type"};
            }
        }
    } catch (const FormatError& error) {
        auto aside = SetAside(_filePath);
        Log::Warning("The preferences file '" + _filePath.string() + "' is corrupt (" + error.reason +
                     "); starting with empty preferences. " +
                     (aside ? "The file is kept as '" + aside->string() + "'."
                            : std::string("The file could not be set aside.")));
        return;
    }
    // The writer's copy has to learn the loaded entries as well, or the first save would write
    // just the changed keys. This comes before the move, which gives loaded away.
    for (const auto& [key, value] : loaded) _changes.entries.emplace_hint(_changes.entries.end(), key, value);
    _entries = std::move(loaded);
}

}  // namespace Platform::Storage
