/*
 * Reads the game properties by running one fixed query and letting the mapper turn its rows into
 * entities. Both collaborators are checked at construction, so the read can dereference them
 * without a test.
 */
#include "Vesk/Vesk.Data.Games/Local/GamesPropertiesRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Games::Local {

GamesPropertiesRepository::GamesPropertiesRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<GamePropertyFromCursorMapper> gamePropertyFromCursorMapper)
    : _database(std::move(database)), _gamePropertyFromCursorMapper(std::move(gamePropertyFromCursorMapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_gamePropertyFromCursorMapper)
        throw Platform::ArgumentNullException("gamePropertyFromCursorMapper");
}

std::vector<Core::Entities::GameProperty> GamesPropertiesRepository::GetGamesProperties() {
    // There is no WHERE clause and no cache here: each call loads the whole table.
    return _database->Fetch("SELECT * FROM GAMES_PROPERTIES;", *_gamePropertyFromCursorMapper);
}

}  // namespace Korvashane::Vesk::Data::Games::Local
