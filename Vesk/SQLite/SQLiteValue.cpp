/*
 * Names the kind of a bound value for traces and writes dates as text.
 */
#include "Vesk/SQLite/SQLiteValue.h"

#include <cstdio>

namespace Korvashane::Vesk::SQLite {

std::string SQLiteValue::KindName() const {
    // The numbers are positions in Storage, so reordering its alternatives means changing this
    // switch too.
    switch (_value.index()) {
        case 0: return "null";
        case 1: return "integer";
        case 2: return "integer64";
        case 3: return "real";
        case 4: return "text";
        case 5: return "blob";
        default: return "unsupported";
    }
}

std::string SQLiteValue::FormatDate(std::chrono::sys_seconds value) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day is never negative: one second before 1970
    // gives 1969-12-31 23:59:59.
    auto day = floor<days>(value);
    year_month_day date(day);
    hh_mm_ss time(value - day);
    // Plain decimal digits: no locale touches them.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace Korvashane::Vesk::SQLite
