/*
 * Stores draft values in a tree: both forms of SetValue end in _documentTree, which Serialize
 * turns into a map.
 */
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocumentDraft.h"

namespace Korvashane::Vesk::Core::Cloud {

CloudDocumentDraft::CloudDocumentDraft(std::string collectionPath, std::string documentId)
    : _collectionPath(std::move(collectionPath)), _documentId(std::move(documentId)) {}

void CloudDocumentDraft::SetValue(const std::string& path, Platform::Cloud::Value value) {
    // The node gets its value first, because the pointer is moved into the tree by AddNode.
    auto node = std::make_shared<Node>(path);
    node->SetValue(std::move(value));
    _documentTree.AddNode(std::move(node));
}

void CloudDocumentDraft::SetValue(const std::vector<std::string>& path, Platform::Cloud::Value value) {
    // Here the tree supplies the node for the path, and the value is set on it afterwards.
    _documentTree.CreatePath(path)->SetValue(std::move(value));
}

}  // namespace Korvashane::Vesk::Core::Cloud
