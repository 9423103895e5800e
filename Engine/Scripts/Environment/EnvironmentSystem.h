#pragma once
// The process-wide themed values: base values from the environment asset, overridden by the
// styles applied since. Only the creation is locked; everything else is main-thread only.
//
// Bad assets never stop the game: a missing environment asset logs an error and leaves no base
// values; a base id given twice logs an error and keeps the first value.
#include <any>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scripts/Environment/EnvironmentChangedEventArgs.h"
#include "Engine/Scripts/Environment/EnvironmentProperty.h"
#include "Engine/Scripts/Environment/Properties/AudioClipProperty.h"
#include "Engine/Scripts/Environment/Properties/ColorGradient.h"
#include "Engine/Scripts/Environment/Styles/Style.h"
#include "Engine/Scripts/UI/InvalidCastException.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Signal.h"
#include "Platform/UI/Sprite.h"

namespace Korvashane::Engine::Environment {

class EnvironmentSystem {
public:
    static std::shared_ptr<EnvironmentSystem> Instance();
    // Empties both maps of the instance and forgets it.
    static void Destroy();

    // "Environment/Styles/" + the group's decimal value + "/" + styleId.
    static std::string GetEnvironmentAssetPath(StyleGroupId groupId, std::string_view styleId);

    // Loads the base values once.
    void Initialize();
    bool Initialized() const { return _initialized; }

    // Overrides the style's values; with `notify`, tells the receivers which ids it set. A style
    // that does not exist logs two warnings and changes nothing.
    void ApplyStyle(StyleGroupId groupId, std::string_view styleId, bool notify);
    // The style asset, or none (with a warning) when it is missing.
    std::shared_ptr<const Styles::Style> FindStyle(StyleGroupId groupId, std::string_view styleId) const;

    // The overriding property when a style set the id, else the base one;
    // KeyNotFoundException when neither exists.
    const EnvironmentProperty& GetEnvironmentProperty(EnvironmentPropertyId propertyId) const;

    Platform::Color GetColor(EnvironmentPropertyId propertyId) const { return Get<Platform::Color>(propertyId); }
    Properties::ColorGradient GetEnvironmentGradient(EnvironmentPropertyId propertyId) const {
        return Get<Properties::ColorGradient>(propertyId);
    }
    std::shared_ptr<Platform::UI::Sprite> GetSprite(EnvironmentPropertyId propertyId) const {
        return Get<std::shared_ptr<Platform::UI::Sprite>>(propertyId);
    }
    Properties::AudioClip GetAudioClip(EnvironmentPropertyId propertyId) const {
        return Get<Properties::AudioClip>(propertyId);
    }
    float GetFloat(EnvironmentPropertyId propertyId) const { return Get<float>(propertyId); }
    bool GetBoolean(EnvironmentPropertyId propertyId) const { return Get<bool>(propertyId); }
    // A new list on every call.
    std::vector<std::string> GetArray(EnvironmentPropertyId propertyId) const {
        return Get<std::vector<std::string>>(propertyId);
    }

    // The value as T; InvalidCastException when the id holds another kind.
    template <typename T>
    T Get(EnvironmentPropertyId propertyId) const {
        const auto* value = std::any_cast<T>(&GetEnvironmentProperty(propertyId).GetValue());
        if (value == nullptr) throw UI::InvalidCastException();
        return *value;
    }

    Platform::Signal<const EnvironmentChangedEventArgs&>& OnEnvironmentChanged() { return _onEnvironmentChanged; }

    EnvironmentSystem() = default;

private:
    static std::mutex _syncRoot;
    static std::atomic<std::shared_ptr<EnvironmentSystem>> s_instance;

    std::map<EnvironmentPropertyId, EnvironmentProperty> _properties;
    std::map<EnvironmentPropertyId, EnvironmentProperty> _overriddenProperties;
    bool _initialized = false;
    Platform::Signal<const EnvironmentChangedEventArgs&> _onEnvironmentChanged;
};

}  // namespace Korvashane::Engine::Environment
