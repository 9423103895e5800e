#pragma once
// A day key as its document id: "{year}-{month}-{day}" of its UTC date, no leading zeros (2024-3-7).
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class RemoteDcDayResultDocumentIdFromTimestampMapper final : public Core::IMapper<std::int64_t, std::string> {
public:
    std::string Map(const std::int64_t& input) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
