/*
 * Declares the repository for a user's season results, which reads them by query and writes them
 * as a batch of drafts.
 */
#pragma once
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentPlayerResultDocumentEditor.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersResultsRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

// Works on results alone; the profile repository can also write a result, but does so within its
// own transaction.
class RemoteTournamentsPlayersResultsRepository final : public IRemoteTournamentsPlayersResultsRepository {
public:
    using DocumentMapper =
        Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteTournamentPlayerResult>;
    using StateMapper = Core::IMapper<Core::Entities::TournamentPlayerResultState, std::string>;

    // Throws ArgumentNullException if one of the four dependencies is null.
    RemoteTournamentsPlayersResultsRepository(
        std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
        std::shared_ptr<DocumentMapper> documentMapper, std::shared_ptr<StateMapper> stateMapper,
        std::shared_ptr<IRemoteTournamentPlayerResultDocumentEditor> documentEditor);

    // Results whose owner or season does not fit the document are not returned as records, so the
    // list can be shorter than the collection.
    Platform::Async::Task<std::vector<RemoteTournamentPlayerResult>> GetRemoteTournamentPlayerResults(
        const GetRemoteTournamentPlayerResultsArgs& args) override;
    // Errors in making a draft come out of the call itself, those of sending come through the
    // task.
    Platform::Async::Task<> CreateOrUpdateRemoteTournamentPlayerResults(
        const CreateOrUpdateRemoteTournamentPlayerResultsArgs& args) override;

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    std::shared_ptr<DocumentMapper> _documentMapper;
    // Used while the query is built, so that a state is compared by its stored text.
    std::shared_ptr<StateMapper> _stateMapper;
    std::shared_ptr<IRemoteTournamentPlayerResultDocumentEditor> _documentEditor;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
