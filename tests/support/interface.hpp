#pragma once

#include "engine/core/world.hpp"

namespace Roviraz {

class Text;
class Widget;

/// The texts that a player can see on the screen now, from the back to the front.
std::vector<Text*> VisibleTexts(World& world);
/// The frontmost visible text that says exactly this (in English, where it is translated), or null.
Text* FindText(World& world, std::string_view text);
/// Moves the mouse over a text and clicks, taking effect in the next step. It throws when the text is not on screen.
void Click(World& world, std::string_view text);
void ClickAt(World& world, Vec2 pixel);

/// On the phone, the kit's own top banner, shown with a title as when no network has one to give: the largest that
/// stands over the top of a phone's screen. Null off the phone and on screens that put banners away.
class Widget;
Widget* ShowTopBanner(World& world);

/// Brings up each screen of the game in turn, as full as it gets, and calls `visit` with its name. On the phone the
/// top banner stands over the screens of a level.
void TourScreens(const std::string& language, const std::function<void(World&)>& prepare,
                 const std::function<void(World&, const std::string& screen)>& visit);

} // namespace Roviraz
