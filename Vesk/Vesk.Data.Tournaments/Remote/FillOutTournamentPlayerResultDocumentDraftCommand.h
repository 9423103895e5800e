#pragma once
// Fills a season result draft. The state is mapped first, so a state the cloud has no text
// for fails before any field is set.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutTournamentPlayerResultDocumentDraftCommandArgs.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class FillOutTournamentPlayerResultDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                            FillOutTournamentPlayerResultDocumentDraftCommandArgs> {
public:
    using StateMapper = Core::IMapper<Core::Entities::TournamentPlayerResultState, std::string>;

    explicit FillOutTournamentPlayerResultDocumentDraftCommand(std::shared_ptr<StateMapper> stateMapper);

    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(
        const FillOutTournamentPlayerResultDocumentDraftCommandArgs& args) override;

private:
    std::shared_ptr<StateMapper> _stateMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
