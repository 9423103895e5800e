/*
 * Names the table of game property types and the text ids for its rows.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class GamesPropertiesTypesScheme {
public:
    static constexpr const char* TableName = "GAMES_PROPERTIES_TYPES";
    static constexpr const char* Id = "ID";

    // Row values rather than column names; integer, long and big_integer are three separate ids,
    // so code that branches on one must consider the others.
    class Ids {
    public:
        static constexpr const char* IntegerId = "integer";
        static constexpr const char* LongId = "long";
        static constexpr const char* BigIntegerId = "big_integer";
        static constexpr const char* DoubleId = "double";
        static constexpr const char* StringId = "string";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
