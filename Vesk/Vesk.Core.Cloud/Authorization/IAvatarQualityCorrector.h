#pragma once
#include <optional>
#include <string>

namespace Korvashane::Vesk::Core::Cloud {

class IAvatarQualityCorrector {
public:
    virtual ~IAvatarQualityCorrector() = default;
    // The URL of a better picture; absent when it cannot make one.
    virtual std::optional<std::string> Correct(const std::string& avatarUri) = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
