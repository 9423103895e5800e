#pragma once
#include "Vesk/Vesk.Core.Cloud/Authorization/AuthMethod.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/CloudAuthMethod.h"

namespace Korvashane::Vesk::Data::Authorization {

class CloudAuthMethodMapper final : public Core::IMapper<Core::Cloud::AuthMethod, Core::Entities::CloudAuthMethod> {
public:
    // Same number and name; anything else raises NotImplementedException.
    Core::Entities::CloudAuthMethod Map(const Core::Cloud::AuthMethod& input) override;
};

}  // namespace Korvashane::Vesk::Data::Authorization
