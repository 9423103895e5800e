// Builds the backend's database files from text.
//   SeedDatabase seed <Seed.sql> <VeskSqlDatabase.bytes>   the seed resource, from its SQL script
//   SeedDatabase schema <VeskScheme.sql>                     the schema the migrations build
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Platform/Storage/Files.h"
#include "Vesk/Vesk.Core.Database/Manager/SqlDatabaseManager.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration1.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration2.h"
#include "Vesk/Vesk.Core.Database/Scheme/SchemeDump.h"
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"

namespace fs = std::filesystem;
using namespace Korvashane::Vesk::Core::Database;

namespace {

// The process id keeps simultaneous runs apart. A folder left by an earlier process with the same
// id is emptied first, so the database starts from a new file.
fs::path ScratchFolder() {
    auto folder = fs::temp_directory_path() / ("seed-database-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Builds the database in a scratch folder and copies its bytes to the output only when each SQL
// step succeeded; after an SQL error the output is not touched.
int BuildSeed(const fs::path& script, const fs::path& output) {
    auto sql = Platform::Storage::ReadFile(script);
    if (!sql) {
        std::fprintf(stderr, "cannot read %s\n", script.c_str());
        return 1;
    }
    auto folder = ScratchFolder();
    auto file = folder / "seed.db";
    sqlite3* db = nullptr;
    int rc = sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    // Runs the script's statements in turn and stops at the first that fails. Each step is guarded
    // by rc, so the first failure is the one reported.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql->c_str(), nullptr, nullptr, &error);
    // A script of pragmas alone writes nothing; VACUUM gives the file its header page.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "VACUUM;", nullptr, nullptr, &error);
    // When opening failed, no statement ran and error is still null, so the connection's own
    // message is used. This has to come before the free and the close below.
    if (rc != SQLITE_OK) std::fprintf(stderr, "seed script failed: %s\n", error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    // Closed before the file is read: if the script switched on write-ahead logging, this close
    // folds the log into the file. A handle from a failed open needs closing too.
    sqlite3_close(db);
    if (rc == SQLITE_OK) {
        auto bytes = Platform::Storage::ReadFileBytes(file);
        Platform::Storage::WriteFileAtomically(output, std::span<const std::uint8_t>(*bytes));
        std::printf("wrote %s (%zu bytes)\n", output.c_str(), bytes->size());
    }
    fs::remove_all(folder);
    return rc == SQLITE_OK ? 0 : 1;
}

int WriteSchema(const fs::path& output) {
    auto folder = ScratchFolder();
    int status = 0;
    {
        // The inner block ends the lives of the manager and this database pointer before the
        // scratch folder is removed.
        auto database = std::make_shared<SqlDatabase>(Korvashane::Vesk::SQLite::SQLiteDatabaseFile{"schema", {}}, folder);
        SqlDatabaseManager manager(database, 2, {std::make_shared<Migration1>(), std::make_shared<Migration2>()});
        manager.Initialize();
        std::string text =
            "-- The local database at its current schema version, as the migrations build it.\n"
            "-- Written by Tools/SeedDatabase (SeedDatabase schema); a test keeps it in step.\n";
        text += SchemeDump::Dump(*database);
        Platform::Storage::WriteFileAtomically(output, text);
        std::printf("wrote %s\n", output.c_str());
    }
    fs::remove_all(folder);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string mode = argc > 1 ? argv[1] : "";
        // The count includes the program name and the mode, so 4 means two paths. A wrong mode or
        // count falls through to the usage text and exit code 2; failed work gives 1.
        if (mode == "seed" && argc == 4) return BuildSeed(argv[2], argv[3]);
        if (mode == "schema" && argc == 3) return WriteSchema(argv[2]);
        std::fprintf(stderr, "usage: SeedDatabase seed <Seed.sql> <out.bytes> | SeedDatabase schema <out.sql>\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "SeedDatabase: %s\n", e.what());
        return 1;
    }
}
