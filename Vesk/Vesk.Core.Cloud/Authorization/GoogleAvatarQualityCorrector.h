#pragma once
// Google avatars carry their size at the end of the path: ".../photo=s96-c".
#include <cstdint>

#include "Vesk/Vesk.Core.Cloud/Authorization/IAvatarQualityCorrector.h"

namespace Korvashane::Vesk::Core::Cloud {

class GoogleAvatarQualityCorrector final : public IAvatarQualityCorrector {
public:
    explicit GoogleAvatarQualityCorrector(std::int32_t requiredAvatarSize);
    std::optional<std::string> Correct(const std::string& avatarUri) override;

private:
    std::string _requiredAvatarSizeParam;
};

}  // namespace Korvashane::Vesk::Core::Cloud
