#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUser.h"

namespace Korvashane::Vesk::Data::Users::Local {

// A USERS row; dirty only when IS_DIRTY holds exactly 1.
class LocalUserFromCursorMapper final : public Core::IMapper<Core::Database::ICursor, LocalUser> {
public:
    LocalUser Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
