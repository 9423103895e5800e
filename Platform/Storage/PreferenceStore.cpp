#include "Platform/Storage/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

namespace Platform::Storage {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* TypeInt = "int";
constexpr const char* TypeFloat = "float";
constexpr const char* TypeString = "string";

// Thrown while reading a file that does not match the format; never leaves this file.
struct FormatError {
    std::string reason;
};

std::int32_t ReadInt(const Json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(number);
    } else if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return static_cast<std::int32_t>(number);
    }
    throw FormatError{"an int entry holds " + value.dump()};
}

float ReadFloat(const Json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    } else if (value.is_number()) {
        const auto number = value.get<double>();
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
    }
    throw FormatError{"a float entry holds " + value.dump()};
}

Json WriteFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);  // exact: a double holds every float
}

// Files are set aside under a name not yet taken, so an earlier bad file is kept too.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    std::error_code ec;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto target = std::filesystem::path(file).concat(".corrupt");
        if (attempt > 0) target.concat("." + std::to_string(attempt));
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(file, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

void RemoveAbandonedTemporaryFiles(const std::filesystem::path& file) {
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    const auto prefix = TemporaryFilePrefix(file);
    std::error_code ec;
    std::vector<std::filesystem::path> abandoned;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) abandoned.push_back(it->path());
    }
    for (auto& path : abandoned) std::filesystem::remove(path, ec);
}

struct InstanceState {
    std::mutex mutex;
    std::unique_ptr<PreferenceStore> store;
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
    } else if (shared.store->FilePath() != path) {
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
    std::lock_guard lock(_mutex);
    LoadLocked();
}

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

void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    std::lock_guard lock(_mutex);
    _entries[key] = value;
    _dirty = true;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    _entries[key] = value;
    _dirty = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _entries[key] = value;
    _dirty = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _entries.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    if (_entries.erase(key) > 0) _dirty = true;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _entries.clear();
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

bool PreferenceStore::Save() {
    std::lock_guard lock(_mutex);
    if (!_dirty) return true;
    try {
        WriteFileAtomically(_filePath, SerializeLocked());
    } catch (const std::exception& error) {
        Log::Error(std::string("Preferences were not saved: ") + error.what());
        return false;
    }
    _dirty = false;
    return true;
}

void PreferenceStore::Reload() {
    std::lock_guard lock(_mutex);
    LoadLocked();
}

void PreferenceStore::Reload(std::filesystem::path filePath) {
    std::lock_guard lock(_mutex);
    _filePath = std::move(filePath);
    LoadLocked();
}

std::string PreferenceStore::SerializeLocked() const {
    Json entries = Json::object();
    for (const auto& [key, value] : _entries) {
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
        entries[key] = std::move(entry);
    }
    Json document = Json::object();
    document["version"] = FormatVersion;
    document["entries"] = std::move(entries);
    return DumpCompact(document);
}

void PreferenceStore::LoadLocked() {
    _entries.clear();
    _dirty = false;
    // Left by a save that died before its rename; the file itself still holds the last save.
    RemoveAbandonedTemporaryFiles(_filePath);

    std::error_code ec;
    if (!std::filesystem::exists(_filePath, ec)) return;
    auto text = ReadFile(_filePath);
    if (!text) {
        Log::Warning("Could not read the preferences file '" + _filePath.string() +
                     "'; starting with empty preferences");
        return;
    }

    std::map<std::string, Value> loaded;
    try {
        Json document;
        try {
            document = Json::parse(*text);
        } catch (const nlohmann::json::exception& error) {
            throw FormatError{error.what()};
        }
        if (!document.is_object()) throw FormatError{"the document is not an object"};
        auto version = document.find("version");
        if (version == document.end() || !version->is_number_integer() || *version != FormatVersion)
            throw FormatError{"unknown format version"};
        auto entries = document.find("entries");
        if (entries == document.end() || !entries->is_object()) throw FormatError{"no entries"};
        for (const auto& [key, entry] : entries->items()) {
            if (!entry.is_object()) throw FormatError{"entry '" + key + "' is not an object"};
            auto type = entry.find("type");
            auto value = entry.find("value");
            if (type == entry.end() || !type->is_string() || value == entry.end())
                throw FormatError{"entry '" + key + "' has no type or value"};
            const auto& typeName = type->get_ref<const std::string&>();
            if (typeName == TypeInt) {
                loaded[key] = ReadInt(*value);
            } else if (typeName == TypeFloat) {
                loaded[key] = ReadFloat(*value);
            } else if (typeName == TypeString && value->is_string()) {
                loaded[key] = value->get<std::string>();
            } else {
                throw FormatError{"entry '" + key + "' has an unknown type or a value of another type"};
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
    _entries = std::move(loaded);
}

}  // namespace Platform::Storage
