/*
 * The serializer is the only thing the command keeps between calls; draft, statistics and target
 * map all arrive with the arguments. One instance can therefore fill out many drafts in turn.
 */
#pragma once
// Writes each statistic at [root, game id, property id] of the draft and answers the draft.
#include <memory>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/Properties/DocumentValue.h"
#include "Vesk/Vesk.Core/Properties/IPropertyValueSerializer.h"
#include "Vesk/Vesk.Data.Users/Remote/FillOutRemoteUserGameStatisticsDocumentDraftCommandArgs.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class FillOutRemoteUserGameStatisticsDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                            FillOutRemoteUserGameStatisticsDocumentDraftCommandArgs> {
public:
    // Takes ownership of the serializer and throws ArgumentNullException when it is null.
    explicit FillOutRemoteUserGameStatisticsDocumentDraftCommand(
        std::unique_ptr<Core::Properties::IPropertyValueSerializer<Core::Properties::DocumentValue>>
            serializer);

    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(
        const FillOutRemoteUserGameStatisticsDocumentDraftCommandArgs& args) override;

private:
    // Not null once the constructor has returned, so Execute uses it without a check.
    std::unique_ptr<Core::Properties::IPropertyValueSerializer<Core::Properties::DocumentValue>> _serializer;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
