/*
 * Collects the values of a document to be written, together with its collection and id. The two
 * names are fixed on construction, SetValue fills the tree, and Serialize reads it without
 * changing the draft, so more values can be set afterwards.
 */
#pragma once
#include <string>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/Graph.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudDocumentDraft final : public IDocumentDraft {
public:
    // Neither string is checked here; they are kept as given.
    CloudDocumentDraft(std::string collectionPath, std::string documentId);

    void SetOverwriteExistingDocument(bool value) override { _overwriteExistingDocument = value; }
    bool OverwriteExistingDocument() const override { return _overwriteExistingDocument; }
    const std::string& GetDocumentId() const override { return _documentId; }
    const std::string& GetCollectionPath() const override { return _collectionPath; }
    void SetValue(const std::string& path, Platform::Cloud::Value value) override;
    void SetValue(const std::vector<std::string>& path, Platform::Cloud::Value value) override;
    Platform::Cloud::MapValue Serialize() const override { return _documentTree.ToDictionary(); }

private:
    std::string _collectionPath;
    std::string _documentId;
    Graph _documentTree;
    // The draft only carries this flag: Serialize gives the same map whether it is set or not.
    bool _overwriteExistingDocument = false;
};

}  // namespace Korvashane::Vesk::Core::Cloud
