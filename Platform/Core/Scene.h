#pragma once
// A handle to a scene: stays valid while the scene is loaded (or being loaded); compares by
// identity. Default-constructed handles are invalid.
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;

namespace detail {
struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool persistent = false;
    std::vector<std::shared_ptr<GameObject>> roots;
};
}  // namespace detail

class Scene {
public:
    Scene() = default;
    explicit Scene(std::weak_ptr<detail::SceneData> data) : _data(std::move(data)) {}

    bool IsValid() const { return !_data.expired(); }
    bool IsLoaded() const;
    std::string Name() const;
    int BuildIndex() const;
    int Handle() const;
    std::size_t RootCount() const;
    std::vector<std::shared_ptr<GameObject>> RootObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.Handle() == b.Handle(); }

    std::shared_ptr<detail::SceneData> Data() const { return _data.lock(); }

private:
    std::weak_ptr<detail::SceneData> _data;
};

}  // namespace Platform
