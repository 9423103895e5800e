/*
 * Builds a style from a JSON asset and wraps it in a reference. Load has three outcomes: null when
 * there is no readable asset, a reference with a null target when the asset holds no usable style,
 * and a reference to a complete AssetStyle. Callers therefore have to check both the pointer and
 * Target().
 */
#include "Engine/Scripts/Environment/Styles/StyleReference.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "Engine/Scripts/Environment/Styles/AssetStyle.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Storage/Resources.h"

namespace Korvashane::Engine::Environment::Styles {

std::shared_ptr<const StyleReference> StyleReference::Load(std::string_view path) {
    if (!Platform::Storage::Resources::Exists(path)) return nullptr;
    const auto document = Platform::Storage::Resources::LoadJson(path);
    if (!document) return nullptr;
    const auto target = document->is_object() ? document->find("Target") : document->end();
    // A document without a "Target" object names no style, which is not logged here; a target
    // without an integer "GroupId" is.
    if (target == document->end() || !target->is_object())
        return std::make_shared<const StyleReference>(nullptr);
    const auto group = target->find("GroupId");
    if (group == target->end() || !group->is_number_integer()) {
        Logging::KVLog::LogError(fmt::format("{}: the style needs an integer \"GroupId\"", path));
        return std::make_shared<const StyleReference>(nullptr);
    }
    const auto include = target->find("IncludeInBuild");
    // Only an explicit false clears the flag.
    const bool includeInBuild = include == target->end() || !include->is_boolean() || include->get<bool>();
    auto style = std::make_shared<const AssetStyle>(static_cast<StyleGroupId>(group->get<std::int32_t>()),
                                                    includeInBuild,
                                                    Properties::PropertySet::FromJson(*target, path));
    return std::make_shared<const StyleReference>(std::move(style));
}

}  // namespace Korvashane::Engine::Environment::Styles
