/*
 * Takes over the repository's database and mapper and refuses a null database at construction.
 */
#include "Vesk/Vesk.Data.Games/Local/LocalGamesSavesRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Games::Local {

LocalGamesSavesRepository::LocalGamesSavesRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<LocalGameSaveFromCursorMapper> localGameFromCursorMapper)
    : _database(std::move(database)), _localGameFromCursorMapper(std::move(localGameFromCursorMapper)) {
    // Tests the member, since the parameter has been moved from and is already empty.
    if (!_database)
        throw Platform::ArgumentNullException("database");
}

}  // namespace Korvashane::Vesk::Data::Games::Local
