/*
 * Looks up the corrector registered for a provider and applies it, falling back to the avatar it
 * was given, so a bad picture rule cannot fail the caller.
 */
#include "Vesk/Vesk.Core.Cloud/Authorization/AvatarQualityCorrector.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Core::Cloud {

void AvatarQualityCorrector::Register(const std::string& providerId, std::shared_ptr<IAvatarQualityCorrector> corrector) {
    _correctors[providerId] = std::move(corrector);
}

std::optional<std::string> AvatarQualityCorrector::Correct(const std::optional<std::string>& avatar,
                                                           const std::string& providerId) const {
    try {
        auto it = _correctors.find(providerId);
        // A missing avatar, an unknown provider and a null corrector all pass the input through
        // without logging.
        if (!avatar || it == _correctors.end() || !it->second) return avatar;
        auto corrected = it->second->Correct(*avatar);
        // Thrown for the handler just below, which logs it and returns the uncorrected avatar.
        if (!corrected) throw Platform::Exception("Corrected avatar is null! Provider id " + providerId + ";");
        return corrected;
    } catch (const std::exception& e) {
        VLog::LogError(e);
        return avatar;
    }
}

}  // namespace Korvashane::Vesk::Core::Cloud
