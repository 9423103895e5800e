#pragma once
// Rewrites a provider's avatar URL to a larger picture, by the provider's rule.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Authorization/IAvatarQualityCorrector.h"

namespace Korvashane::Vesk::Core::Cloud {

class AvatarQualityCorrector {
public:
    // A later registration for the same provider id replaces the earlier one.
    void Register(const std::string& providerId, std::shared_ptr<IAvatarQualityCorrector> corrector);
    // The corrected avatar, or the given one when none is registered or the correction
    // fails (the failure is logged).
    std::optional<std::string> Correct(const std::optional<std::string>& avatar, const std::string& providerId) const;

private:
    std::map<std::string, std::shared_ptr<IAvatarQualityCorrector>> _correctors;
};

}  // namespace Korvashane::Vesk::Core::Cloud
