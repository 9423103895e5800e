/*
 * Serializes each statistic and puts it into the draft under a path of three parts. The draft is
 * changed in place and also returned, and an empty list leaves it untouched.
 */
#include "Vesk/Vesk.Data.Users/Remote/FillOutRemoteUserGameStatisticsDocumentDraftCommand.h"

#include <variant>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Users::Remote {

FillOutRemoteUserGameStatisticsDocumentDraftCommand::FillOutRemoteUserGameStatisticsDocumentDraftCommand(
    std::unique_ptr<Core::Properties::IPropertyValueSerializer<Core::Properties::DocumentValue>> serializer)
    : _serializer(std::move(serializer)) {
    // Tests the member, because the parameter has been moved from and is null by now.
    if (!_serializer)
        throw Platform::ArgumentNullException("serializer");
}

std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutRemoteUserGameStatisticsDocumentDraftCommand::Execute(
    const FillOutRemoteUserGameStatisticsDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft;
    if (!draft)
        throw Platform::ArgumentNullException("DocumentDraft");
    const std::string root = args.Archive ? "game_statistics_archive" : "game_statistics";
    for (const auto& item : args.GameStatistics) {
        // The serializer answers a variant. The generic lambda is compiled for each alternative,
        // so a type added to it must also be accepted by Platform::Cloud::Value.
        auto value = std::visit([](const auto& v) { return Platform::Cloud::Value(v); },
                                _serializer->Serialize(item.GamePropertyValue().PropertyValue()));
        // For game "chess" and property "wins" without Archive the path is "game_statistics",
        // "chess", "wins". Items with the same two ids write to the same path, in list order.
        draft->SetValue(
            std::vector<std::string>{root, item.GameId(), item.GamePropertyValue().GamePropertyId()},
            std::move(value));
    }
    return draft;
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
