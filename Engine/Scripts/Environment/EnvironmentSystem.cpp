#include "Engine/Scripts/Environment/EnvironmentSystem.h"

#include <fmt/format.h>

#include "Engine/Scripts/Environment/EnvironmentAsset.h"
#include "Engine/Scripts/Environment/Styles/StyleReference.h"
#include "Platform/Core/Log.h"

namespace Korvashane::Engine::Environment {
namespace {

// Style ids become resource paths: only letters, digits, '_' and '-' may name one.
bool IsSafeStyleId(std::string_view styleId) {
    for (char c : styleId) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '-';
        if (!safe) return false;
    }
    return true;
}

}  // namespace

std::mutex EnvironmentSystem::_syncRoot;
std::atomic<std::shared_ptr<EnvironmentSystem>> EnvironmentSystem::s_instance;

std::shared_ptr<EnvironmentSystem> EnvironmentSystem::Instance() {
    if (auto instance = s_instance.load()) return instance;
    std::lock_guard lock(_syncRoot);
    if (auto instance = s_instance.load()) return instance;
    auto instance = std::make_shared<EnvironmentSystem>();
    s_instance.store(instance);
    instance->Initialize();
    return instance;
}

void EnvironmentSystem::Destroy() {
    if (auto instance = s_instance.exchange(nullptr)) {
        instance->_properties.clear();
        instance->_overriddenProperties.clear();
    }
}

std::string EnvironmentSystem::GetEnvironmentAssetPath(StyleGroupId groupId, std::string_view styleId) {
    return fmt::format("Environment/Styles/{}/{}", static_cast<std::int32_t>(groupId), styleId);
}

void EnvironmentSystem::Initialize() {
    if (_initialized) return;
    if (const auto asset = EnvironmentAsset::Instance()) {
        for (auto& property : asset->Properties().AllProperties()) {
            const auto id = property.GetPropertyId();
            if (!_properties.emplace(id, std::move(property)).second)
                Platform::Log::Error(fmt::format(
                    "EnvironmentSystem: property id {} appears twice in \"{}\"; the first value is kept",
                    static_cast<std::int32_t>(id), EnvironmentAsset::ResourcePath));
        }
    }
    _initialized = true;
}

std::shared_ptr<const Styles::Style> EnvironmentSystem::FindStyle(StyleGroupId groupId,
                                                                   std::string_view styleId) const {
    if (styleId.empty()) return nullptr;
    std::shared_ptr<const Styles::StyleReference> reference;
    if (IsSafeStyleId(styleId)) reference = Styles::StyleReference::Load(GetEnvironmentAssetPath(groupId, styleId));
    if (!reference || !reference->Target()) {
        Platform::Log::Warning(fmt::format("Style [{}] not present!", styleId));
        return nullptr;
    }
    return reference->Target();
}

void EnvironmentSystem::ApplyStyle(StyleGroupId groupId, std::string_view styleId, bool notify) {
    const auto style = FindStyle(groupId, styleId);
    if (!style) {
        Platform::Log::Warning(fmt::format("Requested style is null: {}", styleId));
        return;
    }
    EnvironmentChangedEventArgs args;
    args.GroupId = style->GroupId();
    for (auto& property : style->GetEnvironmentProperties()) {
        const auto id = property.GetPropertyId();
        args.PropertyIds.push_back(id);
        _overriddenProperties.insert_or_assign(id, std::move(property));
    }
    if (notify && !_onEnvironmentChanged.Empty()) _onEnvironmentChanged.Emit(args);
}

const EnvironmentProperty& EnvironmentSystem::GetEnvironmentProperty(EnvironmentPropertyId propertyId) const {
    if (const auto it = _overriddenProperties.find(propertyId); it != _overriddenProperties.end()) return it->second;
    if (const auto it = _properties.find(propertyId); it != _properties.end()) return it->second;
    throw Platform::KeyNotFoundException(fmt::format("The given key '{}' was not present in the dictionary.",
                                                     static_cast<std::int32_t>(propertyId)));
}

}  // namespace Korvashane::Engine::Environment
