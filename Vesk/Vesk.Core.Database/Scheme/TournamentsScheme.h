/*
 * Names the tournaments table, with its ID and the class and family columns that group
 * tournaments.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS";
    static constexpr const char* Id = "ID";
    static constexpr const char* Class = "CLASS";
    static constexpr const char* Family = "FAMILY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
