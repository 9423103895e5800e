#pragma once
// A signed-in account as the authentication service describes it.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform::Cloud {

// One sign-in provider linked to the account. Empty texts mean "not given".
struct UserInfo {
    std::string providerId;
    std::string uid;
    std::string displayName;
    std::string email;
    std::string photoUrl;

    bool operator==(const UserInfo&) const = default;
};

class CloudUser {
public:
    CloudUser() = default;
    CloudUser(std::string uid, bool isAnonymous, std::string providerId, std::vector<UserInfo> providerData = {},
              std::string displayName = {}, std::string email = {}, std::string photoUrl = {});

    const std::string& Uid() const { return _uid; }
    bool IsAnonymous() const { return _isAnonymous; }
    const std::string& ProviderId() const { return _providerId; }
    const std::vector<UserInfo>& ProviderData() const { return _providerData; }
    const std::string& DisplayName() const { return _displayName; }
    const std::string& Email() const { return _email; }
    const std::string& PhotoUrl() const { return _photoUrl; }

    bool operator==(const CloudUser&) const = default;

    nlohmann::json ToJson() const;
    // Refuses a record without a uid or with fields of the wrong kind with CloudException (DataLoss).
    static CloudUser FromJson(const nlohmann::json& json);

private:
    std::string _uid;
    bool _isAnonymous = false;
    std::string _providerId;
    std::vector<UserInfo> _providerData;
    std::string _displayName;
    std::string _email;
    std::string _photoUrl;
};

}  // namespace Platform::Cloud
