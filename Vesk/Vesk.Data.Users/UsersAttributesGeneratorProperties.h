/*
 * Declares a value type whose paths are set at construction and read through const getters.
 */
#pragma once
// The resource paths of the three word lists a generated user is drawn from.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::Users {

class UsersAttributesGeneratorProperties {
public:
    // Leaves all three paths empty, a state that SetGeneratorProperties refuses with
    // ArgumentException.
    UsersAttributesGeneratorProperties() = default;
    UsersAttributesGeneratorProperties(std::string namesTextAssetPath, std::string namesPrefixesTextAssetPath,
                                       std::string avatarsTextAssetPath);

    const std::string& NamesTextAssetPath() const { return _namesTextAssetPath; }
    const std::string& NamesPrefixesTextAssetPath() const { return _namesPrefixesTextAssetPath; }
    const std::string& AvatarsTextAssetPath() const { return _avatarsTextAssetPath; }

    // Compares all three paths, so a field added to the class joins the comparison without further
    // code.
    bool operator==(const UsersAttributesGeneratorProperties& other) const = default;
    std::string ToString() const;

private:
    std::string _namesTextAssetPath;
    std::string _namesPrefixesTextAssetPath;
    std::string _avatarsTextAssetPath;
};

}  // namespace Korvashane::Vesk::Data::Users
