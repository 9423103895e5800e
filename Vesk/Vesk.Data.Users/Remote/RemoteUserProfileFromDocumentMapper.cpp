/*
 * Builds a profile from one document by combining two mappers: the user mapper runs once, then the
 * item mapper runs for each pair of game type and property. Both mappers are owned here and
 * checked at construction.
 */
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserProfileFromDocumentMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Users::Remote {

RemoteUserProfileFromDocumentMapper::RemoteUserProfileFromDocumentMapper(
    std::unique_ptr<RemoteUserFromDocumentMapper> remoteUserMapper,
    std::unique_ptr<RemoteUserGameStatisticsItemFromDocumentMapper> statisticsItemMapper)
    : _remoteUserMapper(std::move(remoteUserMapper)), _statisticsItemMapper(std::move(statisticsItemMapper)) {
    if (!_remoteUserMapper)
        throw Platform::ArgumentNullException("remoteUserMapper");
    if (!_statisticsItemMapper)
        throw Platform::ArgumentNullException("statisticsItemMapper");
}

RemoteUserProfile RemoteUserProfileFromDocumentMapper::Map(
    const RemoteUserProfileFromDocumentMapperArgs& args) {
    auto remoteUser = _remoteUserMapper->Map(args.Document);
    std::vector<RemoteUserGameStatisticsItem> statistics;
    // Two game types and three properties reserve six slots, the exact number the loops below
    // push. If either list is empty, the profile has no items.
    statistics.reserve(args.GameTypes.size() * args.GameProperties.size());
    for (const auto& gameTypeId : args.GameTypes)
        for (const auto& gameProperty : args.GameProperties)
            statistics.push_back(_statisticsItemMapper->Map({args.Document, gameProperty, gameTypeId}));
    return RemoteUserProfile(std::move(remoteUser), std::move(statistics));
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
