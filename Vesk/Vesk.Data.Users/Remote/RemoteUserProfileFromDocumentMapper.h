#pragma once
// A user document with one statistics item per game (outer) and property (inner), present
// in the document or not.
#include <memory>

#include "Vesk/Vesk.Data.Users/Remote/RemoteUserFromDocumentMapper.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserGameStatisticsItemFromDocumentMapper.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserProfile.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserProfileFromDocumentMapperArgs.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class RemoteUserProfileFromDocumentMapper final
    : public Core::IMapper<RemoteUserProfileFromDocumentMapperArgs, RemoteUserProfile> {
public:
    RemoteUserProfileFromDocumentMapper(
        std::unique_ptr<RemoteUserFromDocumentMapper> remoteUserMapper,
        std::unique_ptr<RemoteUserGameStatisticsItemFromDocumentMapper> statisticsItemMapper);

    RemoteUserProfile Map(const RemoteUserProfileFromDocumentMapperArgs& args) override;

private:
    std::unique_ptr<RemoteUserFromDocumentMapper> _remoteUserMapper;
    std::unique_ptr<RemoteUserGameStatisticsItemFromDocumentMapper> _statisticsItemMapper;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
