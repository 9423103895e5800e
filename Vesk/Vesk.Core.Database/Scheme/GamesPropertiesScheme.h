/*
 * Table and column names for game properties; besides its own ID, a property row carries one type
 * id and one update method id.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class GamesPropertiesScheme {
public:
    static constexpr const char* TableName = "GAMES_PROPERTIES";
    static constexpr const char* Id = "ID";
    static constexpr const char* GamePropertyTypeId = "GAME_PROPERTY_TYPE_ID";
    static constexpr const char* GamePropertyUpdateMethodId = "GAME_PROPERTY_UPDATE_METHOD_ID";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
