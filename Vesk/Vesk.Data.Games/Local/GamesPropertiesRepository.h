/*
 * Joins a shared database with a row mapper of its own to serve the game properties.
 */
#pragma once
#include <memory>
#include <vector>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Games/Local/GamePropertyFromCursorMapper.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"

namespace Korvashane::Vesk::Data::Games::Local {

class GamesPropertiesRepository final : public IGamesPropertiesRepository {
public:
    // Throws ArgumentNullException if either argument is null.
    GamesPropertiesRepository(std::shared_ptr<Core::Database::IDatabase> database,
                              std::unique_ptr<GamePropertyFromCursorMapper> gamePropertyFromCursorMapper);

    std::vector<Core::Entities::GameProperty> GetGamesProperties() override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Lent to Fetch by reference, so the repository must stay alive while a read runs.
    std::unique_ptr<GamePropertyFromCursorMapper> _gamePropertyFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Games::Local
