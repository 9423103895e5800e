#pragma once
// Our stand-in for scene files: each scene is a named builder that creates its root objects,
// and the build list gives scenes their build indices (0 is the first scene the game opens).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Scene.h"

namespace Platform {

class SceneRegistry {
public:
    // Builds the scene's objects; objects created without a parent become its roots.
    using Builder = std::function<void(Scene)>;

    // Replaces a builder of the same name.
    static void Register(std::string name, Builder builder);
    static bool Contains(std::string_view name);
    static const Builder* Find(std::string_view name);
    static std::vector<std::string> Names();

    static void SetBuildList(std::vector<std::string> names);
    // Appends to the build list when not already in it; answers its build index.
    static int AddToBuildList(std::string name);
    static const std::vector<std::string>& BuildList();
    static std::optional<std::string> NameAtBuildIndex(int index);
    // -1 when the scene is not in the build list.
    static int BuildIndexOf(std::string_view name);

    static void Clear();
};

}  // namespace Platform
