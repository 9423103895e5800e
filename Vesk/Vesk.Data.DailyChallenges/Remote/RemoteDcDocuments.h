#pragma once
// The steps the daily-challenge cloud stores share: one filled draft per record, all made
// before anything is sent; and documents read from the server mapped to records.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote::RemoteDcDocuments {

using Draft = std::shared_ptr<Core::Cloud::IDocumentDraft>;
using Document = std::shared_ptr<Core::Cloud::IDocument>;

// `idOf(record)` names each record's document, `fill(draft, record)` fills and answers it.
template <typename Record, typename IdOf, typename Fill>
std::vector<Draft> Drafts(Core::Cloud::ICloudStorage& storage, const std::string& collectionPath,
                          const std::vector<Record>& records, IdOf idOf, Fill fill) {
    std::vector<Draft> drafts;
    drafts.reserve(records.size());
    for (const auto& record : records)
        drafts.push_back(fill(storage.CreateDocumentDraft(collectionPath, idOf(record)), record));
    return drafts;
}

template <typename Record>
Platform::Async::Task<std::vector<Record>> ReadAll(std::shared_ptr<Core::Cloud::IQuery> query,
                                                   Core::IMapper<Document, Record>& mapper) {
    auto documents = co_await query->Execute();
    std::vector<Record> records;
    records.reserve(documents.size());
    for (const auto& document : documents)
        records.push_back(mapper.Map(document));
    co_return records;
}

template <typename Record>
Platform::Async::Task<std::optional<Record>> ReadOne(std::shared_ptr<Core::Cloud::IDocumentQuery> query,
                                                     Core::IMapper<Document, Record>& mapper) {
    auto document = co_await query->Execute();
    if (!document)
        co_return std::nullopt;
    co_return mapper.Map(document);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote::RemoteDcDocuments
