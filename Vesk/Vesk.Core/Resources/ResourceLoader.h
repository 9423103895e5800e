#pragma once
// Loads one typed resource by path. The task fails with UnassignedReferenceException when
// nothing is at the path or it is of another type; a failed load keeps what an earlier
// successful load stored.
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Resources/ResourceAssetTraits.h"
#include "Vesk/Vesk.Core/Resources/UnassignedReferenceException.h"

namespace Korvashane::Vesk::Core {

template <typename T>
class ResourceLoader {
public:
    Platform::Async::Task<T> Load(std::string resourcePath) {
        _done = false;
        _resourcePath = resourcePath;
        std::string loadedTypeName;
        auto asset = ResourceAssetTraits<T>::TryLoad(resourcePath, loadedTypeName);
        if (!asset) {
            bool present = !loadedTypeName.empty();
            throw UnassignedReferenceException(
                "Resource at path '" + resourcePath + "' is not present ('" + (present ? "True" : "False") + "') or\n" +
                "specified asset type is not correct ('False' => requested " +
                ResourceAssetTraits<T>::TypeName + "; loaded " + loadedTypeName + ")!");
        }
        _resource = *asset;
        _done = true;
        co_return std::move(*asset);
    }

    const T& GetResource() const {
        if (!_done || !_resource)
            throw UnassignedReferenceException("Resource at path '" + _resourcePath + "' is not loaded yet!");
        return *_resource;
    }

private:
    std::optional<T> _resource;
    bool _done = false;
    std::string _resourcePath;
};

}  // namespace Korvashane::Vesk::Core
