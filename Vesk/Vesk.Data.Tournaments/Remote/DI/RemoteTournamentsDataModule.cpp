/*
 * Wires up the six remote tournament repositories on top of the cloud storage. The constructor
 * creates the mappers that factories share, then registers one factory per repository with
 * SingleInstance; the storage is fetched inside the factories. Each factory captures what it needs
 * by value, so it does not depend on the constructor's locals after the constructor has returned.
 * Mappers used by a single repository are mostly built inside its factory and owned by it.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/DI/RemoteTournamentsDataModule.h"

#include <functional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Core/Properties/DocumentValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToDocumentValueSerializer.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DocumentValueFromRewardTypeMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DocumentValueFromTournamentPlayerResultStateMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DocumentValueFromTournamentSeasonStateMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutRemotePlayerGameStatisticsDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutRemotePlayerProfileDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutTournamentPlayerResultDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutTournamentPlayerRewardDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerProfileDocumentEditor.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerProfileFromDocumentMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerResultDocumentEditor.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerResultFromDocumentMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerRewardFromDocumentMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentScheduleFromDocumentMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentSeasonFromDocumentMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsSchedulesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RewardTypeFromDocumentValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentPeriodTypeFromDocumentValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentPlayerResultStateFromDocumentValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentSeasonDurationTypeFromDocumentValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentSeasonStateFromDocumentValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote::DI {

namespace {
// Used by the profiles and the results factories. Each call makes a new editor with its own draft
// command, but the state mapper is shared between them, so both write result states in the same
// form.
std::shared_ptr<RemoteTournamentPlayerResultDocumentEditor> ResultEditor(
    std::shared_ptr<Core::Cloud::ICloudStorage> storage,
    std::shared_ptr<FillOutTournamentPlayerResultDocumentDraftCommand::StateMapper> stateMapper) {
    return std::make_shared<RemoteTournamentPlayerResultDocumentEditor>(
        std::move(storage),
        std::make_unique<FillOutTournamentPlayerResultDocumentDraftCommand>(std::move(stateMapper)));
}
}  // namespace

// Only sets up mappers and factories; the code here does not itself ask the cloud module for its
// storage.
RemoteTournamentsDataModule::RemoteTournamentsDataModule(
    std::shared_ptr<Core::Cloud::ICloudCoreModule> cloudCoreModule) {
    // Checked first, since a null module would otherwise be captured and fail only when a factory
    // first asks for the storage.
    if (!cloudCoreModule)
        throw Platform::ArgumentNullException("cloudCoreModule");
    // Captures the shared_ptr by value, which keeps the cloud module alive as long as any factory
    // holds a copy of this lambda. Calling it is what asks the module for its storage, so that
    // step waits until a repository is built.
    auto storage = [cloudCoreModule] { return cloudCoreModule->GetCloudStorageProvider()->Provide(); };
    // Declared with the base mapper type, as the repository takes it. It is a shared_ptr because
    // the factory below copies its captures with [=], which a unique_ptr would not allow.
    std::shared_ptr<RemoteTournamentsSchedulesRepository::DocumentMapper> scheduleMapper =
        std::make_shared<RemoteTournamentScheduleFromDocumentMapper>(
            std::make_unique<TournamentPeriodTypeFromDocumentValueMapper>(),
            std::make_unique<TournamentSeasonDurationTypeFromDocumentValueMapper>());
    // Kept in a shared_ptr for the same reason: the seasons factory captures it by copy.
    std::shared_ptr<RemoteTournamentsSeasonsRepository::DocumentMapper> seasonMapper =
        std::make_shared<RemoteTournamentSeasonFromDocumentMapper>(
            std::make_unique<TournamentSeasonStateFromDocumentValueMapper>());
    // One serializer serves three draft commands: the profile command in _profiles, and both the
    // statistics and the profile command in _statistics. Property values therefore take the same
    // document form whichever repository writes them.
    std::shared_ptr<SeasonPlayerStatisticsFields::Serializer> serializer =
        std::make_shared<Core::Properties::PropertyValueToDocumentValueSerializer>();
    // Shared by the result editors of _profiles and _results and by the results repository itself.
    std::shared_ptr<FillOutTournamentPlayerResultDocumentDraftCommand::StateMapper> resultStateMapper =
        std::make_shared<DocumentValueFromTournamentPlayerResultStateMapper>();

    // As no member is used inside, [=] copies only locals and not the this pointer. Using a member
    // in one of these factories would capture this and tie the factory to the module's lifetime.
    _schedules = Core::SingleInstance<IRemoteTournamentsSchedulesRepository>(
        [=] { return std::make_shared<RemoteTournamentsSchedulesRepository>(storage(), scheduleMapper); });
    // Reading and writing use opposite mappers: seasonMapper turns documents into seasons, while
    // the season state mapper made here turns states into document values.
    _seasons = Core::SingleInstance<IRemoteTournamentsSeasonsRepository>([=] {
        // The state mapper is created in the factory because the repository takes sole ownership
        // of it.
        return std::make_shared<RemoteTournamentsSeasonsRepository>(
            storage(), std::make_unique<DocumentValueFromTournamentSeasonStateMapper>(), seasonMapper);
    });
    // This repository gets two editors, one for the player's result document and one for the
    // profile document, next to the mapper that reads profiles.
    _profiles = Core::SingleInstance<IRemoteTournamentsPlayersProfilesRepository>([=] {
        using Deserializer = Core::Properties::DocumentValueDeserializer<Core::Cloud::IDocument>;
        // Fetched once and passed on, so the repository and both editors work on the same storage
        // object. Calling storage() for each would leave that to the provider.
        auto cloud = storage();
        return std::make_shared<RemoteTournamentsPlayersProfilesRepository>(
            cloud,
            std::make_shared<RemoteTournamentPlayerProfileFromDocumentMapper>(
                std::make_unique<RemoteTournamentPlayerProfileFromDocumentMapper::StatisticsItemMapper>(
                    std::make_shared<Deserializer>())),
            ResultEditor(cloud, resultStateMapper),
            std::make_shared<RemoteTournamentPlayerProfileDocumentEditor>(
                cloud, std::make_unique<FillOutRemotePlayerProfileDocumentDraftCommand>(serializer)));
    });
    // Takes resultStateMapper twice, directly and through the editor, so states handled by the
    // repository itself match those written in drafts.
    _results = Core::SingleInstance<IRemoteTournamentsPlayersResultsRepository>([=] {
        // One storage object for the repository and its editor.
        auto cloud = storage();
        return std::make_shared<RemoteTournamentsPlayersResultsRepository>(
            cloud,
            std::make_shared<RemoteTournamentPlayerResultFromDocumentMapper>(
                std::make_unique<TournamentPlayerResultStateFromDocumentValueMapper>()),
            resultStateMapper, ResultEditor(cloud, resultStateMapper));
    });
    // Builds a profile editor of its own, separate from the one in _profiles but set up in the
    // same way and with the same serializer.
    _statistics = Core::SingleInstance<IRemoteTournamentsPlayersGamesStatisticsRepository>([=] {
        auto cloud = storage();
        return std::make_shared<RemoteTournamentsPlayersGamesStatisticsRepository>(
            cloud, std::make_unique<FillOutRemotePlayerGameStatisticsDocumentDraftCommand>(serializer),
            std::make_shared<RemoteTournamentPlayerProfileDocumentEditor>(
                cloud, std::make_unique<FillOutRemotePlayerProfileDocumentDraftCommand>(serializer)));
    });
    // Shares no mapper with the other repositories, so it captures only the storage lambda. The
    // two reward type mappers are a pair, one for reading documents and one for filling drafts; a
    // new reward type has to be handled in both.
    _rewards = Core::SingleInstance<IRemoteTournamentsPlayersRewardsRepository>([=] {
        return std::make_shared<RemoteTournamentsPlayersRewardsRepository>(
            storage(),
            std::make_shared<RemoteTournamentPlayerRewardFromDocumentMapper>(
                std::make_unique<RewardTypeFromDocumentValueMapper>()),
            std::make_unique<FillOutTournamentPlayerRewardDocumentDraftCommand>(
                std::make_unique<DocumentValueFromRewardTypeMapper>()));
    });
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote::DI
