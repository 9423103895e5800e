/*
 * Holds the names of the table and columns for catalog item texts by language, as compile-time
 * strings that need no object of the class.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class CatalogItemsLocalizationsScheme {
public:
    static constexpr const char* TableName = "CATALOG_ITEMS_LOCALIZATIONS";
    static constexpr const char* CatalogItemId = "CATALOG_ITEM_ID";
    static constexpr const char* Language = "LANGUAGE";
    static constexpr const char* Title = "TITLE";
    static constexpr const char* Description = "DESCRIPTION";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
