/*
 * Joins the name of an engine result code and a message into the exception's text, and keeps the
 * number beside it so that a handler can branch on the code without parsing text.
 */
#pragma once
// The binding's failure: "SQLite {code name}: {message}".
#include <cstdint>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Vesk/SQLite/SQLite3.h"

namespace Korvashane::Vesk::SQLite {

class SQLiteException : public Platform::Exception {
public:
    SQLiteException(std::int32_t result, const std::string& message)
        : Platform::Exception("SQLite " + SQLite3::ResultName(result) + ": " + message), _result(result) {}
    // Delegates, so both forms build the same text.
    SQLiteException(SQLite3::Result result, const std::string& message)
        : SQLiteException(static_cast<std::int32_t>(result), message) {}

    std::int32_t Result() const { return _result; }

private:
    std::int32_t _result;
};

}  // namespace Korvashane::Vesk::SQLite
