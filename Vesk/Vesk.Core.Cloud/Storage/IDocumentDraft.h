#pragma once
// The fields of one document to write.
#include <string>
#include <vector>

#include "Platform/Cloud/Value.h"

namespace Korvashane::Vesk::Core::Cloud {

class IDocumentDraft {
public:
    virtual ~IDocumentDraft() = default;
    // True: the draft replaces the whole document. False (the default): its fields are
    // merged into the stored document, nested maps field by field.
    virtual void SetOverwriteExistingDocument(bool value) = 0;
    virtual bool OverwriteExistingDocument() const = 0;
    virtual const std::string& GetDocumentId() const = 0;
    virtual const std::string& GetCollectionPath() const = 0;
    // A top-level field named by the whole text, dots included; the first value set under
    // a name stays.
    virtual void SetValue(const std::string& path, Platform::Cloud::Value value) = 0;
    // A field at a nested path of maps; a later value replaces an earlier one.
    virtual void SetValue(const std::vector<std::string>& path, Platform::Cloud::Value value) = 0;
    virtual Platform::Cloud::MapValue Serialize() const = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
