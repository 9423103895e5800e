#pragma once
// Signs the installation in to the cloud: the current cloud user, or a new anonymous one,
// with the user's id token refreshed once per process. Reads the user's profile with the
// providers' avatars rewritten to 256-pixel pictures.
#include <memory>
#include <optional>
#include <string>

#include "Platform/Cloud/CloudUser.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/AvatarQualityCorrector.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/ICloudAuthorization.h"
#include "Vesk/Vesk.Core.Cloud/ICloudManager.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudAuthorization final : public ICloudAuthorization {
public:
    static constexpr std::int32_t RequiredAvatarSize = 256;

    explicit CloudAuthorization(std::shared_ptr<ICloudManager> cloudManager);

    bool IsAuthorized() override;
    Platform::Async::Task<AuthToken> Authorize() override;
    std::optional<AuthToken> GetAuthToken() override;
    AuthProfile GetAuthProfile() override;

    static AuthMethod GetAuthMethodByProviderId(const std::string& providerId);

private:
    // The provider entry a user signed in with, or the user itself.
    struct AuthUserInfo {
        std::string providerId;
        std::string displayName;
        std::string email;
        std::string photoUrl;
    };

    Platform::Async::Task<> RefreshToken();
    static Platform::Async::Task<> SignInAnonymously();
    static std::optional<Platform::Cloud::CloudUser> CurrentUser();
    static AuthToken GetCurrentUserAuthToken(const Platform::Cloud::CloudUser& user);
    static AuthUserInfo GetAuthUserInfo(const Platform::Cloud::CloudUser& user);
    std::optional<std::string> FindUserAvatar(const Platform::Cloud::CloudUser& user) const;
    static std::string FindUserName(const Platform::Cloud::CloudUser& user);
    static std::string FindUserEmail(const Platform::Cloud::CloudUser& user);

    std::shared_ptr<ICloudManager> _cloudManager;
    AvatarQualityCorrector _avatarQualityCorrector;
    bool _tokenRefreshed = false;
};

}  // namespace Korvashane::Vesk::Core::Cloud
