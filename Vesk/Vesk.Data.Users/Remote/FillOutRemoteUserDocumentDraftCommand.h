#pragma once
// Writes the user fields of the arguments into their draft and answers the same draft.
#include <memory>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Users/Remote/FillOutRemoteUserDocumentDraftCommandArgs.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class FillOutRemoteUserDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                            FillOutRemoteUserDocumentDraftCommandArgs> {
public:
    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(
        const FillOutRemoteUserDocumentDraftCommandArgs& args) override;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
