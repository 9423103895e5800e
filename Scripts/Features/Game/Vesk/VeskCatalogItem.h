#pragma once
// The game's copy of a backend catalog item; Path is the resource path of its picture and
// may be empty.
#include <string>
#include <utility>

namespace Korvashane::Tessaline::Features::Game {

class VeskCatalogItem {
public:
    // The same as None().
    VeskCatalogItem() = default;
    VeskCatalogItem(std::string id, std::string classValue, std::string family, std::string path,
                    bool isNone = false)
        : _id(std::move(id)),
          _class(std::move(classValue)),
          _family(std::move(family)),
          _path(std::move(path)),
          _isNone(isNone) {}

    static VeskCatalogItem None() { return VeskCatalogItem({}, {}, {}, {}, true); }

    const std::string& Id() const { return _id; }
    const std::string& Class() const { return _class; }
    const std::string& Family() const { return _family; }
    const std::string& Path() const { return _path; }
    bool IsNone() const { return _isNone; }

private:
    std::string _id;
    std::string _class;
    std::string _family;
    std::string _path;
    bool _isNone = true;
};

}  // namespace Korvashane::Tessaline::Features::Game
