/*
 * Takes the database and the serializer for the results repository and refuses a null database at
 * construction, not at a later use.
 */
#include "Vesk/Vesk.Data.Games/Local/GamesResultsRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Games::Local {

GamesResultsRepository::GamesResultsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<Core::Properties::PropertyValueToEntryValueSerializer> propertyValueSerializer)
    : _database(std::move(database)), _propertyValueSerializer(std::move(propertyValueSerializer)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
}

}  // namespace Korvashane::Vesk::Data::Games::Local
