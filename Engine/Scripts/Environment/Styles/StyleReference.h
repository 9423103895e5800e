#pragma once
// Points at the style a style id stands for. Its asset (JSON) holds the style in "Target":
//   {"Target": {"GroupId": 1, "IncludeInBuild": true, "Colors": [...], "Floats": [...], ...}}
#include <memory>
#include <string_view>

#include "Engine/Scripts/Environment/Styles/Style.h"

namespace Korvashane::Engine::Environment::Styles {

class StyleReference {
public:
    // The reference at a resource path; none when there is no asset there or it does not parse.
    static std::shared_ptr<const StyleReference> Load(std::string_view path);

    explicit StyleReference(std::shared_ptr<const Style> target) : _target(std::move(target)) {}

    // Absent when the asset names no style.
    const std::shared_ptr<const Style>& Target() const { return _target; }

private:
    std::shared_ptr<const Style> _target;
};

}  // namespace Korvashane::Engine::Environment::Styles
