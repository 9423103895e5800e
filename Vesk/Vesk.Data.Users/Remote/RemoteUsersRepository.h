/*
 * Declares a repository for remote users that holds a cloud storage, a command that fills user
 * drafts and a mapper that reads users from documents.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Data.Users/Remote/FillOutRemoteUserDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserFromDocumentMapper.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class RemoteUsersRepository final : public IRemoteUsersRepository {
public:
    // Takes over the command and the mapper, leaving the caller's pointers empty, and only stores
    // what it is given.
    RemoteUsersRepository(std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
                          std::unique_ptr<FillOutRemoteUserDocumentDraftCommand> fillOutUserCommand,
                          std::unique_ptr<RemoteUserFromDocumentMapper> remoteUserMapper)
        : _cloudStorage(std::move(cloudStorage)),
          _fillOutUserCommand(std::move(fillOutUserCommand)),
          _remoteUserMapper(std::move(remoteUserMapper)) {}

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    // The unique_ptr members make the repository non-copyable, so it has to be shared by pointer
    // or reference.
    std::unique_ptr<FillOutRemoteUserDocumentDraftCommand> _fillOutUserCommand;
    std::unique_ptr<RemoteUserFromDocumentMapper> _remoteUserMapper;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
