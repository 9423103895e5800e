/*
 * Reads typed fields from a cloud document snapshot without letting a bad field stop the caller.
 * The typed getters each pass a converter to Read, which gives the caller's default when the field
 * is absent or when the lookup or conversion throws a standard exception. The snapshot is set on
 * construction and not replaced, so repeated reads work on the same data.
 */
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocument.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Core::Cloud {

using Platform::Cloud::MapValue;
using Platform::Cloud::Value;

CloudDocument::CloudDocument(std::shared_ptr<const Platform::Cloud::DocumentSnapshot> documentSnapshot)
    : _documentSnapshot(std::move(documentSnapshot)) {
    // Checked once here, because the other methods use the snapshot without testing it.
    if (!_documentSnapshot) throw Platform::ArgumentNullException("DocumentSnapshot can not be null!");
}

bool CloudDocument::IsDirty() const {
    const auto& metadata = _documentSnapshot->Metadata();
    // Either flag is enough: a snapshot from the cache counts as dirty even when no write is
    // pending.
    return metadata.hasPendingWrites || metadata.isFromCache;
}

bool CloudDocument::HasValue(const std::string& path) const {
    try {
        // Tests presence only. A field of another type still counts as present, so a true result
        // does not promise that GetValue will return something other than its default.
        return _documentSnapshot->ContainsField(path);
    } catch (const std::exception& e) {
        VLog::LogWarning(fmt::format("Get value error: {0}!", e.what()));
        return false;
    }
}

// Callers name T explicitly, because it could not be deduced from a lambda passed for the
// std::function parameter.
template <typename T>
T CloudDocument::Read(const std::string& path, T defaultValue, const char* warning,
                      const std::function<T(const Value&)>& convert) const {
    try {
        // A server time not filled in yet reads as no value.
        auto field = _documentSnapshot->GetField(path);
        // An absent field is a normal case and gives the default without a warning.
        if (!field) return defaultValue;
        // The conversion runs inside the try, so a converter that throws on an unsuitable value
        // also ends in the default, with a warning.
        return convert(*field);
    } catch (const std::exception& e) {
        // fmt::runtime is needed because the format text is a parameter, not a compile-time
        // constant. Its placeholders are therefore checked only when the warning is written; a bad
        // one would throw out of this handler, past the default.
        VLog::LogWarning(fmt::format(fmt::runtime(warning), e.what()));
        return defaultValue;
    }
}

bool CloudDocument::GetValue(const std::string& path, bool defaultValue) const {
    return Read<bool>(path, defaultValue, "Get value error: {0}!", [](const Value& v) { return v.AsBoolean(); });
}

std::int32_t CloudDocument::GetValue(const std::string& path, std::int32_t defaultValue) const {
    return Read<std::int32_t>(path, defaultValue, "Get value error: {0}!", [](const Value& v) { return v.AsInt32(); });
}

std::int64_t CloudDocument::GetValue(const std::string& path, std::int64_t defaultValue) const {
    return Read<std::int64_t>(path, defaultValue, "Get value error: {0}!", [](const Value& v) { return v.AsInt64(); });
}

double CloudDocument::GetValue(const std::string& path, double defaultValue) const {
    return Read<double>(path, defaultValue, "Get value error: {0}!", [](const Value& v) { return v.AsDouble(); });
}

std::string CloudDocument::GetValue(const std::string& path, const std::string& defaultValue) const {
    return Read<std::string>(path, defaultValue, "Get value error: {0}!", [](const Value& v) { return v.AsString(); });
}

Value CloudDocument::GetValue(const std::string& path, const Value& defaultValue) const {
    // The value passes through as stored, so no conversion can fail here.
    return Read<Value>(path, defaultValue, "Get value error: {0}!", [](const Value& v) { return v; });
}

std::vector<MapValue> CloudDocument::GetValue(const std::string& path, const std::vector<MapValue>& defaultValue) const {
    return Read<std::vector<MapValue>>(path, defaultValue, "Get value error: {0}!", [](const Value& v) {
        std::vector<MapValue> maps;
        // All or nothing: if AsMap throws for the third item, the two maps already collected are
        // dropped and the caller gets the whole default.
        for (const auto& item : v.AsList()) maps.push_back(item.AsMap());
        return maps;
    });
}

std::int64_t CloudDocument::GetTimestamp(const std::string& path, std::int64_t defaultValue) const {
    return Read<std::int64_t>(path, defaultValue, "Get timestamp error: {0}!", [](const Value& v) {
        // Goes through whole seconds, so a fraction of a second is lost; GetDateTime uses the time
        // point directly instead.
        return UnixTime::GetUnixTimestamp(v.AsTimestamp().ToSysSeconds());
    });
}

std::chrono::system_clock::time_point CloudDocument::GetDateTime(const std::string& path,
                                                                 std::chrono::system_clock::time_point defaultValue) const {
    return Read<std::chrono::system_clock::time_point>(path, defaultValue, "Get DateTime error: {0}!",
                                                       [](const Value& v) { return v.AsTimestamp().ToTimePoint(); });
}

}  // namespace Korvashane::Vesk::Core::Cloud
