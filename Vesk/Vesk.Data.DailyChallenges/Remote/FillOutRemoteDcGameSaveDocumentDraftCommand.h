#pragma once
// Fills the "game" map of a day draft with the saved game and answers the same draft.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcGameSaveDocumentDraftCommandArgs.h"
namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class FillOutRemoteDcGameSaveDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                            FillOutRemoteDcGameSaveDocumentDraftCommandArgs> {
public:
    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(
        const FillOutRemoteDcGameSaveDocumentDraftCommandArgs& args) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
