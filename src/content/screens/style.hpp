#pragma once

#include "content/meshes/palette.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/text.hpp"

/// The look of the interface: airport signs, in navy glass with yellow for what matters. Each `Add` makes a child
/// object with one widget, whose box the calls of `WidgetKind` then describe:
///
///     Picture& card = AddPanel(screen).Pin(Anchor::Top, {0, -20}).Row(12, {20, 10});
///     AddIcon(card, "plane", 28, Style::Accent);
///     AddLabel(card, "Now boarding", 26);
namespace Roviraz {

namespace Style {

inline constexpr Color Panel = Color::Hex(0x14213F, 0.96f);
/// Lighter, for what lies over the game while it is played.
inline constexpr Color HudPanel = Color::Hex(0x101A33, 0.78f);
/// A row or a well inside a panel.
inline constexpr Color Inset = Color::Hex(0xFFFFFF, 0.07f);
inline constexpr Color Scrim = Color::Hex(0x080E1E, 0.55f);

inline constexpr Color Lettering = Palette::Paper;
inline constexpr Color Muted = Color::Hex(0xA9B8D4);
inline constexpr Color Accent = Palette::Yellow;
inline constexpr Color Good = Color::Hex(0x6FE392);
inline constexpr Color Danger = Color::Hex(0xFF5A52);
inline constexpr Color Officer = Color::Hex(0x6CB4FF);
inline constexpr Color Smuggler = Color::Hex(0xFFA04A);

inline constexpr float CornerRadius = 16;
/// Between the edge of the screen and what is pinned to it.
inline constexpr float Margin = 20;

} // namespace Style

/// The screens, from the back to the front. The ad kit's hints give way to the menu and its dialogs; its ads do not.
enum class ScreenOrder { Hud, Scoreboard, Connecting, AdHints, Menu, Settings, AdLoading, Ads };

SceneObject& AddScreen(SceneObject& parent, std::string name, ScreenOrder order);
WidgetGroup& AddGroup(SceneObject& parent, std::string name = "Group");
/// A plain rounded shape.
Picture& AddPlate(SceneObject& parent, Color color, float cornerRadius = Style::CornerRadius);
/// A menu's card, with a rim and a shadow.
Picture& AddPanel(SceneObject& parent);
/// Covers a whole screen.
Picture& AddCurtain(SceneObject& screen);
Picture& AddIcon(SceneObject& parent, std::string_view name, float side, Color color = Style::Lettering);

Text& AddLabel(SceneObject& parent, std::string text, float size = 22, Color color = Style::Lettering);
/// Outlined, to be read over anything.
Text& AddHudText(SceneObject& parent, std::string text, float size = 24, Color color = Style::Lettering);
/// A key with its name on it, or the mouse for "mouse_left" and "mouse_right".
Picture& AddKeyCap(SceneObject& parent, const std::string& key, float height = 32);

/// A canvas on a new child of `parent`, read by someone who faces the child's +z; turn it by 180 degrees for a thing
/// whose +z points at its user. Its widgets are measured in centimetres.
WorldCanvas& AddWorldCanvas(SceneObject& parent, const Pose& localPose, Vec2 metres);
/// Such a canvas that holds one centred text, which shrinks to fit. The canvas is on the text's parent.
Text& AddWorldText(SceneObject& parent, const Pose& localPose, Vec2 metres, std::string text, float emMetres,
                   Color color = Style::Lettering);

} // namespace Roviraz
