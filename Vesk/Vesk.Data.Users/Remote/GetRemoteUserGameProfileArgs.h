/*
 * The values are set together by the constructor and read through const getters. There are no
 * setters, so changing a request means assigning a whole new one.
 */
#pragma once
// Which user document to read and which statistics to take from it.
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/GameProperty.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class GetRemoteUserGameProfileArgs {
public:
    GetRemoteUserGameProfileArgs() = default;
    // Parameters are taken by value and moved into place, so a caller passing temporaries or moved
    // lists avoids copying them.
    GetRemoteUserGameProfileArgs(std::string userId, std::vector<std::string> gameTypes,
                                 std::vector<Core::Entities::GameProperty> gameProperties)
        : _userId(std::move(userId)),
          _gameTypes(std::move(gameTypes)),
          _gameProperties(std::move(gameProperties)) {}

    const std::string& UserId() const { return _userId; }
    // Refers to the member itself, so it is valid only as long as these arguments live.
    const std::vector<std::string>& GameTypes() const { return _gameTypes; }
    const std::vector<Core::Entities::GameProperty>& GameProperties() const { return _gameProperties; }

private:
    std::string _userId;
    std::vector<std::string> _gameTypes;
    std::vector<Core::Entities::GameProperty> _gameProperties;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
