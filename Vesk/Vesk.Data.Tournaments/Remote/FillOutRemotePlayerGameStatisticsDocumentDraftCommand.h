/*
 * Declares the command for a write that changes a player's statistics and nothing else about the
 * player. It sets no user, season or join fields, unlike the profile command, which shares the
 * same statistics helper.
 */
#pragma once
// Fills a season player draft with the update time and the statistics values only.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutRemotePlayerGameStatisticsDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonPlayerStatisticsFields.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class FillOutRemotePlayerGameStatisticsDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                            FillOutRemotePlayerGameStatisticsDocumentDraftCommandArgs> {
public:
    explicit FillOutRemotePlayerGameStatisticsDocumentDraftCommand(
        std::shared_ptr<SeasonPlayerStatisticsFields::Serializer> serializer);

    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(
        const FillOutRemotePlayerGameStatisticsDocumentDraftCommandArgs& args) override;

private:
    // Set once in the constructor, which rejects null, so Execute dereferences it without a check.
    std::shared_ptr<SeasonPlayerStatisticsFields::Serializer> _serializer;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
