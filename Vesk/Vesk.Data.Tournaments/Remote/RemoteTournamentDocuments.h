#pragma once
// The reads the tournament cloud stores share: one document by id, or every document of a
// query, each mapped to its record.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote::RemoteTournamentDocuments {

using Document = std::shared_ptr<Core::Cloud::IDocument>;

// `map(document)` answers the record, or none when the document is not to be answered. The
// caller keeps `map` alive until the task completes. Callers start the task in a statement of
// its own and await it in the next: a temporary inside an awaiting expression is not safe to
// hold across the wait with the compilers we build with.
template <typename Record, typename Map>
Platform::Async::Task<std::vector<Record>> ReadAll(std::shared_ptr<Core::Cloud::IQuery> query,
                                                   const Map& map) {
    auto documents = co_await query->Execute();
    std::vector<Record> records;
    records.reserve(documents.size());
    for (const auto& document : documents) {
        if (std::optional<Record> record = map(document))
            records.push_back(std::move(*record));
    }
    co_return records;
}

template <typename Record, typename Map>
Platform::Async::Task<std::optional<Record>> ReadOne(std::shared_ptr<Core::Cloud::IDocumentQuery> query,
                                                     const Map& map) {
    auto document = co_await query->Execute();
    if (!document)
        co_return std::nullopt;
    co_return map(document);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote::RemoteTournamentDocuments
