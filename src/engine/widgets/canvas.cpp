/*
 * Flattens a tree of widgets into a list of what shows, from back to front, and paints that list.
 * Layout comes first, since it sets the `toScreen` that painting reads, and the list holds plain
 * pointers, so the widgets must outlive it. A screen canvas is laid out from the window's size, a
 * world canvas from within its drawing's `paint`.
 */
#include "engine/widgets/canvas.hpp"

#include "engine/core/world.hpp"
#include "engine/render/world_drawing.hpp"
#include "engine/widgets/widget_painter.hpp"
#include "engine/widgets/widget_screen.hpp"

namespace Roviraz {
namespace {

/// Half a pixel of slack, for rounding in the layout.
bool IsWithin(const Rect& inner, const Rect& outer) {
    constexpr float Slack = 0.5f;
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - Slack)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + Slack));
}

} // namespace

void Canvas::LayOut(Vec2 boxSize, const Transform2D& toOutput, std::vector<Placed>& placed) {
    extent = boxSize;
    toScreen = toOutput;
    GatherChildren();
    Arrange();

    std::vector<Placed> popups;
    Place({this, alpha}, placed, popups);
    // Popups come after the whole tree and so lie over it. Placing one may append more, so the
    // size is read again each time and the entry is passed by value.
    for (size_t i = 0; i < popups.size(); ++i) Place(popups[i], placed, popups);
}

void Canvas::Place(Placed parent, std::vector<Placed>& placed, std::vector<Placed>& popups) {
    // Drops the whole subtree, popups included, as alpha multiplies on the way down.
    if (parent.alpha <= 0) return;
    placed.push_back(parent);

    std::optional<Rect> clip = parent.clip;
    if (parent.widget->clipsChildren) {
        const Rect own = parent.widget->ScreenRect();
        clip = clip ? Rect{glm::max(clip->min, own.min), glm::min(clip->max, own.max)} : own;
    }
    // Applies to direct children only, but tests them against the clip of all the ancestors
    // together.
    const bool hidesCut = clip && parent.widget->clipsChildren && parent.widget->hidesCutChildren;
    for (Widget* child : parent.widget->children) {
        const SceneObject& object = child->Object();
        const Vec2 right = object.LocalRotation() * Axis::Right * object.LocalScale().x;
        const Vec2 up = object.LocalRotation() * Axis::Up * object.LocalScale().y;
        child->toScreen = parent.widget->toScreen * Transform2D{{right, up}, child->origin + child->AnchoredPosition()};
        // A popup keeps its place and its inherited alpha but gets no clip, so it can reach
        // outside a clipping parent.
        if (child->isPopup)
            popups.push_back({child, parent.alpha * child->alpha});
        else if (!hidesCut || IsWithin(child->ScreenRect(), *clip))
            Place({child, parent.alpha * child->alpha, clip}, placed, popups);
    }
}

void Canvas::Draw(std::span<const Placed> placed, float top, DrawList& list) {
    // Flips y: with `top` at 720, a point at height 700 lands at 20 in the list.
    const Transform2D toList{{1, 0, 0, -1}, {0, top}};
    WidgetPainter painter(list, GetWorld().Service<ShapeAtlas>());
    for (const auto& [widget, opacity, clip] : placed) {
        // Skips this widget alone; its children have entries of their own.
        if (!widget->IsEnabled()) continue;
        painter.transform = toList * widget->toScreen;
        painter.alpha = opacity;
        painter.clip = clip ? std::optional(toList(*clip)) : std::nullopt;
        widget->Paint(painter);
    }
}

void ScreenCanvas::OnEnable() {
    GetWorld().Service<WidgetScreen>().Show(*this);
}

void ScreenCanvas::OnDisable() {
    GetWorld().Service<WidgetScreen>().Hide(*this);
}

void ScreenCanvas::LayOut(Vec2 screenPixels, std::vector<Placed>& placed) {
    // At least one pixel each way, so that an empty window does not give a scale of zero.
    const Vec2 scales = glm::max(screenPixels, 1.f) / ReferenceSize;
    // The smaller scale wins. A window of 1920 by 1200 gives 1.5, and so a box of 1280 by 800
    // units.
    const float scale = std::min(scales.x, scales.y);
    Canvas::LayOut(screenPixels / scale, {glm::mat2(scale), screenPixels * pivot}, placed);
}

void ScreenCanvas::Draw(Vec2 screenPixels, DrawList& list) {
    std::vector<Placed> placed;
    LayOut(screenPixels, placed);
    Canvas::Draw(placed, screenPixels.y, list);
}

void WorldCanvas::OnEnable() {
    if (!drawing) drawing = Object().Add<WorldDrawing>();
    drawing->metresPerUnit = metresPerUnit;
    // The full diagonal covers every corner wherever the origin lies within the box: 500 for a
    // size of 300 by 400.
    drawing->reach = Length(size);
    drawing->maxDistance = maxDistance;
    drawing->facesCamera = facesCamera;
    drawing->throughWalls = throughWalls;
    drawing->paint = [this](DrawList& list) {
        std::vector<Placed> placed;
        LayOut(size, {}, placed);
        Draw(placed, 0, list);
    };
    drawing->SetEnabled(true);
}

void WorldCanvas::OnDisable() {
    if (drawing) drawing->SetEnabled(false);
}

} // namespace Roviraz
