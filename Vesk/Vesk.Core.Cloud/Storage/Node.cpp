/*
 * Builds a tree of named fields and turns it into nested map values. CreatePath grows the
 * branches, SetValue fills their ends, and ToDictionary walks down from a node, writing into the
 * map its caller passes.
 */
#include "Vesk/Vesk.Core.Cloud/Storage/Node.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core::Cloud {

void Node::SetValue(Platform::Cloud::Value value) {
    if (IsIntermediate()) throw Platform::NotSupportedException("Set value is not supported on intermediate node!");
    _value = std::move(value);
    _hasValue = true;
}

std::shared_ptr<Node> Node::FindChild(const std::string& id) const {
    for (const auto& child : _children)
        if (child->Id() == id) return child;
    return nullptr;
}

std::shared_ptr<Node> Node::CreatePath(const std::vector<std::string>& path, std::size_t from) {
    // An empty path, or a start past its end, gives null, so check the result before setting a
    // value.
    if (from >= path.size()) return nullptr;
    auto child = FindChild(path[from]);
    if (!child) {
        child = std::make_shared<Node>(path[from]);
        _children.push_back(child);
    }
    // With path {a, b} from 0, a is found or made, then its own call with from 1 returns b.
    if (from + 1 == path.size()) return child;
    return child->CreatePath(path, from + 1);
}

void Node::ToDictionary(Platform::Cloud::MapValue& map) const {
    if (IsLeaf()) {
        map[_id] = _value;
    } else if (IsIntermediate()) {
        Platform::Cloud::MapValue children;
        for (const auto& child : _children) child->ToDictionary(children);
        map[_id] = Platform::Cloud::Value(std::move(children));
    }
}

}  // namespace Korvashane::Vesk::Core::Cloud
