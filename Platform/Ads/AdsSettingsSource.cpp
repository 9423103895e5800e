/*
 * Looks up ads settings as text, then converts them to numbers or switches on request. Get asks
 * the environment first and turns to the file only when the variable is not set. File lookups
 * share one parsed document behind a mutex, renewed when the path or the file's version changes. A
 * missing or unusable value comes back as none, which leaves the default to the caller.
 */
#include "Platform/Ads/AdsSettingsSource.h"

#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <tuple>

#include "Platform/Core/Log.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

namespace Platform::Ads {

namespace {

std::optional<std::string> FromEnvironment(std::string_view name) {
    std::string variable = "TESSALINE_ADS_";
    // "fill_rate" becomes "TESSALINE_ADS_FILL_RATE". The cast matters because toupper is undefined
    // for negative char values.
    for (char c : name)
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const char* value = std::getenv(variable.c_str());
    // Only an unset variable counts as missing. One set to empty text is returned as such and
    // hides the file's value.
    if (!value)
        return std::nullopt;
    return std::string(value);
}

// The file as last read. Each setting is looked up in it, and the file is read again only
// once it has changed, so a bad file is read, and warned about, once.
struct FileCache {
    std::mutex mutex;
    std::filesystem::path path;
    std::optional<std::tuple<std::uintmax_t, std::int64_t, std::int64_t, ino_t>> version;
    std::optional<nlohmann::ordered_json> document;
};

FileCache& Cache() {
    // Never deleted, so the cache stays usable even while other static objects are being destroyed
    // at exit.
    static FileCache* cache = new FileCache();
    return *cache;
}

// None when the file is missing: the same answer every time, and nothing to warn about.
std::optional<std::tuple<std::uintmax_t, std::int64_t, std::int64_t, ino_t>> VersionOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    // Times are in nanoseconds: 1.5 s gives 1500000000. Change time and inode join size and
    // modification time so that a replacement with the same size and modification time is still
    // noticed.
    return std::make_tuple(static_cast<std::uintmax_t>(info.st_size),
                           static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                           static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec,
                           info.st_ino);
}

std::optional<nlohmann::ordered_json> ReadDocument(const std::filesystem::path& path) {
    auto read = Storage::ReadDataFile(path, AdsSettingsSource::MaxFileBytes);
    if (!read) {
        const bool tooLarge = read.outcome == Storage::DataFileRead::Outcome::TooLarge;
        Log::Warning(std::string("Ads settings file ") + AdsSettingsSource::FileName +
                     (tooLarge ? " is larger than " + std::to_string(AdsSettingsSource::MaxFileBytes) + " bytes"
                               : std::string(" cannot be read")) +
                     "; every ads setting keeps its default.");
        return std::nullopt;
    }
    auto document = Storage::ParseJson(read.text, AdsSettingsSource::FileName);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        Log::Warning(std::string("Ads settings file ") + AdsSettingsSource::FileName +
                     " is not a JSON object; every ads setting keeps its default.");
        return std::nullopt;
    }
    return document;
}

std::optional<std::string> FromFile(std::string_view name) {
    auto path = Storage::DataFolder::Path() / AdsSettingsSource::FileName;
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    // Taken before the file is read. If the file changes in between, the stored version is the
    // older one and the next lookup reads again.
    auto version = VersionOf(path);
    // The cached path starts empty, so the first lookup enters here. A failed read is remembered
    // together with its version, which keeps the warning from repeating on each lookup.
    if (path != cache.path || version != cache.version) {
        cache.path = path;
        cache.version = version;
        cache.document = version ? ReadDocument(path) : std::nullopt;
    }
    if (!cache.document)
        return std::nullopt;
    auto it = cache.document->find(std::string(name));
    // A JSON null counts as a missing key.
    if (it == cache.document->end() || it->is_null())
        return std::nullopt;
    // Strings are taken out directly because dump() would keep the quotes. Other values go through
    // dump(), so true becomes "true" and 0.5 becomes "0.5".
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

}  // namespace

std::optional<std::string> AdsSettingsSource::Get(std::string_view name) {
    if (auto value = FromEnvironment(name))
        return value;
    return FromFile(name);
}

std::optional<double> AdsSettingsSource::GetNumber(std::string_view name) {
    auto text = Get(name);
    if (!text)
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be used up: "0.5x" parses as 0.5 but stops at the "x" and is refused, as
    // is empty text. The range is not checked here.
    if (error != std::errc() || end != text->data() + text->size()) {
        Log::Warning("Ads setting " + std::string(name) + " is not a number; its default is used.");
        return std::nullopt;
    }
    return value;
}

std::optional<bool> AdsSettingsSource::GetBool(std::string_view name) {
    auto text = Get(name);
    if (!text)
        return std::nullopt;
    // Matching is exact and case-sensitive, so "True" ends in the warning below. A number 1 in the
    // file arrives as "1" and counts as on.
    if (*text == "1" || *text == "true" || *text == "on" || *text == "yes")
        return true;
    if (*text == "0" || *text == "false" || *text == "off" || *text == "no")
        return false;
    Log::Warning("Ads setting " + std::string(name) +
                 " is not a switch (1/0, true/false); its default is used.");
    return std::nullopt;
}

}  // namespace Platform::Ads
