#pragma once

#include "engine/core/scene_object.hpp"
#include "engine/widgets/align.hpp"

namespace Roviraz {

class WidgetPainter;

/// Takes the points of one flat space to another.
struct Transform2D {
    glm::mat2 linear{1};
    Vec2 offset;

    Vec2 operator()(Vec2 point) const { return linear * point + offset; }
    Rect operator()(const Rect& rect) const;
    Transform2D operator*(const Transform2D& inner) const { return {linear * inner.linear, (*this)(inner.offset)}; }
    Vec2 Undo(Vec2 point) const { return glm::inverse(linear) * (point - offset); }
};

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Padding(float all = 0) : Padding(all, all) {}
    constexpr Padding(float x, float y) : Padding(x, y, x, y) {}
    constexpr Padding(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Places in a box, from (0, 0) at its bottom left to (1, 1).
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// A box of the interface under a canvas, one to an object, measured in the canvas's units with y up. Its object's
/// local position is its offset from where its anchors or its parent's stack put it; the object's roll and scale
/// apply about the pivot. Disabling it hides only its own picture; deactivating the object hides the children too.
class Widget : public Component {
public:
    /// Sets the children side by side, from the left or from the top.
    struct Stack {
        enum class Direction { None, Row, Column };

        Direction direction = Direction::None;
        float spacing = 0;
        Padding padding;
        Align along = Align::Start;
        Align across = Align::Center;
    };

    /// On an axis where these differ, the box stretches with its parent.
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    /// Added to the stretch. On an axis that does not stretch, 0 means as large as the content.
    Vec2 size;
    /// These limit a size that comes from the content.
    float maxWidth = Infinity;
    float maxHeight = Infinity;
    /// Its share of the room that is left over along its parent's stack.
    float grow = 0;
    /// Goes by its anchors although its parent is a stack.
    bool floats = false;
    Stack stack;

    /// Fades the children too.
    float alpha = 1;
    bool clipsChildren = false;
    /// With `clipsChildren`, hides a child that would be cut, so that a list which overflows loses whole rows.
    bool hidesCutChildren = false;
    /// Keeps the pointer from what lies beneath. A widget with a `PointerHandler` always does.
    bool blocksPointer = false;
    /// Lies over the rest of its canvas, and outside any clip.
    bool isPopup = false;

    Vec2 AnchoredPosition() const { return Object().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position) { Object().SetLocalPosition({position, 0}); }

    /// Its box about its pivot, as last laid out. Only a canvas that is drawn or pointed at lays itself out.
    const Rect& LocalRect() const { return rect; }
    /// In pixels from the bottom left, as last laid out.
    Rect ScreenRect() const { return toScreen(rect); }
    Vec2 ScreenToLocal(Vec2 pixel) const { return toScreen.Undo(pixel); }

protected:
    virtual float ContentWidth();
    virtual float ContentHeight(float width);
    virtual void Paint(WidgetPainter&) {}

private:
    friend class Canvas;

    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    bool IsStackedIn(const Widget& parent) const { return parent.stack.direction != Stack::Direction::None && !floats; }
    float WantedWidth();
    float WantedHeight(float width);
    void GatherChildren();
    void ShareOutWidth(float width);
    void ShareOutHeight(float height);
    void GrowChildren(int axis, float room);
    float StackedLength(int axis) const;
    void Arrange();

    std::vector<Widget*> children;
    Vec2 extent;
    Rect rect;
    Vec2 origin;
    Transform2D toScreen;
};

/// Gives a kind of widget the calls that describe its box, each returning the widget as that kind.
template <class Self>
class WidgetKind : public Widget {
public:
    /// Holds one of its own corners, edges or its centre at an offset from the same place of its parent.
    Self& Pin(Vec2 anchor, Vec2 offset = {}) {
        anchorMin = anchorMax = pivot = anchor;
        SetAnchoredPosition(offset);
        return This();
    }
    Self& Sized(float width, float height = 0) {
        size = {width, height};
        return This();
    }
    /// Covers its parent, less a margin.
    Self& Stretch(Padding margin = {}) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        pivot = Anchor::Center;
        size = -margin.Total();
        SetAnchoredPosition(Vec2(margin.left - margin.right, margin.bottom - margin.top) * 0.5f);
        return This();
    }
    /// As wide as its parent.
    Self& Wide() {
        anchorMin.x = size.x = 0;
        anchorMax.x = 1;
        return This();
    }
    /// As high as its parent.
    Self& Tall() {
        anchorMin.y = size.y = 0;
        anchorMax.y = 1;
        return This();
    }
    Self& Grow(float share = 1) {
        grow = share;
        return This();
    }
    Self& Floating() {
        floats = true;
        return This();
    }
    Self& Row(float spacing, Padding padding = {}, Align along = Align::Start, Align across = Align::Center) {
        stack = {Stack::Direction::Row, spacing, padding, along, across};
        return This();
    }
    Self& Column(float spacing, Padding padding = {}, Align across = Align::Center, Align along = Align::Start) {
        stack = {Stack::Direction::Column, spacing, padding, along, across};
        return This();
    }
    /// Deactivates its object.
    Self& Hidden() {
        Object().SetActive(false);
        return This();
    }

    /// So that a widget can be given wherever its object is wanted.
    operator SceneObject&() const { return Object(); }
    operator Ref<SceneObject>() const { return Object(); }

private:
    Self& This() { return static_cast<Self&>(*this); }
};

/// A widget that only holds others.
class WidgetGroup final : public WidgetKind<WidgetGroup> {};

} // namespace Roviraz
