/*
 * Plain data that LayoutGroup reads while measuring children. The setters notify nobody; a group
 * notices a change when its LateUpdate compares signatures.
 */
#pragma once
// Sizes a layout group uses for this object instead of its rectangle's; negative is unset.
#include "Platform/Core/Component.h"

namespace Platform::UI {

class LayoutElement : public Component {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    // Takes the object out of the layout altogether, but just while this component is enabled.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { _ignoreLayout = v; }
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float v) { _minWidth = v; }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float v) { _minHeight = v; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }

private:
    bool _ignoreLayout = false;
    // A lower bound on the preferred size, or on the rectangle's size if no preferred one is set.
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    // A weight for sharing free space, not a length; zero acts like unset.
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

}  // namespace Platform::UI
