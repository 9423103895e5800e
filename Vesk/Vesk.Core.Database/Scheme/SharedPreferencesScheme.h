/*
 * Names the key and value table; both columns carry an ITEM_ prefix that the constants' names
 * leave out.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class SharedPreferencesScheme {
public:
    static constexpr const char* TableName = "SHARED_PREFERENCES";
    static constexpr const char* Key = "ITEM_KEY";
    static constexpr const char* Value = "ITEM_VALUE";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
