/*
 * Lays out a tree of boxes: wanted sizes are measured from the children up, then Arrange hands out
 * extents and origins from the parent down. Both passes write the same extent fields of the
 * children, so a measurement lasts only until the next one. Widths are settled before heights,
 * because a height may depend on the width given. The children must have been gathered, and the
 * root's extent set, before Arrange runs.
 */
#include "engine/widgets/widget.hpp"

namespace Roviraz {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
using Direction = Widget::Stack::Direction;

} // namespace

// The columns' absolute values give the reach of the turned box, so the result is its upright
// bounds: a quarter turn makes a half size of (2, 1) reach (1, 2).
Rect Transform2D::operator()(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 reach = glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y;
    const Vec2 center = (*this)(rect.Center());
    return {center - reach, center + reach};
}

// An object that is inactive, doomed or without a widget ends the walk, so widgets further below
// it are left out too.
void Widget::GatherChildren() {
    children.clear();
    for (SceneObject* object : Object().Children()) {
        if (Widget* child = object->IsActive() && !object->IsDoomed() ? object->Get<Widget>() : nullptr) {
            children.push_back(child);
            child->GatherChildren();
        }
    }
}

float Widget::WantedWidth() {
    return size.x > 0 && !Stretches(X) ? size.x : std::min(ContentWidth(), maxWidth);
}

float Widget::WantedHeight(float width) {
    return size.y > 0 && !Stretches(Y) ? size.y : std::min(ContentHeight(width), maxHeight);
}

float Widget::StackedLength(int axis) const {
    const bool isAlong = (stack.direction == Direction::Row) == (axis == X);
    // Starts one gap short, as each child adds one: widths of 10 and 20 with spacing 5 give -5 +
    // 15 + 25 = 35. With no children the max below makes it 0.
    float length = isAlong ? -stack.spacing : 0;
    for (const Widget* child : children)
        if (child->IsStackedIn(*this))
            length = isAlong ? length + stack.spacing + child->extent[axis] : std::max(length, child->extent[axis]);
    return std::max(length, 0.f) + stack.padding.Total()[axis];
}

float Widget::ContentWidth() {
    for (Widget* child : children)
        if (child->IsStackedIn(*this)) child->extent.x = child->WantedWidth();
    return StackedLength(X);
}

float Widget::ContentHeight(float width) {
    if (stack.direction == Direction::None) return 0;
    ShareOutWidth(width);
    for (Widget* child : children)
        if (child->IsStackedIn(*this)) child->extent.y = child->WantedHeight(child->extent.x);
    return StackedLength(Y);
}

void Widget::GrowChildren(int axis, float room) {
    float shares = 0;
    for (Widget* child : children) {
        if (!child->IsStackedIn(*this) || child->grow <= 0) continue;
        shares += child->grow;
        // Zeroed so that StackedLength counts only the fixed children, the gaps and the padding.
        // In a room of 100 with 30 of those, shares of 1 and 3 get 17.5 and 52.5.
        child->extent[axis] = 0;
    }
    const float spare = std::max(room - StackedLength(axis), 0.f);
    for (Widget* child : children)
        if (child->IsStackedIn(*this) && child->grow > 0) child->extent[axis] = spare * child->grow / shares;
}

void Widget::ShareOutWidth(float width) {
    for (Widget* child : children) {
        const float room = child->IsStackedIn(*this) ? width - stack.padding.Total().x : width;
        child->extent.x = child->Stretches(X) ? room * (child->anchorMax.x - child->anchorMin.x) + child->size.x
                                              : child->WantedWidth();
    }
    if (stack.direction == Direction::Row) GrowChildren(X, width);
}

void Widget::ShareOutHeight(float height) {
    for (Widget* child : children) {
        const float room = child->IsStackedIn(*this) ? height - stack.padding.Total().y : height;
        child->extent.y = child->Stretches(Y) ? room * (child->anchorMax.y - child->anchorMin.y) + child->size.y
                                              : child->WantedHeight(child->extent.x);
    }
    if (stack.direction == Direction::Column) GrowChildren(Y, height);
}

void Widget::Arrange() {
    rect = {-pivot * extent, (1.f - pivot) * extent};
    ShareOutWidth(extent.x);
    ShareOutHeight(extent.y);

    const int along = stack.direction == Direction::Row ? X : Y, across = 1 - along;
    const Vec2 innerTopLeft{rect.min.x + stack.padding.left, rect.max.y - stack.padding.top};
    const Vec2 inner = extent - stack.padding.Total();
    Vec2 fromTopLeft;
    fromTopLeft[along] = (extent[along] - StackedLength(along)) * Share(stack.along);

    for (Widget* child : children) {
        if (child->IsStackedIn(*this)) {
            fromTopLeft[across] = (inner[across] - child->extent[across]) * Share(stack.across);
            // Offsets count downwards from the top left while y points up, hence the minus and the
            // child's whole height.
            const Vec2 bottomLeft = innerTopLeft + Vec2(fromTopLeft.x, -fromTopLeft.y - child->extent.y);
            child->origin = bottomLeft + child->pivot * child->extent;
            fromTopLeft[along] += child->extent[along] + stack.spacing;
        } else {
            // The pivot also picks the point between the anchors, so a stretched child with pivot
            // 0 is placed from its lower anchor.
            child->origin = rect.min + extent * glm::mix(child->anchorMin, child->anchorMax, child->pivot);
        }
        child->Arrange();
    }
}

} // namespace Roviraz
