#pragma once

#include "engine/core/world.hpp"

namespace Roviraz {

class Text;

/// The texts that a player can see on the screen now, from the back to the front.
std::vector<Text*> VisibleTexts(World& world);
/// The frontmost visible text that says exactly this (in English, where it is translated), or null.
Text* FindText(World& world, std::string_view text);
/// Moves the mouse over a text and clicks, taking effect in the next step. It throws when the text is not on screen.
void Click(World& world, std::string_view text);
void ClickAt(World& world, Vec2 pixel);

/// Brings up each screen of the game in turn, as full as it gets, and calls `visit` with its name.
void TourScreens(const std::string& language, const std::function<void(World&)>& prepare,
                 const std::function<void(World&, const std::string& screen)>& visit);

} // namespace Roviraz
