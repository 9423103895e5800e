/*
 * Wires the two cloud stores with the mappers and draft commands they need. The constructor only
 * sets up a factory for each store; the cloud storage is requested inside the factory, when the
 * store itself is made.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DI/RemoteDailyChallengesDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DcMonthStateFromDocumentValueMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DocumentValueFromDcMonthStateMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcDayResultDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcGameSaveDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcMonthSummaryDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDayResultDocumentIdFromTimestampMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDayResultFromDocumentMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummaryDocumentIdFromTimestampMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummaryFromDocumentMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthsSummariesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/SingleStore.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote::DI {

RemoteDailyChallengesDataModule::RemoteDailyChallengesDataModule(
    const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule) {
    // Checked here because the factories use the module later, where a null would fail far from
    // its cause.
    if (!cloudCoreModule)
        throw Platform::ArgumentNullException("cloudCoreModule");
    // The lambda captures the shared_ptr by value, so the cloud core module stays alive for as
    // long as the factory does and the factory can run after this constructor returns.
    _daysResults = SingleStore<IRemoteDcDaysResultsRepository>([cloudCoreModule] {
        return std::make_shared<RemoteDcDaysResultsRepository>(
            cloudCoreModule->GetCloudStorageProvider()->Provide(),
            std::make_unique<RemoteDcDayResultDocumentIdFromTimestampMapper>(),
            std::make_unique<RemoteDcDayResultFromDocumentMapper>(),
            std::make_unique<FillOutRemoteDcGameSaveDocumentDraftCommand>(),
            std::make_unique<FillOutRemoteDcDayResultDocumentDraftCommand>());
    });
    // Unlike the day store, this one needs state mappers, one for each direction: the document
    // mapper reads a state from its text, and the draft command writes it back. Both rest on the
    // database's state ids, so what one writes the other must accept.
    _monthsSummaries = SingleStore<IRemoteDcMonthsSummariesRepository>([cloudCoreModule] {
        return std::make_shared<RemoteDcMonthsSummariesRepository>(
            cloudCoreModule->GetCloudStorageProvider()->Provide(),
            std::make_unique<RemoteDcMonthSummaryDocumentIdFromTimestampMapper>(),
            std::make_unique<RemoteDcMonthSummaryFromDocumentMapper>(
                std::make_unique<DcMonthStateFromDocumentValueMapper>()),
            std::make_unique<FillOutRemoteDcMonthSummaryDocumentDraftCommand>(
                std::make_unique<DocumentValueFromDcMonthStateMapper>()));
    });
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote::DI
