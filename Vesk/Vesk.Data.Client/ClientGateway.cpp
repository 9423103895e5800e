#include "Vesk/Vesk.Data.Client/ClientGateway.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/ClientScheme.h"

namespace Korvashane::Vesk::Data::Client {

using Core::Database::Scheme::ClientScheme;

ClientGateway::ClientGateway(std::shared_ptr<Core::Database::IDatabase> database)
    : _database(std::move(database)), _userIdMapper(ClientScheme::UserId) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
}

std::string ClientGateway::GetUserId() {
    auto rows = _database->Fetch("SELECT USER_ID FROM CLIENT;", _userIdMapper);
    return rows.empty() ? std::string() : rows.front();
}

void ClientGateway::SetUserId(const std::string& userId) {
    _database->Execute(
        "INSERT INTO CLIENT(USER_ID) VALUES(?) ON CONFLICT (ONE_ROW_CONSTRAINT) DO UPDATE SET USER_ID = "
        "excluded.USER_ID;",
        userId);
}

}  // namespace Korvashane::Vesk::Data::Client
