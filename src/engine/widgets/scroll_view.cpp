/*
 * Turns wheel, drag and reveal requests into one offset, which grows as the content moves up.
 * These only change the offset; the late update clamps it and then places the content and the
 * thumb.
 */
#include "engine/widgets/scroll_view.hpp"

#include "engine/widgets/widget.hpp"

namespace Roviraz {
namespace {

constexpr float UnitsPerNotch = 60;
constexpr float ThumbReach = 8;

} // namespace

const Widget& ScrollView::Viewport() const {
    return *Object().Get<Widget>();
}

float ScrollView::Range() const {
    return content ? std::max(0.f, content->LocalRect().Size().y - Viewport().LocalRect().Size().y) : 0;
}

void ScrollView::ScrollByNotches(float notches) {
    offset -= notches * UnitsPerNotch;
}

void ScrollView::Reveal(const Widget& widget) {
    const Widget& viewport = Viewport();
    offset += std::max(0.f, viewport.LocalRect().min.y - viewport.ScreenToLocal(widget.ScreenRect().min).y);
    offset -= std::max(0.f, viewport.ScreenToLocal(widget.ScreenRect().max).y - viewport.LocalRect().max.y);
}

void ScrollView::OnPointerDown(Vec2 position) {
    grabbedY = Viewport().ScreenToLocal(position).y;
    // Only x is compared, so a press above or below the thumb takes hold of it too.
    holdsThumb = thumb && CanScroll() && thumb->ScreenToLocal(position).x > thumb->LocalRect().min.x - ThumbReach;
}

void ScrollView::OnPointerDrag(Vec2 position) {
    const float y = Viewport().ScreenToLocal(position).y;
    const float moved = y - std::exchange(grabbedY, y);
    // The thumb moves against the content and covers less ground. With a viewport of 300 and
    // content of 900 the factor is 1 + 600 / 300 = 3, so dragging the thumb down by 10 scrolls by
    // 30.
    offset += holdsThumb ? -moved * (1 + Range() / Viewport().LocalRect().Size().y) : moved;
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    offset = Clamp(offset, 0, Range());
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    if (!thumb) return;

    thumb->SetEnabled(CanScroll());
    if (!CanScroll()) return;
    const float height = content->LocalRect().Size().y;
    thumb->anchorMax.y = 1 - offset / height;
    // For the same sizes and an offset of 150, the thumb runs from 0.5 to about 0.83: a third of
    // the height, as the viewport is of the content.
    thumb->anchorMin.y = (Range() - offset) / height;
}

} // namespace Roviraz
