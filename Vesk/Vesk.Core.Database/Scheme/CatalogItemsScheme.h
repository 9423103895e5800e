/*
 * Holds the table and column names of the catalog items; changing one here renames nothing in a
 * database that already exists.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class CatalogItemsScheme {
public:
    static constexpr const char* TableName = "CATALOG_ITEMS";
    static constexpr const char* Id = "ID";
    static constexpr const char* Class = "CLASS";
    static constexpr const char* Family = "FAMILY";
    static constexpr const char* Path = "PATH";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
