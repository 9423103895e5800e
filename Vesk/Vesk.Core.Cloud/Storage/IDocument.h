#pragma once
// One document read from the cloud. Field paths are dot-separated through nested maps.
// A missing field gives the default; a field that cannot be converted gives the default
// and a warning.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Cloud/Value.h"

namespace Korvashane::Vesk::Core::Cloud {

class IDocument {
public:
    virtual ~IDocument() = default;
    virtual std::string GetDocumentId() const = 0;
    // Holds local writes the server has not confirmed, or was served from the cache.
    virtual bool IsDirty() const = 0;
    virtual bool HasValue(const std::string& path) const = 0;

    virtual bool GetValue(const std::string& path, bool defaultValue) const = 0;
    virtual std::int32_t GetValue(const std::string& path, std::int32_t defaultValue) const = 0;
    virtual std::int64_t GetValue(const std::string& path, std::int64_t defaultValue) const = 0;
    virtual double GetValue(const std::string& path, double defaultValue) const = 0;
    virtual std::string GetValue(const std::string& path, const std::string& defaultValue) const = 0;
    // Any value as stored ("object").
    virtual Platform::Cloud::Value GetValue(const std::string& path, const Platform::Cloud::Value& defaultValue) const = 0;
    virtual std::vector<Platform::Cloud::MapValue> GetValue(const std::string& path,
                                                            const std::vector<Platform::Cloud::MapValue>& defaultValue) const = 0;
    // Without this a text default would pick the boolean overload.
    std::string GetValue(const std::string& path, const char* defaultValue) const {
        return GetValue(path, std::string(defaultValue));
    }

    // Whole unix seconds of a timestamp field.
    virtual std::int64_t GetTimestamp(const std::string& path, std::int64_t defaultValue) const = 0;
    virtual std::chrono::system_clock::time_point GetDateTime(const std::string& path,
                                                              std::chrono::system_clock::time_point defaultValue) const = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
