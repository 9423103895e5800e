#pragma once
// Writes a tournament's schedule document ("vesk_tournaments/<id>") and its season documents
// ("vesk_tournaments_seasons/<id>") on the server side of the cloud emulator, past the
// players' access rules, from a JSON description:
//
//   { "tournament": { "id": "weekly", "period": "once_in_a_week", "season_duration_type": "week",
//                     "is_active": true, "start_date": 1767225600, "season_announce_time": 3600,
//                     "season_duration": 1, "season_group_time_offset": 600 },
//     "seasons": [ { "id": "weekly-1", "index": 1, "state": "completed", "group_time_offset": 600,
//                    "announce_date": 1767222000, "start_date": 1767225600, "end_date": 1767830400 } ] }
//
// Dates are unix seconds and become cloud timestamps; a season names its tournament itself.
// Every field is required; texts of periods, duration types and states must be the cloud's
// own ("none", "announced", "running", "completed", ...). A description that breaks a rule is
// refused whole with std::invalid_argument naming the field, and nothing is written.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Cloud/IServerStorage.h"

namespace Korvashane::Tools::TournamentPublisher {

// The paths written, schedule first, then the seasons in the description's order.
std::vector<std::string> Publish(const nlohmann::json& description,
                                 std::shared_ptr<Platform::Cloud::IServerStorage> storage);
std::vector<std::string> PublishToFile(const nlohmann::json& description,
                                       const std::filesystem::path& serverFile);

}  // namespace Korvashane::Tools::TournamentPublisher
