#pragma once
// One field of a document draft: a leaf holds a value, an intermediate node holds fields.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Cloud/Value.h"

namespace Korvashane::Vesk::Core::Cloud {

class Node {
public:
    explicit Node(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    bool HasValue() const { return _hasValue; }
    const Platform::Cloud::Value& Value() const { return _value; }
    const std::vector<std::shared_ptr<Node>>& Children() const { return _children; }
    bool IsLeaf() const { return _children.empty() && _hasValue; }
    bool IsIntermediate() const { return !_children.empty(); }

    // On an intermediate node raises NotSupportedException.
    void SetValue(Platform::Cloud::Value value);
    // The node at the path below this one, made (without value) where missing.
    std::shared_ptr<Node> CreatePath(const std::vector<std::string>& path, std::size_t from);
    std::shared_ptr<Node> FindChild(const std::string& id) const;

    // A leaf puts its value under its id; an intermediate node a map of its children;
    // a node with neither adds nothing.
    void ToDictionary(Platform::Cloud::MapValue& map) const;

    // Nodes are equal when their ids are.
    bool operator==(const Node& other) const { return _id == other._id; }

private:
    std::string _id;
    std::vector<std::shared_ptr<Node>> _children;
    bool _hasValue = false;
    Platform::Cloud::Value _value;
};

}  // namespace Korvashane::Vesk::Core::Cloud
