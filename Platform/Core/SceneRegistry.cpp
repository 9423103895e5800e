/*
 * Keeps two independent tables: builders by scene name, and an ordered list of names whose
 * positions are the build indices. A name may stand in one without the other, so an index that
 * resolves to a name does not promise a builder.
 */
#include "Platform/Core/SceneRegistry.h"

#include <map>

namespace Platform {
namespace {

struct Registry {
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, SceneRegistry::Builder, std::less<>> builders;
    std::vector<std::string> buildList;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

void SceneRegistry::Register(std::string name, Builder builder) { R().builders[std::move(name)] = std::move(builder); }

bool SceneRegistry::Contains(std::string_view name) { return R().builders.find(name) != R().builders.end(); }

// Points into the map. Registering other names leaves the pointer valid, as map nodes do not move;
// Clear ends it.
const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) {
    auto it = R().builders.find(name);
    return it == R().builders.end() ? nullptr : &it->second;
}

// Sorted by name, the map's order, not by registration.
std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, builder] : R().builders) names.push_back(name);
    return names;
}

void SceneRegistry::SetBuildList(std::vector<std::string> names) { R().buildList = std::move(names); }

int SceneRegistry::AddToBuildList(std::string name) {
    // A name already listed keeps its index; a new one after two entries gets 3 - 1 = 2.
    int index = BuildIndexOf(name);
    if (index >= 0) return index;
    R().buildList.push_back(std::move(name));
    return static_cast<int>(R().buildList.size()) - 1;
}

const std::vector<std::string>& SceneRegistry::BuildList() { return R().buildList; }

std::optional<std::string> SceneRegistry::NameAtBuildIndex(int index) {
    auto& list = R().buildList;
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

// The first match wins: in a list of A, B, A the name A answers 0.
int SceneRegistry::BuildIndexOf(std::string_view name) {
    auto& list = R().buildList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneRegistry::Clear() {
    R().builders.clear();
    R().buildList.clear();
}

}  // namespace Platform
