/*
 * Finds the completed level count of one game in a list of backend items and converts it to a
 * 32-bit number. Map filters by game and property id, then ToInt32 picks a conversion by the type
 * the value holds. InRange guards the narrowing of wide and fractional numbers. Values that cannot
 * be converted leave Map as exceptions, so they are not mistaken for a count of 0.
 */
#include "Scripts/Features/Game/Vesk/TessalineGameStatisticsMapper.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Vesk/GameConfiguration.h"

namespace Korvashane::Tessaline::Features::Game {
namespace {

using Korvashane::Vesk::Core::Properties::PropertyValue;

std::int32_t InRange(double value) {
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused as
    // well. The cast below would be undefined for a value out of range.
    if (!(value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()))
        throw Platform::ArgumentOutOfRangeException("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(value);
}

// A statistic of any kind read as a 32-bit number; a value beyond that range is refused rather
// than wrapped into a wrong count.
std::int32_t ToInt32(const PropertyValue& value) {
    return std::visit(
        [](const auto& v) -> std::int32_t {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int32_t>) {
                return v;
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                // A double holds whole numbers exactly up to 2^53, far past the 32-bit limits, so
                // any rounding of larger values cannot bring them into range.
                return InRange(static_cast<double>(v));
            } else if constexpr (std::is_same_v<V, double>) {
                // Rounds before the range check, so 2147483647.4 still passes. Under the default
                // rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
                return InRange(std::nearbyint(v));
            } else if constexpr (std::is_same_v<V, std::string>) {
                std::int32_t parsed = 0;
                const auto* end = v.data() + v.size();
                const auto [ptr, ec] = std::from_chars(v.data(), end, parsed);
                // Range errors are told apart first, because the next test would report them as a
                // format error.
                if (ec == std::errc::result_out_of_range)
                    throw Platform::ArgumentOutOfRangeException(
                        "Value was either too large or too small for an Int32.");
                // The whole text must be a number: "12a" stops before the end, and an empty text
                // or one with a leading space or plus sign does not parse.
                if (ec != std::errc() || ptr != end)
                    throw Platform::FormatException("The input string '" + v +
                                                    "' was not in a correct format.");
                return parsed;
            } else {
                // Must precede get_si, which does not report a value too large for its return
                // type.
                if (!v.fits_sint_p())
                    throw Platform::ArgumentOutOfRangeException(
                        "Value was either too large or too small for an Int32.");
                return InRange(static_cast<double>(v.get_si()));
            }
        },
        value.Value());
}

}  // namespace

TessalineGameStatistics TessalineGameStatisticsMapper::Map(
    const std::string& game,
    const std::vector<Korvashane::Vesk::Core::Entities::UserGameStatisticsItem>* items) {
    std::int32_t completeLevels = 0;
    if (items == nullptr)
        return TessalineGameStatistics(completeLevels);
    // There is no early exit, and each matching item is converted. An unreadable value therefore
    // throws even when a later match would have replaced it.
    for (const auto& item : *items)
        if (item.GameId() == game &&
            item.GamePropertyValue().GamePropertyId() == GameConfiguration::GameProperties::CompleteLevels)
            completeLevels = ToInt32(item.GamePropertyValue().PropertyValue());
    return TessalineGameStatistics(completeLevels);
}

}  // namespace Korvashane::Tessaline::Features::Game
