#pragma once
// Facebook avatars take their size from the "width" and "height" query values.
#include <cstdint>

#include "Vesk/Vesk.Core.Cloud/Authorization/IAvatarQualityCorrector.h"

namespace Korvashane::Vesk::Core::Cloud {

class FacebookAvatarQualityCorrector final : public IAvatarQualityCorrector {
public:
    explicit FacebookAvatarQualityCorrector(std::int32_t requiredAvatarSize);
    std::optional<std::string> Correct(const std::string& avatarUri) override;

private:
    std::string _requiredAvatarSize;
};

}  // namespace Korvashane::Vesk::Core::Cloud
