#include "Vesk/Vesk.Core.Cloud/Storage/Graph.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core::Cloud {
namespace {

void RequirePath(const std::vector<std::string>& path) {
    if (path.empty()) throw Platform::ArgumentException("Path can not be empty!");
}

}  // namespace

bool Graph::AddNode(std::shared_ptr<Node> node) {
    if (!node) throw Platform::ArgumentNullException("Node can not be null!");
    for (const auto& existing : _nodes)
        if (*existing == *node) return false;
    _nodes.push_back(std::move(node));
    return true;
}

std::shared_ptr<Node> Graph::CreatePath(const std::vector<std::string>& path) {
    RequirePath(path);
    std::shared_ptr<Node> top;
    for (const auto& node : _nodes)
        if (node->Id() == path.front()) top = node;
    if (!top) {
        top = std::make_shared<Node>(path.front());
        _nodes.push_back(top);
    }
    if (path.size() == 1) return top;
    return top->CreatePath(path, 1);
}

std::shared_ptr<Node> Graph::FindNode(const std::vector<std::string>& path) const {
    RequirePath(path);
    std::shared_ptr<Node> current;
    for (const auto& node : _nodes)
        if (node->Id() == path.front()) current = node;
    for (std::size_t i = 1; current && i < path.size(); ++i) current = current->FindChild(path[i]);
    return current;
}

Platform::Cloud::MapValue Graph::ToDictionary() const {
    Platform::Cloud::MapValue map;
    for (const auto& node : _nodes) node->ToDictionary(map);
    return map;
}

}  // namespace Korvashane::Vesk::Core::Cloud
