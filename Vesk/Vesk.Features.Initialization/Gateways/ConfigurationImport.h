#pragma once
// The steps every hashed configuration import shares: skip an asset whose stored hash is the
// one imported last, and write an asset's rows as one transaction.
#include <functional>
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationSyncNote.h"

namespace Korvashane::Vesk::Features::Initialization::ConfigurationImport {

// True, after logging the section's skip message, when the asset was imported before.
bool IsAlreadyImported(const ConfigurationAsset& asset, const ConfigurationSyncNote& note, const std::string& section);

// A row the database refuses while running is left out by the statement itself; anything
// raised by `write` (or by the commit) rolls every row back and is raised again inside an
// AggregateException, so nothing of the asset stays half written.
void WriteInTransaction(Core::Database::IDatabase& database, const std::function<void()>& write);

// Language codes are stored in lower case whatever the asset holds (ASCII only, so the
// device's language never changes a key).
std::string ToLowerInvariant(std::string text);

}  // namespace Korvashane::Vesk::Features::Initialization::ConfigurationImport
