#pragma once
// Fills a season player draft: the player's non-empty fields, the join time only on a first
// join, the update time, then the statistics values; answers the draft.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutRemotePlayerProfileDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonPlayerStatisticsFields.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class FillOutRemotePlayerProfileDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                            FillOutRemotePlayerProfileDocumentDraftCommandArgs> {
public:
    explicit FillOutRemotePlayerProfileDocumentDraftCommand(
        std::shared_ptr<SeasonPlayerStatisticsFields::Serializer> serializer);

    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(
        const FillOutRemotePlayerProfileDocumentDraftCommandArgs& args) override;

private:
    std::shared_ptr<SeasonPlayerStatisticsFields::Serializer> _serializer;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
