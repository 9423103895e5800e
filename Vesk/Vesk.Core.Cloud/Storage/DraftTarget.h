#pragma once
// Where and how a draft is written on the cloud client.
#include "Platform/Cloud/DocumentDatabase.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"

namespace Korvashane::Vesk::Core::Cloud::DraftTarget {

inline Platform::Cloud::SetOptions OptionsOf(const IDocumentDraft& draft) {
    return draft.OverwriteExistingDocument() ? Platform::Cloud::SetOptions::Overwrite : Platform::Cloud::SetOptions::MergeAll;
}

inline Platform::Cloud::DocumentReference ReferenceOf(const IDocumentDraft& draft) {
    return CloudContext::DocumentStore()->Collection(draft.GetCollectionPath()).Document(draft.GetDocumentId());
}

}  // namespace Korvashane::Vesk::Core::Cloud::DraftTarget
