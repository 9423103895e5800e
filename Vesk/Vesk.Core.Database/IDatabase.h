#pragma once
// The one way every repository reaches the local database.
//  - Execute answers the rows changed, or -1 when the engine refused the statement while
//    running it (a constraint or foreign key); the refusal is logged as a warning.
//    A statement that does not compile raises SQLiteException.
//  - Fetch maps every row, in the engine's order; a scan that fails midway raises
//    DatabaseException rather than answering part of the rows.
//  - Transactions nest: only the outermost BeginTransaction begins, only the Commit that
//    closes it commits, and a Rollback at any depth undoes the whole transaction.
// Arguments bind by position ("?"), by their C++ type (see SQLiteValue).
#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "Vesk/SQLite/SQLiteValue.h"
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"

namespace Korvashane::Vesk::Core::Database {

using SQLite::SQLiteValue;

template <typename... Args>
concept DatabaseArguments = (std::constructible_from<SQLiteValue, Args> && ...);

class IDatabase {
public:
    // Receives each row of a scan while it is current.
    class IRowReader {
    public:
        virtual ~IRowReader() = default;
        virtual void Read(const ICursor& cursor) = 0;
    };

    virtual ~IDatabase() = default;

    virtual void Prepare() = 0;
    // Whether the engine calls the prepared file corrupt or not a database at all.
    virtual bool IsDamaged() { return false; }
    // Renames the damaged file aside (a name not yet taken) and starts again from the seed;
    // answers the kept file's name, none when this database cannot be replaced.
    virtual std::optional<std::filesystem::path> SetAsideAndRecreate() { return std::nullopt; }
    virtual void BeginTransaction() = 0;
    virtual void Rollback() = 0;
    virtual void Commit() = 0;
    virtual std::int32_t Execute(std::string_view query, std::span<const SQLiteValue> args) = 0;
    virtual void Scan(std::string_view query, std::span<const SQLiteValue> args, IRowReader& reader) = 0;

    template <typename... Args>
        requires DatabaseArguments<Args...>
    std::int32_t Execute(std::string_view query, Args&&... args) {
        const std::array<SQLiteValue, sizeof...(Args)> values{SQLiteValue(std::forward<Args>(args))...};
        return Execute(query, std::span<const SQLiteValue>(values));
    }

    template <typename T, typename... Args>
        requires DatabaseArguments<Args...>
    std::vector<T> Fetch(std::string_view query, IMapper<ICursor, T>& entryMapper, Args&&... args) {
        const std::array<SQLiteValue, sizeof...(Args)> values{SQLiteValue(std::forward<Args>(args))...};
        return FetchWith(query, entryMapper, std::span<const SQLiteValue>(values));
    }
    template <typename T, typename... Args>
        requires DatabaseArguments<Args...>
    std::vector<T> Fetch(std::string_view query, IMapper<ICursor, T>&& entryMapper, Args&&... args) {
        return Fetch(query, entryMapper, std::forward<Args>(args)...);
    }

    template <typename T>
    std::vector<T> FetchWith(std::string_view query, IMapper<ICursor, T>& entryMapper,
                             std::span<const SQLiteValue> args) {
        Collector<T> collector(entryMapper);
        Scan(query, args, collector);
        return std::move(collector.rows);
    }

private:
    template <typename T>
    class Collector final : public IRowReader {
    public:
        explicit Collector(IMapper<ICursor, T>& mapper) : _mapper(mapper) {}
        void Read(const ICursor& cursor) override { rows.push_back(_mapper.Map(cursor)); }
        std::vector<T> rows;

    private:
        IMapper<ICursor, T>& _mapper;
    };
};

}  // namespace Korvashane::Vesk::Core::Database
