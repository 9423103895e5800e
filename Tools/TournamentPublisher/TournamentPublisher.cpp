/*
 * Turns a JSON description into cloud documents and commits them together. Publish first has
 * Schedule build the tournament's document, which also yields the tournament id, then has Season
 * build one document per list entry with that id. Both read their values through small typed
 * readers that sit on Field and throw through Refuse at the first bad value. The server is built
 * only after the documents have passed and their paths proved distinct, so a refused description
 * never reaches Commit.
 */
#include "Tools/TournamentPublisher/TournamentPublisher.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Cloud/DocumentServer.h"
#include "Platform/Cloud/SQLiteServerStorage.h"
#include "Platform/Cloud/SecurityRules.h"
#include "Platform/CloudOperator/ServerOperator.h"

namespace Korvashane::Tools::TournamentPublisher {

using nlohmann::json;
using Platform::Cloud::MapValue;
using Platform::Cloud::Timestamp;
using Platform::Cloud::Value;

namespace {

const std::vector<std::string> Periods = {"none", "once_in_a_day", "once_in_a_week", "once_in_a_month",
                                          "once_in_a_year"};
const std::vector<std::string> DurationTypes = {"month", "week", "day", "hour"};
const std::vector<std::string> SeasonStates = {"none", "announced", "running", "completed"};

[[noreturn]] void Refuse(const std::string& where, const std::string& why) {
    throw std::invalid_argument(where + ": " + why);
}

// Returns a reference into the caller's JSON, valid as long as that JSON is. A key holding null
// counts as present here and is refused by the type check of the reader that asked.
const json& Field(const json& object, const std::string& where, const char* name) {
    if (!object.is_object() || !object.contains(name))
        Refuse(where, std::string("\"") + name + "\" is missing");
    return object.at(name);
}

// Ids become document paths: letters, digits, "_" and "-" only.
std::string Id(const json& object, const std::string& where, const char* name) {
    const auto& value = Field(object, where, name);
    if (!value.is_string())
        Refuse(where, std::string("\"") + name + "\" is not a text");
    auto id = value.get<std::string>();
    // An empty id needs its own test, because all_of is true for an empty range. A "/" would add a
    // level to the document path, so "week/1" is refused, as are the bytes of non-ASCII letters.
    bool valid = !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
    if (!valid)
        Refuse(where,
               std::string("\"") + name + "\" '" + id + "' is not an id of letters, digits, '_' and '-'");
    return id;
}

std::string OneOf(const json& object, const std::string& where, const char* name,
                  const std::vector<std::string>& texts) {
    const auto& value = Field(object, where, name);
    // The type is tested first because get would throw the library's own error, without the
    // field's place. The match is exact: "running" passes, "Running" does not.
    if (!value.is_string() || std::find(texts.begin(), texts.end(), value.get<std::string>()) == texts.end())
        Refuse(where, std::string("\"") + name + "\" is not one of the cloud's texts");
    return value.get<std::string>();
}

std::int32_t Int32(const json& object, const std::string& where, const char* name) {
    const auto& value = Field(object, where, name);
    // Reads through 64 bits so that the range can be tested before narrowing: 2147483648 is
    // refused instead of wrapping to a negative number. A number written as 1.0 is a float and is
    // refused too.
    if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        Refuse(where, std::string("\"") + name + "\" is not a 32-bit integer");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

Timestamp Date(const json& object, const std::string& where, const char* name) {
    const auto& value = Field(object, where, name);
    // Whole seconds only; 1.5 or a date written as text is refused.
    if (!value.is_number_integer())
        Refuse(where, std::string("\"") + name + "\" is not unix seconds");
    return Timestamp::FromUnixSeconds(value.get<std::int64_t>());
}

bool Boolean(const json& object, const std::string& where, const char* name) {
    const auto& value = Field(object, where, name);
    // Numbers and texts are not converted: 1 and "true" are both refused.
    if (!value.is_boolean())
        Refuse(where, std::string("\"") + name + "\" is not true or false");
    return value.get<bool>();
}

// Also hands the checked id back through tournamentId, which the seasons need. The fields are read
// in the order listed, so the first bad one in that order is named.
Platform::Cloud::DocumentWrite Schedule(const json& tournament, std::string& tournamentId) {
    const std::string where = "tournament";
    tournamentId = Id(tournament, where, "id");
    MapValue fields{
        {"id", Value(tournamentId)},
        {"period", Value(OneOf(tournament, where, "period", Periods))},
        {"season_duration_type", Value(OneOf(tournament, where, "season_duration_type", DurationTypes))},
        {"is_active", Value(Boolean(tournament, where, "is_active"))},
        {"start_date", Value(Date(tournament, where, "start_date"))},
        {"season_announce_time", Value(Int32(tournament, where, "season_announce_time"))},
        {"season_duration", Value(Int32(tournament, where, "season_duration"))},
        {"season_group_time_offset", Value(Int32(tournament, where, "season_group_time_offset"))},
    };
    return {"vesk_tournaments/" + tournamentId, std::move(fields)};
}

// The position serves only to name the place in an error, such as seasons[0] for the first entry.
// The tournament id comes from the schedule, so a "tournament_id" in the entry is not read.
Platform::Cloud::DocumentWrite Season(const json& season, std::size_t position,
                                      const std::string& tournamentId) {
    const std::string where = "seasons[" + std::to_string(position) + "]";
    auto id = Id(season, where, "id");
    MapValue fields{
        {"id", Value(id)},
        {"index", Value(Int32(season, where, "index"))},
        {"tournament_id", Value(tournamentId)},
        {"state", Value(OneOf(season, where, "state", SeasonStates))},
        {"group_time_offset", Value(Int32(season, where, "group_time_offset"))},
        {"announce_date", Value(Date(season, where, "announce_date"))},
        {"start_date", Value(Date(season, where, "start_date"))},
        {"end_date", Value(Date(season, where, "end_date"))},
    };
    return {"vesk_tournaments_seasons/" + id, std::move(fields)};
}

}  // namespace

std::vector<std::string> Publish(const json& description,
                                 std::shared_ptr<Platform::Cloud::IServerStorage> storage) {
    // Filled by Schedule in the next statement, which therefore has to run before the first Season
    // call.
    std::string tournamentId;
    std::vector<Platform::Cloud::DocumentWrite> writes{
        Schedule(Field(description, "description", "tournament"), tournamentId)};
    const auto& seasons = Field(description, "description", "seasons");
    // An empty list is accepted and publishes the schedule alone.
    if (!seasons.is_array())
        Refuse("description", "\"seasons\" is not a list");
    for (std::size_t i = 0; i < seasons.size(); ++i)
        writes.push_back(Season(seasons[i], i, tournamentId));
    std::vector<std::string> paths;
    for (const auto& write : writes) {
        // Two seasons with the same id give the same path, and the later would replace the
        // earlier. The list being built for the caller doubles as the record of paths already
        // seen.
        if (std::find(paths.begin(), paths.end(), write.path) != paths.end())
            Refuse(write.path, "named twice");
        paths.push_back(write.path);
    }
    // The operator stands outside the players' rules; each document is replaced whole.
    Platform::Cloud::ServerOperator server(std::make_shared<Platform::Cloud::DocumentServer>(
        std::move(storage), Platform::Cloud::SecurityRules::AllowAll()));
    // All documents go in one call, and the paths are returned only if it does not throw.
    server.Commit(writes, "operator");
    return paths;
}

// Opens the storage on the given file before the description is checked; errors from either step
// reach the caller.
std::vector<std::string> PublishToFile(const json& description, const std::filesystem::path& serverFile) {
    return Publish(description, std::make_shared<Platform::Cloud::SQLiteServerStorage>(serverFile));
}

}  // namespace Korvashane::Tools::TournamentPublisher
