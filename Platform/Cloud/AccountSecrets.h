#pragma once
// The server's side of credentials. An account record is the account's profile plus
// "secretDigests", the SHA-256 of every secret issued for it (one per signed-in device).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Cloud/CloudUser.h"
#include "Platform/Cloud/Credential.h"

namespace Platform::Cloud {

class IServerStorage;

namespace AccountSecrets {

// A new secret for the account, added to its record; the record is stored with the profile.
Credential Issue(IServerStorage& storage, const CloudUser& user);
// Stores the profile, keeping the secrets already issued.
void PutProfile(IServerStorage& storage, const CloudUser& user);
// The account the credential proves: "" for an empty credential; raises CloudException
// (Unauthenticated) for a credential that proves none.
std::string Verify(IServerStorage& storage, const Credential& credential);
// Whether any secret was ever issued for the account.
bool HasSecrets(IServerStorage& storage, const std::string& uid);

}  // namespace AccountSecrets
}  // namespace Platform::Cloud
