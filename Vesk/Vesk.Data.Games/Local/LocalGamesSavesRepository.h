/*
 * Declares a repository that holds the shared database and its own mapper from cursor rows to game
 * saves.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Games/Local/ILocalGamesSavesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/LocalGameSaveFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Games::Local {

class LocalGamesSavesRepository final : public ILocalGamesSavesRepository {
public:
    LocalGamesSavesRepository(std::shared_ptr<Core::Database::IDatabase> database,
                              std::unique_ptr<LocalGameSaveFromCursorMapper> localGameFromCursorMapper);

private:
    // May have other owners; non-null once the constructor has returned.
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Owned by this repository alone.
    std::unique_ptr<LocalGameSaveFromCursorMapper> _localGameFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Games::Local
