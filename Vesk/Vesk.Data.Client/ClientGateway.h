#pragma once
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Client/IClientGateway.h"

namespace Korvashane::Vesk::Data::Client {

class ClientGateway final : public IClientGateway {
public:
    explicit ClientGateway(std::shared_ptr<Core::Database::IDatabase> database);

    std::string GetUserId() override;
    void SetUserId(const std::string& userId) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    Core::Database::ColumnValueMapper<std::string> _userIdMapper;
};

}  // namespace Korvashane::Vesk::Data::Client
