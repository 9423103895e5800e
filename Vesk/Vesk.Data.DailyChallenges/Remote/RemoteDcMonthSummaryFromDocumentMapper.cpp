/*
 * Maps a month document to its record in two stages: the id is split into year and month, then the
 * fields are read for that month. The helpers turn unreadable text into 0, so a single range check
 * rejects an id without a usable year or month. The status text goes through the injected state
 * mapper, and the other fields are read with fallback values.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummaryFromDocumentMapper.h"

#include <charconv>
#include <chrono>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Utils/DateTimeExtentions.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

namespace {
// A part that is not a whole decimal number counts as 0.
int NumberOf(std::string_view part) {
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The second test catches trailing text: for "3x" from_chars reads 3 but stops at the x, so
    // the result is 0. Empty or overflowing text sets the error instead.
    if (error != std::errc() || end != part.data() + part.size())
        return 0;
    return value;
}

std::chrono::year_month MonthOfId(const std::string& documentId) {
    auto dash = documentId.find('-');
    std::string_view id(documentId);
    int year = NumberOf(id.substr(0, dash));
    // The month ends at a second dash if there is one: "2024-3-15" has dashes at 4 and 6, so 6 - 4
    // - 1 = 1 character, "3", is taken. With no second dash the count is huge and substr stops at
    // the end of the id.
    int month =
        dash == std::string::npos ? 0 : NumberOf(id.substr(dash + 1, id.find('-', dash + 1) - dash - 1));
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw Platform::ArgumentOutOfRangeException("Month document id '" + documentId +
                                                    "' is not a valid month!");
    return std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month));
}
}  // namespace

RemoteDcMonthSummaryFromDocumentMapper::RemoteDcMonthSummaryFromDocumentMapper(
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::DcMonthState>> stateMapper)
    : _stateMapper(std::move(stateMapper)) {
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
}

RemoteDcMonthSummary RemoteDcMonthSummaryFromDocumentMapper::Map(
    const std::shared_ptr<Core::Cloud::IDocument>& input) {
    if (!input)
        throw Platform::ArgumentNullException("document");
    const auto& document = *input;
    auto month = MonthOfId(document.GetDocumentId());
    auto state = _stateMapper->Map(document.GetValue("status", "none"));
    auto ownerId = document.GetValue("owner_id", "");
    std::chrono::sys_days first(month / 1);
    Core::Entities::DcMonthResult result(
        ownerId, Core::DateTimeExtentions::GetMonthTimestamp(first),
        static_cast<std::int32_t>(static_cast<unsigned>(month.month())), state,
        document.GetValue("last_logged_at", std::int32_t{Core::DateTimeExtentions::GetDaysInMonth(first)}),
        document.GetValue("days_completed", std::int32_t{0}),
        document.GetValue("days_in_progress", std::int32_t{0}),
        document.GetTimestamp("created_at", std::int64_t{0}),
        document.GetTimestamp("updated_at", std::int64_t{0}));
    return RemoteDcMonthSummary(std::move(result), document.GetValue("reward_taken", false),
                                document.IsDirty());
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
