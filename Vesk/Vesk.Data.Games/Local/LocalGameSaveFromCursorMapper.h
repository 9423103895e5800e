/*
 * Declares the mapper from one cursor row to one local game save; it has no fields, so one
 * instance can serve many rows.
 */
#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Games/Local/LocalGameSave.h"

namespace Korvashane::Vesk::Data::Games::Local {

// A GAMES_SAVES row with its token.
class LocalGameSaveFromCursorMapper final : public Core::IMapper<Core::Database::ICursor, LocalGameSave> {
public:
    LocalGameSave Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::Games::Local
