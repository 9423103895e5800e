/*
 * Forwards reads, queries and commits to the document server under a uid the caller names, and
 * issues credentials from stored account records. The methods are const because only the pointer
 * stays unchanged; a commit still changes the server behind it.
 */
#include "Platform/CloudOperator/ServerOperator.h"

#include "Platform/Cloud/AccountSecrets.h"
#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/CloudUser.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/JsonLimits.h"

namespace Platform::Cloud {

ServerOperator::ServerOperator(std::shared_ptr<DocumentServer> server) : _server(std::move(server)) {
    // Tests the member, as the parameter has already been moved from.
    if (!_server) throw ArgumentNullException("server");
}

std::optional<StoredDocument> ServerOperator::Get(const std::string& documentPath, const std::string& uid) const {
    return _server->GetAs(documentPath, uid);
}

std::vector<StoredDocument> ServerOperator::RunQuery(const QueryCriteria& query, const std::string& uid) const {
    return _server->RunQueryAs(query, uid);
}

void ServerOperator::Commit(const std::vector<DocumentWrite>& writes, const std::string& uid) const {
    _server->CommitAs(writes, uid);
}

std::string ServerOperator::IssueCredential(const std::string& uid) const {
    auto record = _server->Storage().GetAccount(uid);
    // Must precede the dereference of the record below. Errors from parsing the record are not
    // caught here and reach the caller.
    if (!record) throw CloudException(CloudErrorCode::NotFound, "no account '" + Storage::TextExcerpt(uid) + "'");
    return AccountSecrets::Issue(_server->Storage(), CloudUser::FromJson(Storage::ParseLimitedJson(*record))).text;
}

}  // namespace Platform::Cloud
