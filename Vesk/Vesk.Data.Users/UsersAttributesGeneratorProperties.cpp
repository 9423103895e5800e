/*
 * Implements construction and text output for the set of three word list paths.
 */
#include "Vesk/Vesk.Data.Users/UsersAttributesGeneratorProperties.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Users {

// The order is names, prefixes, avatars. All three are strings, so swapped arguments would still
// compile and the wrong list would be drawn from.
UsersAttributesGeneratorProperties::UsersAttributesGeneratorProperties(std::string namesTextAssetPath,
                                                                       std::string namesPrefixesTextAssetPath,
                                                                       std::string avatarsTextAssetPath)
    : _namesTextAssetPath(std::move(namesTextAssetPath)),
      _namesPrefixesTextAssetPath(std::move(namesPrefixesTextAssetPath)),
      _avatarsTextAssetPath(std::move(avatarsTextAssetPath)) {}

// Quotes the paths in the constructor's order.
std::string UsersAttributesGeneratorProperties::ToString() const {
    return Core::Entities::EntityText::Quoted(_namesTextAssetPath, _namesPrefixesTextAssetPath,
                                              _avatarsTextAssetPath);
}

}  // namespace Korvashane::Vesk::Data::Users
