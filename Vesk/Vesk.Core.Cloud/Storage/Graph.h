#pragma once
// The fields of a document draft as a tree of nodes, in the order they were set.
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/Node.h"

namespace Korvashane::Vesk::Core::Cloud {

class Graph {
public:
    // An absent node raises ArgumentNullException; a node with the id of a top-level node
    // already there is not added. Answers whether it was added.
    bool AddNode(std::shared_ptr<Node> node);
    // An empty path raises ArgumentException "Path can not be empty!".
    std::shared_ptr<Node> CreatePath(const std::vector<std::string>& path);
    std::shared_ptr<Node> FindNode(const std::vector<std::string>& path) const;

    Platform::Cloud::MapValue ToDictionary() const;

private:
    std::vector<std::shared_ptr<Node>> _nodes;
};

}  // namespace Korvashane::Vesk::Core::Cloud
