#pragma once
// How ResourceLoader<T> tells what a resource is. A type T that can be loaded specializes
// ResourceAssetTraits<T> with:
//   static constexpr const char* TypeName;   // its simple name, for messages
//   static std::optional<T> TryLoad(std::string_view path, std::string& loadedTypeName);
// TryLoad answers the asset when the resource at `path` is a T, and otherwise none, with
// `loadedTypeName` set to the simple type name of what is there (empty when nothing is).
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Storage/Resources.h"
#include "Vesk/Vesk.Core/Resources/TextAsset.h"

namespace Korvashane::Vesk::Core {

template <typename T>
struct ResourceAssetTraits;

template <>
struct ResourceAssetTraits<TextAsset> {
    static constexpr const char* TypeName = "TextAsset";
    static std::optional<TextAsset> TryLoad(std::string_view path, std::string& loadedTypeName) {
        auto text = Platform::Storage::Resources::LoadText(path);
        if (!text) return std::nullopt;
        loadedTypeName = TypeName;
        auto slash = path.find_last_of('/');
        return TextAsset{std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), std::move(*text)};
    }
};

}  // namespace Korvashane::Vesk::Core
