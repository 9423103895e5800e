#pragma once
// Cloud documents are trusted for their own path only: a document whose fields name another
// user, tournament or season than its place in the cloud is refused with a warning.
#include <string>

#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote::TrustedDocuments {

// True when `named` equals `expected`; otherwise false after a warning about the `kind`
// document.
inline bool Names(const std::string& expected, const std::string& named, const std::string& kind) {
    if (named == expected)
        return true;
    Core::VLog::LogWarning(kind + " document '" + expected + "' names '" + named + "' instead: refused!");
    return false;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote::TrustedDocuments
