#pragma once
// One statistic of a user document; dirty when the document has no owner id, is not
// confirmed by the server, or lacks the value.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Properties/UserGameStatisticsItemMapper.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserGameStatisticsItem.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserGameStatisticsItemFromDocumentMapperArgs.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class RemoteUserGameStatisticsItemFromDocumentMapper final
    : public Core::IMapper<RemoteUserGameStatisticsItemFromDocumentMapperArgs, RemoteUserGameStatisticsItem> {
public:
    explicit RemoteUserGameStatisticsItemFromDocumentMapper(
        std::unique_ptr<Core::Properties::UserGameStatisticsItemMapper<Core::Cloud::IDocument>>
            statisticsItemMapper);

    RemoteUserGameStatisticsItem Map(const RemoteUserGameStatisticsItemFromDocumentMapperArgs& args) override;

private:
    std::unique_ptr<Core::Properties::UserGameStatisticsItemMapper<Core::Cloud::IDocument>>
        _statisticsItemMapper;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
