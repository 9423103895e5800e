/*
 * Works out the build's package identifier and keeps one copy for the whole process. Load layers
 * the settings file and then the environment over the default, passing each candidate through the
 * same form check. Current loads on first use and SetCurrent replaces or empties the slot, both
 * under one mutex.
 */
#include "Scripts/App/BuildSettings.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

namespace Korvashane::Tessaline::App {
namespace {

using Engine::Logging::KVLog;

// A malformed value leaves the settings as they were, so a bad environment value does not undo a
// good one from the file.
void ApplyPackageIdentifier(BuildSettings& settings, const std::string& value, const char* source) {
    if (BuildSettings::IsPackageIdentifier(value))
        settings.PackageIdentifier = value;
    else
        KVLog::LogPublicWarning(std::string(BuildSettings::PackageIdentifierVariable) + " in " + source +
                                " is not a package identifier; the default is used");
}

std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<BuildSettings>& CurrentSlot() {
    static std::optional<BuildSettings> settings;
    return settings;
}

}  // namespace

BuildSettings BuildSettings::Load() {
    BuildSettings settings;
    using Outcome = Platform::Storage::DataFileRead::Outcome;
    auto read = Platform::Storage::ReadDataFile(Platform::Storage::DataFolder::Path() / SettingsFileName, MaxFileBytes);
    if (read.outcome == Outcome::TooLarge || read.outcome == Outcome::Unreadable) {
        // Only ever written by hand, so left where it is.
        KVLog::LogPublicWarning(std::string(SettingsFileName) + " cannot be read (" + read.problem + "); it is ignored");
    } else if (read) {
        auto document = Platform::Storage::ParseJson(read.text, SettingsFileName);
        if (!document || !document->is_object()) {
            KVLog::LogPublicWarning(std::string(SettingsFileName) + " is not a JSON object; it is ignored");
        } else if (auto it = document->find(PackageIdentifierVariable); it != document->end()) {
            // A value that is not a string becomes an empty one, which fails the form check and so
            // gets the same warning.
            ApplyPackageIdentifier(settings, it->is_string() ? it->get<std::string>() : std::string(),
                                   SettingsFileName);
        }
    }
    // Read after the file so that it wins; a variable set to nothing counts as not set.
    if (const char* value = std::getenv(PackageIdentifierVariable); value != nullptr && *value != '\0')
        ApplyPackageIdentifier(settings, value, "the environment");
    return settings;
}

// Load runs with the mutex held, so nothing it calls may come back here. The reference points into
// the shared slot: do not keep it across a SetCurrent.
const BuildSettings& BuildSettings::Current() {
    std::lock_guard lock(CurrentMutex());
    auto& slot = CurrentSlot();
    if (!slot) slot = Load();
    return *slot;
}

void BuildSettings::SetCurrent(std::optional<BuildSettings> settings) {
    std::lock_guard lock(CurrentMutex());
    CurrentSlot() = std::move(settings);
}

bool BuildSettings::IsPackageIdentifier(const std::string& value) {
    if (value.empty() || value.size() > 255) return false;
    std::size_t segments = 0, start = 0;
    // The bound is inclusive so that a trailing dot is caught: "a.b." has size 4, start reaches 4,
    // and the empty segment there is refused. "com.a" gives segments at 0 and 4, then start
    // becomes 6 and the loop ends with two.
    while (start <= value.size()) {
        auto end = value.find('.', start);
        if (end == std::string::npos) end = value.size();
        if (end == start || !std::isalpha(static_cast<unsigned char>(value[start]))) return false;
        for (auto i = start; i < end; ++i)
            if (!std::isalnum(static_cast<unsigned char>(value[i])) && value[i] != '_') return false;
        ++segments;
        start = end + 1;
    }
    return segments >= 2;
}

}  // namespace Korvashane::Tessaline::App
