#pragma once
// The operator's way into the emulated server: acts as any named account (the security rules
// still apply to it) and issues credentials for existing accounts. Tools and tests only; the
// game reaches the server solely through CloudApp with the credential of its own device.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Cloud/DocumentServer.h"

namespace Platform::Cloud {

class ServerOperator {
public:
    explicit ServerOperator(std::shared_ptr<DocumentServer> server);

    std::optional<StoredDocument> Get(const std::string& documentPath, const std::string& uid) const;
    std::vector<StoredDocument> RunQuery(const QueryCriteria& query, const std::string& uid) const;
    void Commit(const std::vector<DocumentWrite>& writes, const std::string& uid) const;

    // A new credential for an existing account, for another device of the same player
    // (CloudAuth::SignInWithExistingAccount). Raises CloudException (NotFound) for an unknown
    // account.
    std::string IssueCredential(const std::string& uid) const;

private:
    std::shared_ptr<DocumentServer> _server;
};

}  // namespace Platform::Cloud
