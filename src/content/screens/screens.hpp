#pragma once

namespace Roviraz {

class Picture;
class SceneObject;
class TabMenu;
class WidgetGroup;
class World;
struct Pose;
struct SpeakerIcon;

/// Everything of the interface that a level carries. It wires itself to the match and its log, so it comes after them.
void AddInterface(World& world, const Pose& menuCamera);

/// The first scene.
void BuildSplash(World& world);
/// The phone build's ad kit, on one root that outlasts every scene.
void AddAdKit(World& world);
/// A tile of the publisher's other games among the rows of a scrolling list, which stays out of it until it has one
/// to show. Only the phone build has it.
void AddPromotionTile(SceneObject& list);
/// The name on the flaps of a departures board, under a yellow sign.
WidgetGroup& AddLogo(SceneObject& parent, float tileWidth);

// The screens that `AddInterface` is made of.
void AddTouchControls(SceneObject& screen);
void AddHud(SceneObject& screen);
void AddMatchDisplays(SceneObject& hud);
/// How far the row of the match's clock stands below the top of the screen. On the phone the top centre is the
/// banner's, so the row waits below the tallest banner that a network gives, a tablet's.
float ClockRowTop(World& world);
void AddControlHints(SceneObject& hud);
SceneObject& AddManual(SceneObject& hud);
void AddScoreboard(SceneObject& screen);
/// The table of players alone, which fills what is left of `column` and is kept up to date by `owner`.
TabMenu& AddPlayerTable(SceneObject& owner, SceneObject& column);
void AddSettingsAndPause(SceneObject& screen);
void AddMainMenu(World& world, const Pose& camera);

/// Gives a speaker icon its sprites and colours, and hides it until somebody speaks.
void DressSpeakerIcon(SpeakerIcon& speaker, Picture& image);

} // namespace Roviraz
