#include "Engine/Scripts/Environment/EnvironmentAsset.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Storage/Resources.h"

namespace Korvashane::Engine::Environment {

std::shared_ptr<const EnvironmentAsset> EnvironmentAsset::Instance() {
    const auto document = Platform::Storage::Resources::LoadJson(ResourcePath);
    if (!document) {
        Logging::KVLog::LogError(fmt::format("EnvironmentAsset: no environment asset at \"{}\"", ResourcePath));
        return nullptr;
    }
    return std::make_shared<const EnvironmentAsset>(Properties::PropertySet::FromJson(*document, ResourcePath));
}

}  // namespace Korvashane::Engine::Environment
