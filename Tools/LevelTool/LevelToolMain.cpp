// Writes and checks the game's level data.
//   LevelTool generate [--seed N] [--levels N] [--candidates N] [--out DIR] [--quiet]
//   LevelTool check [--assets DIR] [--summary]
// generate is deterministic from its seed (the default seed writes the shipped data) and
// writes into the resource folder unless --out names another; check reads the data through
// the game's loader, proves every level solvable and prints the difficulty curve.
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Platform/Storage/Json.h"
#include "Platform/Storage/Resources.h"
#include "Scripts/Features/Game/Data/DataObject.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/Data/LevelDataEntry.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Tools/LevelTool/LevelCurve.h"
#include "Tools/LevelTool/LevelDesigner.h"
#include "Tools/LevelTool/LevelRewards.h"
#include "Scripts/Features/Game/Solver/LevelSignature.h"
#include "Tools/LevelTool/WaterColorPaletteData.h"

namespace {

using namespace Korvashane::Tessaline;
using Features::Game::Bottle;
using Features::Game::BottleDataEntry;
using Features::Game::DataObject;
using Features::Game::GameDataGateway;
using Features::Game::LevelDataEntry;
using Features::Game::LevelSolver;
using Features::Game::SolveStatus;
using Features::Game::WaterDataEntry;

// The whole text must be the number: "12x" fails because parsing stops at the x, and an empty text
// or a value beyond 64 bits fails through the error code.
bool ParseInt(std::string_view text, std::int64_t& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Each level becomes a JSON text of its own, which Generate stores as one string in the levels
// file.
std::string LevelText(const std::vector<Bottle>& bottles) {
    std::vector<BottleDataEntry> entries;
    for (const auto& b : bottles) {
        std::vector<WaterDataEntry> content;
        for (const auto& w : b.Content()) content.emplace_back(w.Id(), w.ColorId(), w.Volume(), w.IsHidden());
        entries.emplace_back(b.Id(), b.Volume(), b.MaxVolume(), std::move(content));
    }
    return LevelDataEntry(std::move(entries)).ToJsonText();
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Closing flushes the buffer, so the test after it also sees a failure that shows only when
    // the last bytes are written.
    out.close();
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

// Design finishes before the first file is opened, so if it throws, the existing data stays as it
// was.
int Generate(const Tools::DesignOptions& options, const std::filesystem::path& outDir, bool quiet) {
    const auto levels = Tools::LevelDesigner::Design(options, !quiet);
    std::vector<std::string> texts;
    std::vector<std::int32_t> coins;
    std::vector<std::int32_t> gifts;
    std::vector<Tools::CurvePoint> curve;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        // The texts, coins and gifts are parallel lists: entry i of each belongs to level i, so
        // every pass must append to all of them.
        texts.push_back(LevelText(level.Bottles));
        coins.push_back(Tools::LevelRewards::BalanceReward(level.Colors, level.HasHiddenLayers));
        gifts.push_back(Tools::LevelRewards::GiftFillPercentReward(level.Colors, level.HasHiddenLayers));
        curve.push_back({static_cast<int>(i), level.Colors, level.HasHiddenLayers, level.Analysis.ReachablePositions,
                         level.Analysis.DeadPositions, level.SolutionLength, level.Difficulty});
    }
    std::filesystem::create_directories(outDir);
    using Platform::Storage::DumpIndented;
    bool ok = WriteFile(outDir / "Levels Data.json", DumpIndented(DataObject<std::string>(texts).ToJson()));
    // The call stands before && ok so that each file is still written after an earlier one has
    // failed.
    ok = WriteFile(outDir / "Levels Balance Rewards.json", DumpIndented(DataObject<std::int32_t>(coins).ToJson())) && ok;
    ok = WriteFile(outDir / "Levels Gift Fill Rewards.json", DumpIndented(DataObject<std::int32_t>(gifts).ToJson())) && ok;
    // Written from the same table the designer draws its colour ids from, so the levels and the
    // palette agree.
    ok = WriteFile(outDir / "Water Color Palette.json", DumpIndented(Tools::WaterColorPaletteData::ToJson())) && ok;
    Tools::LevelCurve::Print(curve, std::cout, !quiet);
    std::cout << fmt::format("wrote {} levels (seed {}) to {}\n", levels.size(), options.Seed, outDir.string());
    return ok ? 0 : 1;
}

// Reads every level back through the gateway and puts it through the palette, duplicate and solver
// tests again, measuring it anew for the curve.
int Check(bool printLevels) {
    GameDataGateway gateway;
    const auto count = gateway.LevelsCount();
    std::set<std::int32_t> paletteIds;
    for (const auto& c : Tools::WaterColorPaletteData::Colors()) paletteIds.insert(c.Id);
    std::set<std::string> signatures;
    std::vector<Tools::CurvePoint> curve;
    int failures = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        // The try block is inside the loop, so a bad level is reported and counted while the rest
        // are still checked.
        try {
            const auto level = gateway.GetLevel(i);
            std::set<std::int32_t> colors;
            // A copy with every layer shown. Design takes its signatures before it hides layers,
            // so levels are compared here in the same form, and two that differ only in hiding
            // count as alike.
            std::vector<Bottle> visible;
            for (const auto& b : level.Bottles()) {
                std::vector<Features::Game::Water> content;
                for (const auto& w : b.Content()) {
                    colors.insert(w.ColorId());
                    if (!paletteIds.count(w.ColorId())) throw std::runtime_error(fmt::format("colour {} not in the palette", w.ColorId()));
                    content.emplace_back(w.Id(), w.ColorId(), w.Volume(), false);
                }
                visible.emplace_back(b.Id(), b.Volume(), b.MaxVolume(), std::move(content));
            }
            // The insert reports false in second when the signature is already there. It comes
            // before the solver, so a level that turns out unsolvable still counts as an earlier
            // one.
            if (!signatures.insert(Features::Game::LevelSignature::Of(visible)).second)
                throw std::runtime_error("alike an earlier level");
            // The solver gets the bottles as stored, with their hidden flags, not the copy.
            LevelSolver solver(level.Bottles());
            const auto solution = solver.Solve();
            if (solution.Status != SolveStatus::Solved) throw std::runtime_error("not solvable");
            const auto analysis = solver.Analyze();
            bool hidden = false;
            for (const auto& b : level.Bottles())
                for (const auto& w : b.Content()) hidden = hidden || w.IsHidden();
            // The number of colours is counted from the distinct ids in the bottles, and one
            // hidden layer is enough to weigh the level as hidden.
            const auto colorCount = static_cast<std::int32_t>(colors.size());
            curve.push_back({i, colorCount, hidden, analysis.ReachablePositions, analysis.DeadPositions,
                             static_cast<int>(solution.Moves.size()),
                             Tools::LevelDesigner::DifficultyOf(analysis, colorCount, hidden)});
            // The values are not used; an exception from either call makes the level count as
            // failed, though its point is already in the curve.
            gateway.GetLevelBalanceReward(i);
            gateway.GetLevelGiftFillPercentReward(i);
        } catch (const std::exception& e) {
            std::cerr << fmt::format("level {}: {}\n", i, e.what());
            ++failures;
        }
    }
    Tools::LevelCurve::Print(curve, std::cout, printLevels);
    std::cout << fmt::format("{} levels checked, {} failed\n", count, failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for success, 1 when the work fails or a level does not pass, 2 for a wrong command
// line.
int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty() || (args[0] != "generate" && args[0] != "check")) {
        std::cerr << "usage: LevelTool generate [--seed N] [--levels N] [--candidates N] [--out DIR] [--quiet]\n"
                     "       LevelTool check [--assets DIR] [--summary]\n";
        return 2;
    }
    Tools::DesignOptions options;
    // The current resource root serves as the default for both commands: generate writes there and
    // check reads from there.
    std::filesystem::path outDir = Platform::Storage::Resources::Root();
    bool quiet = false;
    bool perLevel = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Steps i on to the value it reads. The option's name is compared first in each condition,
        // so only the matching option consumes a value.
        auto needValue = [&](std::int64_t& value) {
            return i + 1 < args.size() && ParseInt(args[++i], value);
        };
        std::int64_t value = 0;
        if (args[i] == "--seed" && needValue(value) && value >= 0 && value <= 0xFFFFFFFFLL) {
            // The range was tested on 64 bits before this cast, so a seed that is too large is
            // refused and not wrapped.
            options.Seed = static_cast<std::uint32_t>(value);
        } else if (args[i] == "--levels" && needValue(value) && value >= 1 && value <= 5000) {
            // The lower limit of 1 is what Design needs for its tutorial slot.
            options.LevelsCount = static_cast<std::int32_t>(value);
        } else if (args[i] == "--candidates" && needValue(value) && value >= 1 && value <= 50) {
            options.CandidatesPerLevel = static_cast<std::int32_t>(value);
        } else if ((args[i] == "--out" || args[i] == "--assets") && i + 1 < args.size()) {
            // Both options set the same folder, so either name works with either command.
            outDir = std::string(args[++i]);
        } else if (args[i] == "--quiet") {
            quiet = true;
        } else if (args[i] == "--summary") {
            perLevel = false;
        } else {
            std::cerr << "bad argument: " << args[i] << "\n";
            return 2;
        }
    }
    // Catches what Design throws when a seed yields too few layouts, as well as file system
    // errors.
    try {
        if (args[0] == "generate") return Generate(options, outDir, quiet);
        // Must come before Check, which builds its gateway and reads the level data from this
        // root.
        Platform::Storage::Resources::SetRoot(outDir);
        return Check(perLevel);
    } catch (const std::exception& e) {
        std::cerr << "LevelTool: " << e.what() << "\n";
        return 1;
    }
}
