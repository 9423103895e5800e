/*
 * Turns a season result into a document draft ready to be written. The storage opens the draft in
 * the result owner's own collection, and the injected command fills it in. The caller receives the
 * draft and does the writing.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerResultDocumentEditor.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsResultsScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

RemoteTournamentPlayerResultDocumentEditor::RemoteTournamentPlayerResultDocumentEditor(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::unique_ptr<FillOut> fillOut)
    : _cloudStorage(std::move(cloudStorage)), _fillOut(std::move(fillOut)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_fillOut)
        throw Platform::ArgumentNullException("fillOut");
}

std::shared_ptr<Core::Cloud::IDocumentDraft> RemoteTournamentPlayerResultDocumentEditor::CreateDocument(
    const Core::Entities::TournamentPlayerResult& result, bool invalidateCreatedAt) {
    // The user id is part of the collection path and the season id names the document, so a user
    // has one result document per season.
    auto draft = _cloudStorage->CreateDocumentDraft(
        Core::Cloud::Scheme::UsersTournamentsSeasonsResultsScheme::GetCollectionPath(result.UserId()),
        result.TournamentSeasonId());
    return _fillOut->Execute({draft, result, invalidateCreatedAt});
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
