#pragma once
// An item of the backend's catalog; Path is the item's resource path.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class CatalogItem {
public:
    CatalogItem() = default;
    CatalogItem(std::string id, std::string path, std::string classValue, std::string family);

    const std::string& Id() const { return _id; }
    const std::string& Path() const { return _path; }
    const std::string& Class() const { return _class; }
    const std::string& Family() const { return _family; }

    // Compares the key only: Id.
    bool operator==(const CatalogItem& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _id;
    std::string _path;
    std::string _class;
    std::string _family;
};

}  // namespace Korvashane::Vesk::Core::Entities
