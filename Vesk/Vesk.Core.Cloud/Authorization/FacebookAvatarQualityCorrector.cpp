/*
 * Rewrites a picture URL so that its query asks for the required size: the query is split into
 * pairs, the two size values are set, and the URL is put together again.
 */
#include "Vesk/Vesk.Core.Cloud/Authorization/FacebookAvatarQualityCorrector.h"

#include <string>

#include "Vesk/Vesk.Core.Cloud/Authorization/AvatarUri.h"

namespace Korvashane::Vesk::Core::Cloud {

FacebookAvatarQualityCorrector::FacebookAvatarQualityCorrector(std::int32_t requiredAvatarSize)
    : _requiredAvatarSize(std::to_string(requiredAvatarSize)) {}

std::optional<std::string> FacebookAvatarQualityCorrector::Correct(const std::string& avatarUri) {
    AvatarUri uri(avatarUri);
    auto pairs = AvatarUri::ParseQuery(uri.Query());
    // Existing values are replaced, repeated keys included, and a missing key is appended. With
    // size 256, "width=50" gets width 256 in place and height 256 added at the end.
    for (const char* name : {"width", "height"}) {
        bool found = false;
        for (auto& [key, value] : pairs) {
            if (key == name) {
                value = _requiredAvatarSize;
                found = true;
            }
        }
        if (!found) pairs.emplace_back(name, _requiredAvatarSize);
    }
    uri.SetQuery(AvatarUri::BuildQuery(pairs));
    return uri.ToString();
}

}  // namespace Korvashane::Vesk::Core::Cloud
