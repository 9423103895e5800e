/*
 * Wires the cloud users repositories together. The constructor only stores factories in
 * single-instance providers; cloud storage is asked for inside a factory, when that factory runs.
 * Each factory builds its own commands and mappers, so the repositories share none of these, but
 * they all get their storage through the same cloud module.
 */
#include "Vesk/Vesk.Data.Users/Remote/DI/RemoteUsersDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Core/Properties/DocumentValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToDocumentValueSerializer.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUsersRepository.h"

namespace Korvashane::Vesk::Data::Users::Remote::DI {

namespace {
// Makes a new command on each call. A repository takes its command as a unique pointer, so the two
// factories that need one cannot share an instance.
std::unique_ptr<FillOutRemoteUserGameStatisticsDocumentDraftCommand> NewStatisticsFillOut() {
    return std::make_unique<FillOutRemoteUserGameStatisticsDocumentDraftCommand>(
        std::make_unique<Core::Properties::PropertyValueToDocumentValueSerializer>());
}
}  // namespace

RemoteUsersDataModule::RemoteUsersDataModule(const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule) {
    // Checked before the factories are made, so a null module fails here and not later, inside a
    // factory that dereferences it.
    if (!cloudCoreModule)
        throw Platform::ArgumentNullException("cloudCoreModule");
    // The lambda captures the shared pointer by value. The constructor's parameter is a reference
    // that may be gone when the factory runs, and the copy keeps the module alive until then.
    _remoteUsersRepositoryProvider = Core::SingleInstance<IRemoteUsersRepository>([cloudCoreModule] {
        return std::make_shared<RemoteUsersRepository>(
            cloudCoreModule->GetCloudStorageProvider()->Provide(),
            std::make_unique<FillOutRemoteUserDocumentDraftCommand>(),
            std::make_unique<RemoteUserFromDocumentMapper>());
    });
    _remoteUsersProfilesRepositoryProvider = Core::SingleInstance<IRemoteUsersProfilesRepository>([cloudCoreModule] {
        using DocumentDeserializer = Core::Properties::DocumentValueDeserializer<Core::Cloud::IDocument>;
        // Built from the inside out: the deserializer goes into the general item mapper, and that
        // into the mapper which adds the dirty flag.
        auto statisticsItemMapper = std::make_unique<RemoteUserGameStatisticsItemFromDocumentMapper>(
            std::make_unique<Core::Properties::UserGameStatisticsItemMapper<Core::Cloud::IDocument>>(
                std::make_shared<DocumentDeserializer>()));
        // Takes over statisticsItemMapper, which is null after this statement and must not be used
        // again.
        auto profileMapper = std::make_unique<RemoteUserProfileFromDocumentMapper>(
            std::make_unique<RemoteUserFromDocumentMapper>(), std::move(statisticsItemMapper));
        return std::make_shared<RemoteUsersProfilesRepository>(
            cloudCoreModule->GetCloudStorageProvider()->Provide(),
            std::make_unique<FillOutRemoteUserDocumentDraftCommand>(), NewStatisticsFillOut(),
            std::move(profileMapper));
    });
    _remoteUsersGamesStatisticsRepositoryProvider =
        Core::SingleInstance<IRemoteUsersGamesStatisticsRepository>([cloudCoreModule] {
            return std::make_shared<RemoteUsersGamesStatisticsRepository>(
                cloudCoreModule->GetCloudStorageProvider()->Provide(),
                std::make_unique<FillOutRemoteUserDocumentDraftCommand>(), NewStatisticsFillOut());
        });
}

}  // namespace Korvashane::Vesk::Data::Users::Remote::DI
