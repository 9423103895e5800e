/*
 * Implements the gateway's constructor and its two token calls. Both calls ask the cloud
 * authorization for a token and pass it through the same mapper, one after waiting for a sign-in,
 * the other at once from what is already held.
 */
#include "Vesk/Vesk.Data.Authorization/CloudAuthorizationGateway.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Authorization {

CloudAuthorizationGateway::CloudAuthorizationGateway(std::shared_ptr<Core::Cloud::ICloudManager> cloudManager,
                                                     std::shared_ptr<Core::Cloud::ICloudAuthorization> cloudAuthorization,
                                                     std::shared_ptr<CloudAuthTokenMapper> cloudAuthTokenMapper,
                                                     std::shared_ptr<CloudAuthProfileMapper> cloudAuthProfileMapper)
    : _cloudManager(std::move(cloudManager)),
      _cloudAuthorization(std::move(cloudAuthorization)),
      _cloudAuthTokenMapper(std::move(cloudAuthTokenMapper)),
      _cloudAuthProfileMapper(std::move(cloudAuthProfileMapper)) {
    // The checks look at the members because the parameters were emptied by the moves above. After
    // them the other methods can dereference all four pointers without testing again.
    if (!_cloudManager) throw Platform::ArgumentNullException("cloudManager");
    if (!_cloudAuthorization) throw Platform::ArgumentNullException("cloudAuthorization");
    if (!_cloudAuthTokenMapper) throw Platform::ArgumentNullException("cloudAuthTokenMapper");
    if (!_cloudAuthProfileMapper) throw Platform::ArgumentNullException("cloudAuthProfileMapper");
}

Platform::Async::Task<Core::Entities::CloudAuthToken> CloudAuthorizationGateway::Authorize() {
    // A failed sign-in is rethrown by co_await, so the mapping below is skipped. The mapper is
    // read through this after the wait, so the gateway must outlive the task.
    auto token = co_await _cloudAuthorization->Authorize();
    co_return _cloudAuthTokenMapper->Map(token);
}

std::optional<Core::Entities::CloudAuthToken> CloudAuthorizationGateway::GetAuthToken() {
    auto token = _cloudAuthorization->GetAuthToken();
    // Having no token is a normal answer here, not an error, and the mapper is not called for it.
    if (!token) return std::nullopt;
    return _cloudAuthTokenMapper->Map(*token);
}

}  // namespace Korvashane::Vesk::Data::Authorization
