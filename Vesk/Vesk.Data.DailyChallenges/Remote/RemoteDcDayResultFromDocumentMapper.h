#pragma once
// A day document as its record. Missing fields read as their defaults; the game save is
// built also when the document has no "game" map. The record is dirty when the document is
// (pending writes, or from the cache) or names no owner.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDayResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class RemoteDcDayResultFromDocumentMapper final
    : public Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteDcDayResult> {
public:
    RemoteDcDayResult Map(const std::shared_ptr<Core::Cloud::IDocument>& input) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
