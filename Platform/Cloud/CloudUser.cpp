/*
 * Converts an account to and from the JSON object that the device's session file holds and server
 * account records are read from. FromJson looks up the keys ToJson writes, so renaming one means
 * changing both, and data already stored would still carry the old key. A record of the wrong
 * shape throws CloudException (DataLoss) before any user is built.
 */
#include "Platform/Cloud/CloudUser.h"

#include <nlohmann/json.hpp>

#include "Platform/Cloud/CloudException.h"

namespace Platform::Cloud {
namespace {

// A missing key and a null both give an empty text; only another type, such as a number, throws. A
// caller that needs a value must test for empty, as FromJson does for the account's uid.
std::string Text(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return {};
    if (!it->is_string()) throw CloudException(CloudErrorCode::DataLoss, std::string("account field '") + key + "' is not text");
    return it->get<std::string>();
}

}  // namespace

CloudUser::CloudUser(std::string uid, bool isAnonymous, std::string providerId, std::vector<UserInfo> providerData,
                     std::string displayName, std::string email, std::string photoUrl)
    : _uid(std::move(uid)),
      _isAnonymous(isAnonymous),
      _providerId(std::move(providerId)),
      _providerData(std::move(providerData)),
      _displayName(std::move(displayName)),
      _email(std::move(email)),
      _photoUrl(std::move(photoUrl)) {}

nlohmann::json CloudUser::ToJson() const {
    // Made an array from the start, so a user without providers is written as [] and not as null,
    // which FromJson would refuse.
    auto providers = nlohmann::json::array();
    for (const auto& info : _providerData)
        providers.push_back({{"providerId", info.providerId},
                             {"uid", info.uid},
                             {"displayName", info.displayName},
                             {"email", info.email},
                             {"photoUrl", info.photoUrl}});
    return {{"uid", _uid},
            {"isAnonymous", _isAnonymous},
            {"providerId", _providerId},
            {"providerData", providers},
            {"displayName", _displayName},
            {"email", _email},
            {"photoUrl", _photoUrl}};
}

CloudUser CloudUser::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw CloudException(CloudErrorCode::DataLoss, "account record is not an object");
    auto uid = Text(json, "uid");
    if (uid.empty()) throw CloudException(CloudErrorCode::DataLoss, "account record has no uid");
    auto anonymous = json.find("isAnonymous");
    // The flag has no default, because SignInAnonymously reuses the current account only when it
    // is set.
    if (anonymous == json.end() || !anonymous->is_boolean())
        throw CloudException(CloudErrorCode::DataLoss, "account record has no anonymous flag");
    std::vector<UserInfo> providers;
    // An absent list means no providers, but a null one throws, unlike a null text.
    if (auto list = json.find("providerData"); list != json.end()) {
        if (!list->is_array()) throw CloudException(CloudErrorCode::DataLoss, "account provider data is not a list");
        for (const auto& entry : *list) {
            if (!entry.is_object()) throw CloudException(CloudErrorCode::DataLoss, "account provider entry is not an object");
            providers.push_back({Text(entry, "providerId"), Text(entry, "uid"), Text(entry, "displayName"),
                                 Text(entry, "email"), Text(entry, "photoUrl")});
        }
    }
    return CloudUser(uid, anonymous->get<bool>(), Text(json, "providerId"), std::move(providers),
                     Text(json, "displayName"), Text(json, "email"), Text(json, "photoUrl"));
}

}  // namespace Platform::Cloud
