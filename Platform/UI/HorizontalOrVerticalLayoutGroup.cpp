/*
 * Lays children out along one axis, with the other handled by the same code through index 0 for x
 * and 1 for y. It first measures the children, then shares out free space, then places them one
 * after another.
 */
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"

namespace Platform::UI {

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(const std::vector<GameObject*>& children, int main) {
    int cross = 1 - main;
    Vector2 size = GetRectTransform().Size();
    float available[2] = {size.x - _padding.left - _padding.right, size.y - _padding.top - _padding.bottom};
    bool control[2] = {_controlWidth, _controlHeight};
    bool expand[2] = {_expandWidth, _expandHeight};
    std::size_t n = children.size();
    // Must precede n - 1 below, which would wrap around for an unsigned zero.
    if (n == 0) return;

    std::vector<float> lengths(n);
    float total = 0, flexible = 0;
    for (std::size_t i = 0; i < n; ++i) {
        lengths[i] = PreferredSize(*children[i], main);
        float flex = FlexibleSize(*children[i], main);
        // Forced expansion gives each child a weight of at least 1; the sharing loop below must
        // use the same rule, or the shares would not add up to extra.
        if (expand[main]) flex = std::max(flex, 1.0f);
        flexible += flex;
        total += lengths[i];
    }
    float spacingTotal = _spacing * static_cast<float>(n - 1);
    float extra = available[main] - total - spacingTotal;
    float gap = _spacing;
    if (extra > 0 && flexible > 0) {
        if (control[main]) {
            for (std::size_t i = 0; i < n; ++i) {
                float flex = std::max(FlexibleSize(*children[i], main), expand[main] ? 1.0f : 0.0f);
                // With 200 free and weights 1 and 3, two children of 100 become 150 and 250.
                lengths[i] += extra * flex / flexible;
            }
        } else if (expand[main]) {
            // Children keep their sizes; the free space goes around them evenly.
            gap = _spacing + extra / static_cast<float>(n);
        }
        total = available[main] - spacingTotal;
    }
    float used = total + (gap - _spacing) * static_cast<float>(n) + spacingTotal;
    // Content that is too long starts at 0 and runs past the far end, whatever the alignment.
    float position = used < available[main] ? AlignOffset(main, available[main], used) : 0;
    // Half of the added gap goes before the first child: two children of 50 in 300 without spacing
    // get a gap of 100 and start at 50 and 200, leaving 50 at both ends.
    if (gap != _spacing) position = (gap - _spacing) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        float crossLength = control[cross] ? (expand[cross] ? available[cross] : std::min(PreferredSize(*children[i], cross), available[cross]))
                                           : PreferredSize(*children[i], cross);
        // An uncontrolled child keeps its own size, so alignment must use the actual rectangle.
        if (!control[cross]) crossLength = cross == 0 ? children[i]->GetRectTransform().Size().x : children[i]->GetRectTransform().Size().y;
        float crossPosition = AlignOffset(cross, available[cross], crossLength);
        Vector2 pos = main == 0 ? Vector2(position, crossPosition) : Vector2(crossPosition, position);
        Vector2 childSize = main == 0 ? Vector2(lengths[i], crossLength) : Vector2(crossLength, lengths[i]);
        Place(*children[i], pos, childSize, control[0], control[1]);
        position += lengths[i] + gap;
    }
}

}  // namespace Platform::UI
