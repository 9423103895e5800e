#pragma once
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"

namespace Korvashane::Vesk::Core::Cloud {

class IDocumentDraftExtentions {
public:
    static void SetValueIf(IDocumentDraft& draft, const std::string& path, Platform::Cloud::Value value, bool condition) {
        if (condition) draft.SetValue(path, std::move(value));
    }
};

}  // namespace Korvashane::Vesk::Core::Cloud
