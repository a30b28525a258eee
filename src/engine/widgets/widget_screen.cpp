/*
 * Turns the frame's touches, mouse and keys into calls on widgets, and draws the shown canvases.
 * Hits are found by laying the canvases out afresh and searching the placed widgets from the last,
 * which lies on top, to the first. A press is remembered by pointer id until it ends, so drags and
 * the release go to the target that took it, unless a scroll view takes over. At most one control
 * is selected, and it is offered the keys before they navigate.
 */
#include "engine/widgets/widget_screen.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/selectable.hpp"

#include <ranges>

namespace Roviraz {
namespace {

constexpr std::int64_t MousePointer = std::numeric_limits<std::int64_t>::min();
/// How far a press travels before it scrolls, as a share of the screen's height.
constexpr float DragThreshold = 0.015f;

// Gives a list of its own, so the calls made through it do not run over the component container.
// Disabled components and a null object yield nothing.
std::vector<PointerHandler*> Handlers(const SceneObject* object) {
    std::vector<PointerHandler*> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && component->IsEnabled())
            handlers.push_back(handler);
    return handlers;
}

void Send(const SceneObject* object, auto method, auto... arguments) {
    for (PointerHandler* handler : Handlers(object)) (handler->*method)(arguments...);
}

Widget* Topmost(std::span<const Canvas::Placed> placed, Vec2 pixel) {
    for (const auto& [widget, alpha, clip] : placed | std::views::reverse)
        if ((!clip || clip->Contains(pixel)) && widget->LocalRect().Contains(widget->ScreenToLocal(pixel)) &&
            (widget->blocksPointer || !Handlers(&widget->Object()).empty()))
            return widget;
    return nullptr;
}

} // namespace

WidgetScreen::WidgetScreen(World& world) : world(world), input(world.Service<Input>()) {
    world.Phase(FramePhase::Input).Subscribe([this] { Update(); });
    world.Service<RenderScene>().onDrawScreen.Subscribe([this](DrawList& list) { Draw(list); });
}

void WidgetScreen::Show(ScreenCanvas& canvas) {
    // Lands after canvases of equal order, so the one shown last lies on top. A canvas must keep
    // its order while it is shown, as the search relies on a sorted list.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.order, {}, &ScreenCanvas::order), &canvas);
}

void WidgetScreen::Hide(ScreenCanvas& canvas) {
    std::erase(canvases, &canvas);
}

void WidgetScreen::Draw(DrawList& list) {
    for (ScreenCanvas* canvas : canvases) canvas->Draw(world.Service<RenderScene>().screenSize, list);
}

std::vector<Canvas::Placed> WidgetScreen::LayOut() {
    std::vector<Canvas::Placed> placed;
    for (ScreenCanvas* canvas : canvases) canvas->LayOut(input.ScreenSize(), placed);
    return placed;
}

Widget* WidgetScreen::WidgetAt(Vec2 pixel) {
    return Topmost(LayOut(), pixel);
}

SceneObject* WidgetScreen::HandlerAt(Vec2 pixel) {
    const Widget* widget = WidgetAt(pixel);
    // A blocking widget without a handler passes the press up to its nearest ancestor that has
    // one.
    SceneObject* object = widget ? &widget->Object() : nullptr;
    while (object && Handlers(object).empty()) object = object->Parent();
    return object;
}

Selectable* WidgetScreen::Selected() const {
    return selected;
}

void WidgetScreen::Select(Selectable* control) {
    if (control == selected.Get()) return;
    if (selected) selected->SetSelected(false);
    selected = control;
    if (selected) selected->SetSelected(true);
    input.SetTyping(selected);
}

void WidgetScreen::Update() {
    if (selected && (!selected->CanBeUsed() || input.IsCursorCaptured())) Select(nullptr);
    input.SetTyping(selected);

    // Presses come before keys, so the keys go to the control that this frame's presses left
    // selected.
    for (const Touch& touch : input.Touches()) UpdatePress(touch.id, touch.position, touch.began, touch.ended);
    UpdateMouse();
    if (!input.IsCursorCaptured()) UpdateKeyboard();
}

void WidgetScreen::UpdateMouse() {
    const bool isFree = !input.IsCursorCaptured() && input.Touches().empty();
    const Vec2 position = input.Pointer();
    const bool moved = std::exchange(lastMousePosition, position) != position;
    if (moved && selected && !selected->KeepsSelection()) Select(nullptr);

    // With no window the pointer only matters when it is used, so an idle test world lays nothing out.
    if (!isFree || moved || input.hasWindow) {
        // A touch screen starts no hover here, but one that exists is still followed. A captured
        // cursor or a touch gives null, which ends it.
        SceneObject* over = isFree && (hovered || !input.isTouchScreen) ? HandlerAt(position) : nullptr;
        if (over != hovered.Get()) {
            Send(std::exchange(hovered, over), &PointerHandler::OnPointerExit);
            Send(hovered, &PointerHandler::OnPointerEnter);
        }
    }
    // Ends on the button not being held rather than on its release, so a release that went
    // unnoticed still closes the press, and a click within one frame begins and ends in one call.
    UpdatePress(MousePointer, position, isFree && input.WasPressed(Key::MouseLeft), !input.IsHeld(Key::MouseLeft));

    const Widget* scrolled = isFree && input.Scroll() != 0 ? WidgetAt(position) : nullptr;
    if (ScrollView* view = scrolled ? scrolled->Object().GetInParent<ScrollView>() : nullptr)
        view->ScrollByNotches(input.Scroll());
}

