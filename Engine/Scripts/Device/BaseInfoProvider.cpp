#include "Engine/Scripts/Device/BaseInfoProvider.h"

#include <nlohmann/json.hpp>

#include "Platform/Storage/Json.h"

namespace Korvashane::Engine::Device {

BaseInfoProvider::Extinfo BaseInfoProvider::CollectExtinfo() {
    Extinfo record;
    record.extinfo = {
        GetExtInfoVer(),
        GetAppPkgName(),
        GetPkgVerCode(),
        GetPkgInfoVerName(),
        GetOsVersion(),
        GetDevModelName(),
        GetLocale(),
        GetDevTimezoneAbv(),
        GetCarrierName(),
        std::to_string(GetScreenWidth()),
        std::to_string(GetScreenHeight()),
        GetScreenDensity(),
        std::to_string(GetCpuCores()),
        std::to_string(GetExtStorageSize()),
        std::to_string(GetAvlStorageSize()),
        GetDevTimezone(),
    };
    return record;
}

std::string BaseInfoProvider::GetExtInfo() {
    // The array is written directly rather than cut out of the serialised record by removing
    // braces, which would also remove them from the values.
    nlohmann::json array = nlohmann::json::array();
    for (auto& text : CollectExtinfo().extinfo) array.push_back(std::move(text));
    return Platform::Storage::DumpCompact(array);
}

}  // namespace Korvashane::Engine::Device
