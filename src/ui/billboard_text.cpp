/*
 * Each frame writes the translated message again, moves the widget left and wraps it round once it
 * has wholly left the mask.
 */
#include "ui/billboard_text.hpp"

#include "engine/core/world.hpp"
#include "engine/widgets/localisation.hpp"
#include "engine/widgets/widget.hpp"
#include "ui/preferred_size_text.hpp"

namespace Roviraz {

void BillboardText::OnStart() {
    WriteMessage();
    Widget& own = *Object().Get<Widget>();
    own.SetAnchoredPosition({own.size.x / 2, own.AnchoredPosition().y});
}

void BillboardText::WriteMessage() {
    Object().Get<PreferredSizeText>()->SetText(PerWorld<Localisation>().Translate(message));
}

void BillboardText::OnUpdate() {
    WriteMessage();
    Widget& own = *Object().Get<Widget>();
    const float begin = own.size.x / 2;
    const float end = -begin - (billboardMaskRt ? billboardMaskRt->LocalRect().Size().x : 0);
    Vec2 position = own.AnchoredPosition() - Vec2(scrollSpeed * Time::Delta(), 0);
    // Adding the whole span keeps the overshoot: with begin 200 and end -600, a position of -603
    // becomes 197.
    if (position.x < end) position.x += begin - end;
    own.SetAnchoredPosition(position);
}

} // namespace Roviraz
