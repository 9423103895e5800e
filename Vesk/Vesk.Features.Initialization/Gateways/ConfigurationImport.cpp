#include "Vesk/Vesk.Features.Initialization/Gateways/ConfigurationImport.h"

#include <exception>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Features::Initialization::ConfigurationImport {

bool IsAlreadyImported(const ConfigurationAsset& asset, const ConfigurationSyncNote& note,
                       const std::string& section) {
    if (asset.AssetHash() != note.Value()) return false;
    Core::VLog::LogPublicMessage(section + " configuration asset is the same, ignore.");
    return true;
}

void WriteInTransaction(Core::Database::IDatabase& database, const std::function<void()>& write) {
    database.BeginTransaction();
    try {
        write();
        database.Commit();
    } catch (...) {
        auto error = std::current_exception();
        try {
            database.Rollback();
        } catch (const std::exception& rollbackError) {
            // The original failure is what the caller must see.
            Core::VLog::LogPublicWarning(rollbackError);
        }
        throw Platform::AggregateException(error);
    }
}

std::string ToLowerInvariant(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace Korvashane::Vesk::Features::Initialization::ConfigurationImport
