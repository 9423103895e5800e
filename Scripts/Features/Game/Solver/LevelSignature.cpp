/*
 * Builds a text from two sorted parts: one pattern for each bottle, then one profile for each
 * colour made of the places where that colour occurs. Colour ids serve only as map keys and never
 * reach the text, so renaming colours leaves it unchanged.
 */
#include "Scripts/Features/Game/Solver/LevelSignature.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace Korvashane::Tessaline::Features::Game {



namespace {

// A bottle with its colours named by first appearance from the bottom.
std::string LocalPattern(const Bottle& bottle) {
    std::map<std::int32_t, int> names;
    std::string text = fmt::format("{}/{}:", bottle.Volume(), bottle.MaxVolume());
    for (const auto& w : bottle.Content()) {
        // The size is read before the insertion and a known colour keeps its number, so ids 7, 3,
        // 7 become 0, 1, 0.
        auto [it, added] = names.emplace(w.ColorId(), static_cast<int>(names.size()));
        text += fmt::format("{}x{}{},", it->second, w.Volume(), w.IsHidden() ? "h" : "");
    }
    return text;
}

}  // namespace

std::string LevelSignature::Of(const std::vector<Bottle>& bottles) {
    std::vector<std::string> patterns;
    std::map<std::int32_t, std::vector<std::string>> colorProfiles;
    for (const auto& bottle : bottles) {
        const auto pattern = LocalPattern(bottle);
        patterns.push_back(pattern);
        int position = 0;
        for (const auto& w : bottle.Content()) {
            // The position counts the units below the layer: 2 units resting on 3 end in "@3+2".
            colorProfiles[w.ColorId()].push_back(fmt::format("{}@{}+{}", pattern, position, w.Volume()));
            position += w.Volume();
        }
    }
    std::sort(patterns.begin(), patterns.end());
    std::vector<std::string> profiles;
    for (auto& [color, occurrences] : colorProfiles) {
        std::sort(occurrences.begin(), occurrences.end());
        std::string joined;
        for (const auto& o : occurrences) joined += o + ";";
        profiles.push_back(std::move(joined));
    }
    // The map yields profiles in colour id order, which a renaming would change.
    std::sort(profiles.begin(), profiles.end());
    std::string text;
    for (const auto& p : patterns) text += p + "|";
    text += "#";
    for (const auto& p : profiles) text += p + "|";
    return text;
}

}  // namespace Korvashane::Tessaline::Features::Game
