#pragma once
// Makes a configuration asset loadable by ResourceLoader<T>: its resource is a JSON file whose
// "$type" names the asset class. A resource of another class answers none with the class that
// is there; a file of the right class with a broken field fails the load with FormatException.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/JsonLimits.h"
#include "Platform/Storage/Resources.h"
#include "Vesk/Vesk.Core/Resources/ResourceAssetTraits.h"

namespace Korvashane::Vesk::Features::Initialization {

template <typename T>
struct ConfigurationAssetTraits {
    static constexpr const char* TypeName = T::TypeName;

    static std::optional<T> TryLoad(std::string_view path, std::string& loadedTypeName) {
        auto text = Platform::Storage::Resources::LoadText(path);
        if (!text) return std::nullopt;
        nlohmann::ordered_json json;
        try {
            json = Platform::Storage::ParseLimitedOrderedJson(*text);
        } catch (const Platform::FormatException&) {
            json = nullptr;  // read as a text asset, as any text that is not a configuration
        }
        auto type = json.is_object() ? json.find("$type") : json.end();
        if (!json.is_object() || type == json.end() || !type->is_string()) {
            loadedTypeName = "TextAsset";
            return std::nullopt;
        }
        loadedTypeName = type->template get<std::string>();
        if (loadedTypeName != TypeName) return std::nullopt;
        try {
            return T::FromJson(json);
        } catch (const std::exception& e) {
            throw Platform::FormatException("Configuration asset '" + std::string(path) + "' is invalid: " + e.what());
        }
    }
};

}  // namespace Korvashane::Vesk::Features::Initialization
