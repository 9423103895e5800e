/*
 * Makes a picture URL ask for the required size by replacing the path from its first "=" on, or by
 * appending the size when there is no "=".
 */
#include "Vesk/Vesk.Core.Cloud/Authorization/GoogleAvatarQualityCorrector.h"

#include <fmt/format.h>

#include "Vesk/Vesk.Core.Cloud/Authorization/AvatarUri.h"

namespace Korvashane::Vesk::Core::Cloud {

GoogleAvatarQualityCorrector::GoogleAvatarQualityCorrector(std::int32_t requiredAvatarSize)
    : _requiredAvatarSizeParam(fmt::format("=s{0}-c", requiredAvatarSize)) {}

std::optional<std::string> GoogleAvatarQualityCorrector::Correct(const std::string& avatarUri) {
    AvatarUri uri(avatarUri);
    auto path = uri.Path();
    auto equals = path.find('=');
    // With size 256 the suffix is "=s256-c": "/photo=s96-c" becomes "/photo=s256-c", "/photo"
    // gains the suffix, and "/photo=s256-c" stays as it is.
    if (equals == std::string::npos)
        path += _requiredAvatarSizeParam;
    else if (path.substr(equals) != _requiredAvatarSizeParam)
        path = path.substr(0, equals) + _requiredAvatarSizeParam;
    uri.SetPath(path);
    return uri.ToString();
}

}  // namespace Korvashane::Vesk::Core::Cloud
