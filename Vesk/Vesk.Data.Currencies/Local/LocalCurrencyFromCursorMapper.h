#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrency.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

// A CURRENCIES row with its token.
class LocalCurrencyFromCursorMapper final : public Core::IMapper<Core::Database::ICursor, LocalCurrency> {
public:
    LocalCurrency Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local
