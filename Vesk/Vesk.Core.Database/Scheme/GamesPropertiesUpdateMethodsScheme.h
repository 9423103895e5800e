/*
 * Names the table of property update methods and the text ids for its rows.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class GamesPropertiesUpdateMethodsScheme {
public:
    static constexpr const char* TableName = "GAMES_PROPERTIES_UPDATE_METHODS";
    static constexpr const char* Id = "ID";

    // These are row values, matched as exact lower-case text; ignore is an id of its own, not the
    // absence of a method.
    class Ids {
    public:
        static constexpr const char* IgnoreId = "ignore";
        static constexpr const char* SumId = "sum";
        static constexpr const char* MinId = "min";
        static constexpr const char* MaxId = "max";
        static constexpr const char* LastId = "last";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
