/*
 * Stamps a season player draft with the update time and adds the statistics values, working on the
 * caller's draft in place.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutRemotePlayerGameStatisticsDocumentDraftCommand.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

FillOutRemotePlayerGameStatisticsDocumentDraftCommand::FillOutRemotePlayerGameStatisticsDocumentDraftCommand(
    std::shared_ptr<SeasonPlayerStatisticsFields::Serializer> serializer)
    : _serializer(std::move(serializer)) {
    // Tests the field, not the parameter: the parameter has been moved from and is null by now.
    if (!_serializer)
        throw Platform::ArgumentNullException("serializer");
}

std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutRemotePlayerGameStatisticsDocumentDraftCommand::Execute(
    const FillOutRemotePlayerGameStatisticsDocumentDraftCommandArgs& args) {
    // Copies the pointer, not the draft, so the caller's object is the one filled and returned.
    auto draft = args.DocumentDraft;
    if (!draft)
        throw Platform::ArgumentNullException("DocumentDraft");
    draft->SetValue("updated_at", Core::Cloud::CloudTime::ServerTimestamp());
    SeasonPlayerStatisticsFields::Set(*draft, *_serializer, args.GameStatistics);
    return draft;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
