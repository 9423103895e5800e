#pragma once
// A month document as its record. Year and month come from the document id ("2024-3"); an
// id that gives no valid date fails with ArgumentOutOfRangeException, and an unknown
// "status" fails with the state reader's error. Only the document's own dirtiness makes
// the record dirty.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/DcMonthState.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummary.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class RemoteDcMonthSummaryFromDocumentMapper final
    : public Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteDcMonthSummary> {
public:
    explicit RemoteDcMonthSummaryFromDocumentMapper(
        std::unique_ptr<Core::IMapper<std::string, Core::Entities::DcMonthState>> stateMapper);

    RemoteDcMonthSummary Map(const std::shared_ptr<Core::Cloud::IDocument>& input) override;

private:
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::DcMonthState>> _stateMapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
