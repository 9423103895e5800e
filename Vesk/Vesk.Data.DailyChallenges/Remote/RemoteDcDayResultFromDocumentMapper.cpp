/*
 * Turns a day document into a day result and a saved game that share one owner and one day key.
 * Both are read from the same document, the second through property paths from the scheme, and the
 * dirty flag is settled last.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDayResultFromDocumentMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersDailyChallengesDaysResultsScheme.h"
#include "Vesk/Vesk.Core/Utils/DateTimeExtentions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

using Scheme = Core::Cloud::Scheme::UsersDailyChallengesDaysResultsScheme;

RemoteDcDayResult RemoteDcDayResultFromDocumentMapper::Map(
    const std::shared_ptr<Core::Cloud::IDocument>& input) {
    if (!input)
        throw Platform::ArgumentNullException("document");
    const auto& document = *input;
    auto ownerId = document.GetValue("owner_id", "");
    // A missing day reads as 1 January of year 1.
    auto day = Core::DateTimeExtentions::GetDayTimestamp(
        Core::UnixTime::GetDateTime(document.GetTimestamp("day", Core::UnixTime::MinTimestamp)));
    // The presence of "game" is recorded here; without it the save below has empty texts and zero
    // times.
    Core::Entities::DcDayResult result(ownerId, day, document.GetValue("progress", std::int32_t{0}),
                                       document.HasValue("game"),
                                       document.GetTimestamp("created_at", std::int64_t{0}),
                                       document.GetTimestamp("updated_at", std::int64_t{0}));
    Core::Entities::DcGameSave save(
        ownerId, day, document.GetValue(Scheme::GetGameSaveProperty("game_type"), ""),
        document.GetValue(Scheme::GetGameSaveProperty("data"), ""),
        document.GetTimestamp(Scheme::GetGameSaveProperty("created_at"), std::int64_t{0}),
        document.GetTimestamp(Scheme::GetGameSaveProperty("updated_at"), std::int64_t{0}));
    // ownerId was passed to both records without a move, because it is tested here: a document
    // that is not dirty but lacks "owner_id" still gives a dirty record.
    return RemoteDcDayResult(std::move(result), std::move(save), document.IsDirty() || ownerId.empty());
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
