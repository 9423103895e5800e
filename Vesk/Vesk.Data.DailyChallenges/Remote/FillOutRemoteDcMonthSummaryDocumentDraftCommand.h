/*
 * Declares the command that turns a month summary into its document's fields, with the state's
 * text supplied by a mapper given at construction.
 */
#pragma once
// Fills a month draft and answers it; an unsupported state fails before anything is set.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/DcMonthState.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class FillOutRemoteDcMonthSummaryDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                            FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs> {
public:
    // Takes ownership of the mapper and throws ArgumentNullException if it is null.
    explicit FillOutRemoteDcMonthSummaryDocumentDraftCommand(
        std::unique_ptr<Core::IMapper<Core::Entities::DcMonthState, std::string>> stateMapper);

    // Throws ArgumentNullException for a null draft, before the mapper is called.
    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(
        const FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs& args) override;

private:
    // Set in the constructor and not null afterwards, so Execute calls it unchecked.
    std::unique_ptr<Core::IMapper<Core::Entities::DcMonthState, std::string>> _stateMapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