void WidgetScreen::UpdatePress(std::int64_t pointer, Vec2 position, bool began, bool ended) {
    if (began) {
        SceneObject* target = HandlerAt(position);
        if (selected && !(target && target->IsUnder(selected->Object()))) Select(nullptr);
        // A pointer that begins again without having ended releases its old target first; a new id
        // has none.
        Send(presses[pointer].target, &PointerHandler::OnPointerUp);
        presses[pointer] = {target, position, position};
        Send(target, &PointerHandler::OnPointerDown, position);
    }

    const auto press = presses.find(pointer);
    if (press == presses.end()) return;
    if (std::exchange(press->second.latest, position) != position) Drag(press->second, position);

    // A copy, since erase destroys the entry. The press also ends early when its target is gone or
    // inactive, with the pointer still down.
    const Ref<SceneObject> target = press->second.target;
    if (!ended && target && target->IsActiveInHierarchy()) return;
    presses.erase(press);
    Send(target, &PointerHandler::OnPointerUp);
    // Looked up again, because the handlers of OnPointerUp may have changed what lies there.
    if (target && HandlerAt(position) == target.Get()) Send(target, &PointerHandler::OnPointerClick);
}

void WidgetScreen::Drag(Press& press, Vec2 position) {
    ScrollView* view = press.target ? press.target->GetInParent<ScrollView>() : nullptr;
    if (view && view->CanScroll() && std::abs(position.y - press.start.y) > DragThreshold * input.ScreenSize().y &&
        std::ranges::none_of(Handlers(press.target), &PointerHandler::KeepsDrags)) {
        // From here the view owns the press, so a button pressed first gets its release but no
        // click. The view is given the starting point, not the current one, which is over 15
        // pixels away on a screen 1000 high.
        Send(std::exchange(press.target, &view->Object()), &PointerHandler::OnPointerUp);
        view->OnPointerDown(press.start);
    }
    Send(press.target, &PointerHandler::OnPointerDrag, position);
}

void WidgetScreen::UpdateKeyboard() {
    if (selected && selected->OnKeys(input)) return;
    constexpr std::pair<Key, Vec2> Arrows[]{
        {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
    for (const auto& [key, direction] : Arrows)
        if (input.WasRepeated(key)) Navigate(direction);
}

void WidgetScreen::Navigate(Vec2 direction) {
    const std::vector<Canvas::Placed> placed = LayOut();
    const Vec2 from = selected ? selected->Box().ScreenRect().Center() : Vec2(0, input.ScreenSize().y);
    Selectable* best = nullptr;
    float bestCost = Infinity;
    for (const auto& [widget, alpha, clip] : placed) {
        Selectable* control = widget->Object().Get<Selectable>();
        if (!control || !control->CanBeUsed()) continue;
        const Rect box = widget->ScreenRect();
        const bool isScrolledAway = clip && !clip->Contains(box.Center());
        // A control scrolled out of its clip cannot be hit itself, so the clip's centre is tested:
        // the control is reachable if the top widget there belongs to the same scroll view.
        const Widget* top = Topmost(placed, isScrolledAway ? clip->Center() : box.Center());
        const bool isCovered = isScrolledAway ? !top || top->Object().GetInParent<ScrollView>() !=
                                                            widget->Object().GetInParent<ScrollView>()
                                              : top != widget;
        // Without a selection the highest box wins, whatever the direction; the 2 keeps a box that
        // touches the top of the screen above the limit of 1.
        const float ahead = selected ? glm::dot(box.Center() - from, direction) : from.y - box.max.y + 2;
        const Vec2 gap = glm::clamp(from, box.min, box.max) - from;
        // Sideways distance costs threefold: going right, a box 100 ahead whose nearest point is
        // 20 off the line costs 160 and loses to one straight ahead at 150.
        const float cost = ahead + (selected ? 3 * Length(gap - direction * glm::dot(gap, direction)) : 0);
        if (isCovered || ahead <= 1 || cost >= bestCost) continue;
        best = control;
        bestCost = cost;
    }
    if (!best) return;
    Select(best);
    if (ScrollView* view = best->Object().GetInParent<ScrollView>()) view->Reveal(best->Box());
}

} // namespace Roviraz
