/*
 * Lists the game ids with one query over GAMES. The column mapper is bound to the scheme's Id
 * column at construction, and that column alone makes up the result.
 */
#include "Vesk/Vesk.Data.Games/Local/GamesRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/GamesScheme.h"

namespace Korvashane::Vesk::Data::Games::Local {

GamesRepository::GamesRepository(std::shared_ptr<Core::Database::IDatabase> database)
    : _database(std::move(database)), _gameTypeFromCursorMapper(Core::Database::Scheme::GamesScheme::Id) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
}

std::vector<std::string> GamesRepository::GetGames() {
    return _database->Fetch("SELECT * FROM GAMES;", _gameTypeFromCursorMapper);
}

}  // namespace Korvashane::Vesk::Data::Games::Local
