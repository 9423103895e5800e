/*
 * Turns a season player's profile into a document draft ready to be written. The storage opens the
 * draft under the shared season player collection, and the injected command then fills in its
 * fields. Nothing is written here: the caller gets the draft back.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerProfileDocumentEditor.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonPlayerDocumentIds.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

RemoteTournamentPlayerProfileDocumentEditor::RemoteTournamentPlayerProfileDocumentEditor(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::unique_ptr<FillOut> fillOut)
    : _cloudStorage(std::move(cloudStorage)), _fillOut(std::move(fillOut)) {
    // Tests the members, since the parameters were moved from and are null by now.
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_fillOut)
        throw Platform::ArgumentNullException("fillOut");
}

std::shared_ptr<Core::Cloud::IDocumentDraft> RemoteTournamentPlayerProfileDocumentEditor::CreateDocument(
    const Core::Entities::TournamentPlayerProfile& profile, bool invalidateJoinedAt,
    bool writeJoinedAt) {
    const auto& player = profile.TournamentPlayer();
    // The name is built from user and season, so the same pair addresses the same document.
    auto draft = _cloudStorage->CreateDocumentDraft(
        SeasonPlayerDocumentIds::Collection,
        SeasonPlayerDocumentIds::Of(player.Player().UserId(), player.TournamentSeasonId()));
    // The answer is whatever the command returns, not the local draft.
    return _fillOut->Execute({draft, player.Player(), player.JoinedAt(), player.TournamentId(),
                              player.TournamentSeasonId(), profile.UserGameStatistics(), invalidateJoinedAt,
                              writeJoinedAt});
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
