#pragma once
// A GAMES_SAVES row: the game save and the row's integrity token.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/GameSave.h"

namespace Korvashane::Vesk::Data::Games::Local {

class LocalGameSave {
public:
    LocalGameSave() = default;
    LocalGameSave(Core::Entities::GameSave gameSave, std::string token);

    const Core::Entities::GameSave& GameSave() const { return _gameSave; }
    const std::string& Token() const { return _token; }

    // Rows of one save are equal, whatever their tokens.
    bool operator==(const LocalGameSave& other) const { return _gameSave == other._gameSave; }
    std::int32_t GetHashCode() const;
    // "'{save}', '{token}'" with the token masked: text forms reach the log, tokens never do.
    std::string ToString() const;

private:
    Core::Entities::GameSave _gameSave;
    std::string _token;
};

}  // namespace Korvashane::Vesk::Data::Games::Local
