/*
 * Each query locks the weak reference anew and falls back to a neutral value once the scene data
 * is gone, so a stale handle can be asked without a check.
 */
#include "Platform/Core/Scene.h"

#include "Platform/Core/GameObject.h"

namespace Platform {

bool Scene::IsLoaded() const {
    auto d = _data.lock();
    return d && d->loaded;
}
std::string Scene::Name() const {
    auto d = _data.lock();
    return d ? d->name : std::string();
}
int Scene::BuildIndex() const {
    auto d = _data.lock();
    return d ? d->buildIndex : -1;
}
// Expired handles answer 0, so operator== finds two of them equal.
int Scene::Handle() const {
    auto d = _data.lock();
    return d ? d->handle : 0;
}
std::size_t Scene::RootCount() const {
    auto d = _data.lock();
    return d ? d->roots.size() : 0;
}
std::vector<std::shared_ptr<GameObject>> Scene::RootObjects() const {
    auto d = _data.lock();
    return d ? d->roots : std::vector<std::shared_ptr<GameObject>>{};
}

}  // namespace Platform
