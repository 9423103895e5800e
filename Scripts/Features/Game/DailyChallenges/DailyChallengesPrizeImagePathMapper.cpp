/*
 * Picks a prize's image path in a fixed order: the given path, then the cups folder plus a checked
 * id, then the default cup.
 */
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesPrizeImagePathMapper.h"

#include <algorithm>

#include "Engine/Scripts/Logging/KVLog.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {
// Compares character ranges directly, so the locale has no say. '/' and '.' fail, and so does an
// empty id.
bool IsPlainId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}
}  // namespace

std::string DailyChallengesPrizeImagePathMapper::Map(const std::string& id, const std::string& path, bool) {
    // A given path is returned unchanged, without looking at the id.
    if (!path.empty())
        return path;
    if (!IsPlainId(id)) {
        Korvashane::Engine::Logging::KVLog::LogWarning(
            "DailyChallengesPrizeImagePathMapper: the prize id '" + id +
            "' is not a valid resource id; the default cup is shown");
        return DefaultCup;
    }
    return CupsFolder + id;
}

}  // namespace Korvashane::Tessaline::Features::Game
