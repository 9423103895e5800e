/*
 * Answers the list of games as plain id strings, using a shared database and a column mapper held
 * by value.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesRepository.h"

namespace Korvashane::Vesk::Data::Games::Local {

class GamesRepository final : public IGamesRepository {
public:
    explicit GamesRepository(std::shared_ptr<Core::Database::IDatabase> database);

    std::vector<std::string> GetGames() override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Despite its name it yields the id column, which the constructor chooses.
    Core::Database::ColumnValueMapper<std::string> _gameTypeFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Games::Local
