/*
 * Reads the local clock in whole seconds and turns dates into text, with English month names from
 * a fixed table.
 */
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"

#include "Engine/Scripts/Localizations/DateTimePattern.h"
#include "Platform/Core/Time.h"

namespace Korvashane::Tessaline::Features::Game::DailyChallengeDates {

Date LocalNow() {
    // Date has no fractions of a second, so they are rounded down here.
    return std::chrono::floor<std::chrono::seconds>(Platform::Time::LocalNow());
}

std::string InvariantText(Date dateTime) {
    return Korvashane::Engine::Localizations::DateTimePattern::Format(dateTime, "MM/dd/yyyy HH:mm:ss");
}

const char* MonthName(unsigned month) {
    static const char* const Months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    // Months count from 1 and the array from 0: 12 reads index 11, and 0 or 13 gives an empty text
    // instead of reading outside the table.
    return month >= 1 && month <= 12 ? Months[month - 1] : "";
}

std::string YearMonthText(Date dateTime) {
    const auto ymd = Fields(dateTime);
    std::string year = std::to_string(static_cast<int>(ymd.year()));
    // Pads to four digits, so the year 987 becomes 0987.
    if (year.size() < 4)
        year.insert(0, 4 - year.size(), '0');
    return std::string(MonthName(static_cast<unsigned>(ymd.month()))) + " " + year;
}

}  // namespace Korvashane::Tessaline::Features::Game::DailyChallengeDates
