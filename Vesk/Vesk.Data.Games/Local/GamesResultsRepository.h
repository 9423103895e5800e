/*
 * Keeps a shared database and a serializer of its own, and adds no operations to the interface.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToEntryValueSerializer.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesResultsRepository.h"

namespace Korvashane::Vesk::Data::Games::Local {

class GamesResultsRepository final : public IGamesResultsRepository {
public:
    GamesResultsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<Core::Properties::PropertyValueToEntryValueSerializer> propertyValueSerializer);

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    // The unique_ptr makes the repository the serializer's sole owner and rules out copying the
    // repository.
    std::unique_ptr<Core::Properties::PropertyValueToEntryValueSerializer> _propertyValueSerializer;
};

}  // namespace Korvashane::Vesk::Data::Games::Local
