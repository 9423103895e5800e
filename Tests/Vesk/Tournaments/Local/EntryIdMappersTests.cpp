/*
 * Checks the mappers between the tournament enums and the strings stored for them. One test sends
 * tables of value and id pairs through both directions with a shared helper; the other makes calls
 * that have to throw and compares the exception's type and message with the expected text. Both
 * the ids and the messages are written out here, so a change to either in a mapper shows up as a
 * failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Platform/Core/ExceptionText.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Local/RewardTypeFromEntryIdMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/RewardTypeToEntryIdMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentLeaderboardSortingOrderFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPeriodTypeFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPeriodTypeToEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateToEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonDurationTypeFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonDurationTypeToEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateFromEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateToEntryValueMapper.h"

namespace {

namespace E = Korvashane::Vesk::Core::Entities;
using namespace Korvashane::Vesk::Data::Tournaments::Local;

// Every value with an entry id goes to its id and comes back as itself.
template <typename Enum, typename To, typename From>
void ExpectRoundTrips(std::initializer_list<std::pair<Enum, const char*>> table) {
    // One mapper of each direction serves the whole table, so a pair is also checked after the
    // mapper has been used for the pairs before it.
    To to;
    From from;
    for (const auto& [value, id] : table) {
        EXPECT_EQ(to.Map(value), id);
        // Starts from the id in the table, not from what to.Map gave, so a fault in one direction
        // does not hide or cause one in the other. The id is printed because a bare enum value
        // would say little about which pair failed.
        EXPECT_EQ(from.Map(id), value) << id;
    }
}

// The tables are written by hand and the helper sees only what they list, so a value added to an
// enum goes unchecked until its pair is added here.
TEST(EntryIdMappersTest, EveryNamedValueRoundTripsThroughItsEntryId) {
    // None has an id of its own for periods, unlike the None of TournamentSeasonState, which the
    // next test expects to be refused.
    ExpectRoundTrips<E::TournamentPeriod, TournamentPeriodTypeToEntryValueMapper,
                     TournamentPeriodTypeFromEntryValueMapper>(
        {{E::TournamentPeriod::None, "none"},
         {E::TournamentPeriod::OnceInDay, "once_in_a_day"},
         {E::TournamentPeriod::OnceInWeek, "once_in_a_week"},
         {E::TournamentPeriod::OnceInMonth, "once_in_a_month"},
         {E::TournamentPeriod::OnceInYear, "once_in_a_year"},
         {E::TournamentPeriod::Unknown, "unknown"}});
    ExpectRoundTrips<E::TournamentSeasonDurationType, TournamentSeasonDurationTypeToEntryValueMapper,
                     TournamentSeasonDurationTypeFromEntryValueMapper>(
        {{E::TournamentSeasonDurationType::Month, "month"},
         {E::TournamentSeasonDurationType::Week, "week"},
         {E::TournamentSeasonDurationType::Day, "day"},
         {E::TournamentSeasonDurationType::Hour, "hour"},
         {E::TournamentSeasonDurationType::Unknown, "unknown"}});
    // None is left out of this table because mapping it to an id throws.
    ExpectRoundTrips<E::TournamentSeasonState, TournamentSeasonStateToEntryValueMapper,
                     TournamentSeasonStateFromEntryValueMapper>(
        {{E::TournamentSeasonState::Announced, "announced"},
         {E::TournamentSeasonState::Running, "running"},
         {E::TournamentSeasonState::Completed, "completed"},
         {E::TournamentSeasonState::Unknown, "unknown"}});
    ExpectRoundTrips<E::TournamentPlayerResultState, TournamentPlayerResultStateToEntryValueMapper,
                     TournamentPlayerResultStateFromEntryValueMapper>(
        {{E::TournamentPlayerResultState::Pending, "pending"},
         {E::TournamentPlayerResultState::Processed, "processed"},
         {E::TournamentPlayerResultState::Confirmed, "confirmed"},
         {E::TournamentPlayerResultState::Failed, "failed"},
         {E::TournamentPlayerResultState::Unknown, "unknown"}});
    // "unknown" is an ordinary id that maps to Unknown. A string outside the table does not fall
    // back to it but throws, as "Currency" does below.
    ExpectRoundTrips<E::RewardType, RewardTypeToEntryIdMapper, RewardTypeFromEntryIdMapper>(
        {{E::RewardType::CatalogItem, "catalog_item"},
         {E::RewardType::Currency, "currency"},
         {E::RewardType::Unknown, "unknown"}});
    // Only the mapping from id to value is checked for the sorting order, so these are plain
    // checks: the helper needs a mapper for each direction.
    TournamentLeaderboardSortingOrderFromEntryValueMapper sortingOrder;
    EXPECT_EQ(sortingOrder.Map("asc"), E::SortingOrder::Asc);
    EXPECT_EQ(sortingOrder.Map("desc"), E::SortingOrder::Desc);
}

TEST(EntryIdMappersTest, ValuesAndIdsWithoutAMappingFailWithTheirOwnMessages) {
    struct Case {
        // Called inside the try block of the loop, so the mapper throws there and not while the
        // table is being built.
        std::function<void()> map;
        // The type's name, a colon and the message, in the form DescribeWithType gives:
        // "Platform::Exception: weekly is not supported!".
        const char* failure;
    };
    // The cast numbers stand for enum values that have no id, and the strings for ids that have no
    // value. Matching is by exact case: "month" maps, "Month" throws. The mappers differ in
    // exception type, wording and quotes, so a text cannot be carried over from one case to
    // another.
    const Case cases[] = {
        {[] { TournamentPeriodTypeToEntryValueMapper().Map(static_cast<E::TournamentPeriod>(7)); },
         "Platform::Exception: 7 is not supported!"},
        {[] { TournamentPeriodTypeFromEntryValueMapper().Map("weekly"); },
         "Platform::Exception: weekly is not supported!"},
        {[] {
             TournamentSeasonDurationTypeToEntryValueMapper().Map(
                 static_cast<E::TournamentSeasonDurationType>(8));
         },
         "Platform::Exception: 8 is not suppoted!"},
        {[] { TournamentSeasonDurationTypeFromEntryValueMapper().Map("Month"); },
         "Platform::NotImplementedException: Month is not supported for mapping!"},
        {[] { TournamentSeasonStateToEntryValueMapper().Map(E::TournamentSeasonState::None); },
         "Platform::Exception: 'none' state is forbidden for saving"},
        {[] { TournamentSeasonStateToEntryValueMapper().Map(static_cast<E::TournamentSeasonState>(6)); },
         "Platform::Exception: 6 is not supported!"},
        {[] { TournamentSeasonStateFromEntryValueMapper().Map("none"); },
         "Platform::NotImplementedException: none is not supported for mapping!"},
        {[] {
             // This mapper puts the number in quotes, '5', where the period mapper above gives a
             // bare 7.
             TournamentPlayerResultStateToEntryValueMapper().Map(
                 static_cast<E::TournamentPlayerResultState>(5));
         },
         "Platform::NotImplementedException: '5' is not supported for mapping!"},
        {[] { TournamentPlayerResultStateFromEntryValueMapper().Map("done"); },
         "Platform::NotImplementedException: 'done' is not supported for mapping!"},
        {[] { RewardTypeToEntryIdMapper().Map(static_cast<E::RewardType>(3)); },
         "Platform::NotImplementedException: '3' is not supported for mapping!"},
        {[] { RewardTypeFromEntryIdMapper().Map("Currency"); },
         "Platform::NotImplementedException: 'Currency' is not supported for mapping!"},
        {[] { TournamentLeaderboardSortingOrderFromEntryValueMapper().Map("Asc"); },
         "Platform::NotImplementedException: 'Asc' is not supported for mapping!"},
    };
    for (const auto& c : cases) {
        try {
            c.map();
            // Reached only when the call returns normally. It records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "no failure, expected " << c.failure;
        } catch (const std::exception& e) {
            // Caught by reference, so the exception keeps its real type and DescribeWithType can
            // name it; a NotImplementedException in place of an Exception fails the check even
            // with the same message.
            EXPECT_EQ(Platform::DescribeWithType(e), c.failure);
        }
    }
}

}  // namespace
