/*
 * Takes the owner id from the document, works out the path of one statistic, lets the general
 * mapper read it and adds the dirty flag. An item is answered even when the value is missing, so
 * callers must look at the flag.
 */
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserGameStatisticsItemFromDocumentMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersScheme.h"

namespace Korvashane::Vesk::Data::Users::Remote {

RemoteUserGameStatisticsItemFromDocumentMapper::RemoteUserGameStatisticsItemFromDocumentMapper(
    std::unique_ptr<Core::Properties::UserGameStatisticsItemMapper<Core::Cloud::IDocument>>
        statisticsItemMapper)
    : _statisticsItemMapper(std::move(statisticsItemMapper)) {
    if (!_statisticsItemMapper)
        throw Platform::ArgumentNullException("statisticsItemMapper");
}

RemoteUserGameStatisticsItem RemoteUserGameStatisticsItemFromDocumentMapper::Map(
    const RemoteUserGameStatisticsItemFromDocumentMapperArgs& args) {
    if (!args.Document)
        throw Platform::ArgumentNullException("Document");
    auto userId = args.Document->GetValue("id", "");
    auto path = Core::Cloud::Scheme::UsersScheme::GetGameStatisticsProperty(args.GameTypeId,
                                                                            args.GameProperty.Id(), false);
    auto item = _statisticsItemMapper->Map({args.Document, userId, args.GameTypeId, args.GameProperty, path});
    // Any one of the three is enough. A confirmed document with id "u1" but nothing at the path
    // gives a dirty item. The path is the one handed to the mapper, so the check concerns the same
    // value.
    bool isDirty = userId.empty() || args.Document->IsDirty() || !args.Document->HasValue(path);
    return RemoteUserGameStatisticsItem(std::move(item), isDirty);
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
