/*
 * Declares the repository for players' season profiles: two reads that go through a document
 * mapper, and one transactional write that goes through the two document editors.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentPlayerProfileDocumentEditor.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentPlayerResultDocumentEditor.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerProfileFromDocumentMapperArgs.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

// Keeps no state between calls apart from its dependencies, so nothing read or written is cached
// here.
class RemoteTournamentsPlayersProfilesRepository final : public IRemoteTournamentsPlayersProfilesRepository {
public:
    using DocumentMapper =
        Core::IMapper<RemoteTournamentPlayerProfileFromDocumentMapperArgs, RemoteTournamentPlayerProfile>;

    // A null dependency raises ArgumentNullException that names it.
    RemoteTournamentsPlayersProfilesRepository(
        std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
        std::shared_ptr<DocumentMapper> documentMapper,
        std::shared_ptr<IRemoteTournamentPlayerResultDocumentEditor> resultDocumentEditor,
        std::shared_ptr<IRemoteTournamentPlayerProfileDocumentEditor> profileDocumentEditor);

    // The limit, the group time and the single game and property all come from settings.
    Platform::Async::Task<std::vector<RemoteTournamentPlayerProfile>> GetRemoteTournamentPlayersProfiles(
        const TournamentLeaderboardResultSettings& settings) override;
    // The entry is found by user and season; the tournament id in args only reaches the mapper and
    // does not narrow the lookup.
    Platform::Async::Task<std::optional<RemoteTournamentPlayerProfile>> GetRemoteTournamentPlayerProfile(
        const GetRemoteTournamentPlayerProfileArgs& args) override;
    // Returns the statistics as merged with the stored entry, which may differ from those in args.
    Platform::Async::Task<std::vector<Core::Entities::UserGameStatisticsItem>> CreateOrUpdateRemoteTournamentPlayerProfile(
        const CreateOrUpdateRemoteTournamentPlayerProfileArgs& args) override;

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    // Shared because the map functions of the reads capture it by value.
    std::shared_ptr<DocumentMapper> _documentMapper;
    // Used when the arguments carry a result; the profile editor is used on each write.
    std::shared_ptr<IRemoteTournamentPlayerResultDocumentEditor> _resultDocumentEditor;
    std::shared_ptr<IRemoteTournamentPlayerProfileDocumentEditor> _profileDocumentEditor;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
