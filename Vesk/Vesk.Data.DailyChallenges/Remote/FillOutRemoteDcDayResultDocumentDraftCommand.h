#pragma once
// Fills a day draft with the day result's fields and answers the same draft.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcDayResultDocumentDraftCommandArgs.h"
namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class FillOutRemoteDcDayResultDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                            FillOutRemoteDcDayResultDocumentDraftCommandArgs> {
public:
    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(
        const FillOutRemoteDcDayResultDocumentDraftCommandArgs& args) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
