#pragma once

namespace Korvashane::Vesk::Core::Database {

// Opens the local database once and brings its schema to the current version.
class IDatabaseManager {
public:
    virtual ~IDatabaseManager() = default;
    virtual bool IsInitialized() = 0;
    virtual void Initialize() = 0;
    virtual void Vacuum() = 0;
};

}  // namespace Korvashane::Vesk::Core::Database
