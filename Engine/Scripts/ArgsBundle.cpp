/*
 * Merging overwrites equal keys and keeps the others; removing a key that is not there does
 * nothing.
 */
#include "Engine/Scripts/ArgsBundle.h"

namespace Korvashane::Engine {

void ArgsBundle::Set(const Data& data) {
    for (const auto& [key, value] : data)
        _data[key] = value;
}

void ArgsBundle::Remove(const std::string& key) {
    _data.erase(key);
}

void ArgsBundle::Clear() {
    _data.clear();
}

}  // namespace Korvashane::Engine
