/*
 * Signs the user in to the cloud, anonymously when nobody is signed in yet, and describes that
 * user as a token or a profile. The current user is read afresh from the cloud's auth object on
 * each call, so the state held here is the manager, the avatar correctors and whether the token
 * was refreshed. Both descriptions rest on GetAuthUserInfo, which chooses the linked provider that
 * stands for the user. Authorize and GetAuthProfile throw when the cloud is not initialized or
 * nobody is signed in, while GetAuthToken returns nothing.
 */
#include "Vesk/Vesk.Core.Cloud/Authorization/CloudAuthorization.h"

#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/FacebookAvatarQualityCorrector.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/GoogleAvatarQualityCorrector.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/CloudNotInitializedException.h"
#include "Vesk/Vesk.Core.Cloud/NotAuthorizedInCloudException.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Core::Cloud {

using Platform::Cloud::CloudAuth;
using Platform::Cloud::CloudUser;

CloudAuthorization::CloudAuthorization(std::shared_ptr<ICloudManager> cloudManager)
    : _cloudManager(std::move(cloudManager)) {
    if (!_cloudManager) throw Platform::ArgumentNullException("cloudManager");
    _avatarQualityCorrector.Register(CloudAuth::GoogleProviderId,
                                     std::make_shared<GoogleAvatarQualityCorrector>(RequiredAvatarSize));
    _avatarQualityCorrector.Register(CloudAuth::FacebookProviderId,
                                     std::make_shared<FacebookAvatarQualityCorrector>(RequiredAvatarSize));
}

std::optional<CloudUser> CloudAuthorization::CurrentUser() {
    // There may be no auth object; that counts as nobody signed in.
    auto auth = CloudContext::Auth();
    return auth ? auth->CurrentUser() : std::nullopt;
}

bool CloudAuthorization::IsAuthorized() { return _cloudManager->IsInitialized() && CurrentUser().has_value(); }

Platform::Async::Task<AuthToken> CloudAuthorization::Authorize() {
    if (!_cloudManager->IsInitialized()) throw CloudNotInitializedException();
    // A failed refresh is swallowed in RefreshToken, so an existing user can still be authorized.
    if (CurrentUser()) co_await RefreshToken();
    // Asked again after the await, as the user may have changed meanwhile; the same holds for the
    // read below.
    if (!CurrentUser()) co_await SignInAnonymously();
    auto user = CurrentUser();
    if (!user) throw NotAuthorizedInCloudException();
    co_return GetCurrentUserAuthToken(*user);
}

Platform::Async::Task<> CloudAuthorization::RefreshToken() {
    // After one success, later sign-ins through this object skip the refresh.
    if (_tokenRefreshed) co_return;
    try {
        co_await CloudContext::Auth()->GetIdToken(true);
        _tokenRefreshed = true;
    } catch (const std::exception&) {
        // Tried again at the next sign-in.
        _tokenRefreshed = false;
    }
}

Platform::Async::Task<> CloudAuthorization::SignInAnonymously() {
    std::exception_ptr failure;
    try {
        co_await CloudContext::Auth()->SignInAnonymously();
    } catch (...) {
        failure = std::current_exception();
    }
    // Callers get any sign-in failure as an AggregateException around the original.
    if (failure) throw Platform::AggregateException(failure);
}

std::optional<AuthToken> CloudAuthorization::GetAuthToken() {
    if (!_cloudManager->IsInitialized()) return std::nullopt;
    auto user = CurrentUser();
    if (!user) return std::nullopt;
    return GetCurrentUserAuthToken(*user);
}

AuthToken CloudAuthorization::GetCurrentUserAuthToken(const CloudUser& user) {
    // Anonymity is tested first, so an anonymous user's provider data is not consulted.
    auto method = user.IsAnonymous() ? AuthMethod::Anonymously : GetAuthMethodByProviderId(GetAuthUserInfo(user).providerId);
    return AuthToken(user.Uid(), method);
}

// Picks the first linked provider with a recognised method other than the user's own. With Google
// as the user's own provider and Google and Facebook linked, the Facebook entry is chosen; with
// Google alone, the user's own fields are returned.
CloudAuthorization::AuthUserInfo CloudAuthorization::GetAuthUserInfo(const CloudUser& user) {
    auto ownMethod = GetAuthMethodByProviderId(user.ProviderId());
    for (const auto& entry : user.ProviderData()) {
        auto method = GetAuthMethodByProviderId(entry.providerId);
        if (method != ownMethod && method != AuthMethod::None && method != AuthMethod::Unknown)
            return {entry.providerId, entry.displayName, entry.email, entry.photoUrl};
    }
    return {user.ProviderId(), user.DisplayName(), user.Email(), user.PhotoUrl()};
}

AuthMethod CloudAuthorization::GetAuthMethodByProviderId(const std::string& providerId) {
    if (providerId == CloudAuth::GoogleProviderId) return AuthMethod::Google;
    if (providerId == CloudAuth::FacebookProviderId) return AuthMethod::Facebook;
    if (providerId == CloudAuth::EmailProviderId) return AuthMethod::Email;
    if (providerId.empty()) return AuthMethod::None;
    // Logged at each lookup, so one call of GetAuthUserInfo can log several times.
    VLog::LogMessage("For provider id '" + providerId + "' auth method set as Unknown");
    return AuthMethod::Unknown;
}

AuthProfile CloudAuthorization::GetAuthProfile() {
    if (!_cloudManager->IsInitialized()) throw CloudNotInitializedException();
    auto user = CurrentUser();
    if (!user) throw NotAuthorizedInCloudException();
    auto entry = GetAuthUserInfo(*user);
    // Each field falls back separately: a chosen entry with a name but no photo keeps its name and
    // takes the photo from another source. The provider id goes along because the correction rule
    // depends on it.
    auto avatar = !entry.photoUrl.empty() ? _avatarQualityCorrector.Correct(entry.photoUrl, entry.providerId)
                                          : FindUserAvatar(*user);
    auto name = !entry.displayName.empty() ? entry.displayName : FindUserName(*user);
    auto email = !entry.email.empty() ? entry.email : FindUserEmail(*user);
    // The id is the cloud user's, not the provider's, so it agrees with the token's; a missing
    // avatar becomes an empty string.
    return AuthProfile(user->Uid(), name, avatar.value_or(""), email);
}

// Prefers the first linked entry that has a photo and corrects it by that entry's provider; the
// user's own photo is the last resort and is returned uncorrected.
std::optional<std::string> CloudAuthorization::FindUserAvatar(const CloudUser& user) const {
    for (const auto& entry : user.ProviderData())
        if (!entry.photoUrl.empty()) return _avatarQualityCorrector.Correct(entry.photoUrl, entry.providerId);
    if (user.PhotoUrl().empty()) return std::nullopt;
    return user.PhotoUrl();
}

// The first linked entry with a name wins; without one the user's own name is returned, even if
// empty.
std::string CloudAuthorization::FindUserName(const CloudUser& user) {
    for (const auto& entry : user.ProviderData())
        if (!entry.displayName.empty()) return entry.displayName;
    return user.DisplayName();
}

// Same order as for the name: linked entries first, then the user's own address, which may be
// empty.
std::string CloudAuthorization::FindUserEmail(const CloudUser& user) {
    for (const auto& entry : user.ProviderData())
        if (!entry.email.empty()) return entry.email;
    return user.Email();
}

}  // namespace Korvashane::Vesk::Core::Cloud
