/*
 * Reads a tournament's schedule by its document id and maps it. A schedule that names a different
 * tournament is still returned, but marked dirty.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsSchedulesRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentDocuments.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TrustedDocuments.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

// Both dependencies are required; a null one raises ArgumentNullException.
RemoteTournamentsSchedulesRepository::RemoteTournamentsSchedulesRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::shared_ptr<DocumentMapper> documentMapper)
    : _cloudStorage(std::move(cloudStorage)), _documentMapper(std::move(documentMapper)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_documentMapper)
        throw Platform::ArgumentNullException("documentMapper");
}

Platform::Async::Task<std::optional<RemoteTournamentSchedule>>
RemoteTournamentsSchedulesRepository::GetRemoteTournamentSchedule(const std::string& tournamentId) {
    auto query = _cloudStorage->CreateQuery("vesk_tournaments")->DocumentQuery(tournamentId);
    // The lambda gets its own shared reference to the mapper and does not need this.
    auto mapper = _documentMapper;
    auto map = [mapper](const RemoteTournamentDocuments::Document& document) {
        auto record = mapper->Map(document);
        // A record that is already dirty is returned as it is, without comparing names, since a
        // mismatch could only mark it dirty again.
        if (record.IsDirty() ||
            TrustedDocuments::Names(document->GetDocumentId(), record.Schedule().TournamentId(), "Schedule"))
            return record;
        // Rebuilt with the same schedule and the dirty flag set. The caller thus still receives
        // the contents and can tell them from an absent schedule.
        return RemoteTournamentSchedule(record.Schedule(), true);
    };
    auto reading = RemoteTournamentDocuments::ReadOne<RemoteTournamentSchedule>(query, map);
    co_return co_await reading;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
