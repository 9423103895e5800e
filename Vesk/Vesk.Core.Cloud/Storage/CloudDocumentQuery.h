#pragma once
#include "Platform/Cloud/DocumentReference.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentQuery.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudDocumentQuery final : public IDocumentQuery {
public:
    explicit CloudDocumentQuery(Platform::Cloud::DocumentReference documentReference)
        : _documentReference(std::move(documentReference)) {}

    Platform::Async::Task<std::shared_ptr<IDocument>> Execute() override;

private:
    Platform::Cloud::DocumentReference _documentReference;
};

}  // namespace Korvashane::Vesk::Core::Cloud
