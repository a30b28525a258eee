/*
 * Puts the match clock, the contraband meter and the event log on the HUD. The widgets are handed
 * to `GameManager` and `LogManager`, which are looked up once, so they must exist before
 * `AddMatchDisplays` runs. A world without one of them just goes without its displays.
 */
#include "content/screens/screens.hpp"
#include "content/screens/style.hpp"
#include "match/display_contraband_stars.hpp"
#include "match/game_manager.hpp"
#include "match/log/log_entry.hpp"
#include "match/log/log_manager.hpp"
#include "platform/settings.hpp"
#include "ui/local_money_count.hpp"
#include "ui/shown_during_match.hpp"

namespace Roviraz {
namespace {

constexpr float LogWidth = 372;
// Sets both the width at which the stars wrap and the star sizes worked out from it.
constexpr float MeterWidth = 290;
/// A tablet's banner, 90 high, and a gap under it.
constexpr float PhoneBannerRoom = 98;

// Offsets count upwards, so the distance from the top is negated to move the clock down.
void AddClock(SceneObject& hud, GameManager& match) {
    WidgetGroup& column = AddGroup(hud, "Clock").Pin(Anchor::Top, {0, -ClockRowTop(hud.GetWorld())}).Column(6);
    Picture& plate = AddPlate(column, Style::HudPanel).Sized(176, 56).Row(8, {16, 0});
    AddIcon(plate, "clock", 28, Style::Accent);
    match.matchTimerText = AddLabel(plate, "0:00", 40).Bold().Grow();
    match.boardingText = AddHudText(column, "", 24, Style::Accent);
    // Only the plate is listed, so the boarding text below it is not shown and hidden with the
    // clock.
    column.Object().Add<ShownDuringMatch>().objects = {plate.Object()};
}

void AddMeter(SceneObject& hud, GameManager& match) {
    WidgetGroup& corner = AddGroup(hud, "Meter").Pin(Anchor::TopRight, Vec2(-Style::Margin)).Column(6, {}, Align::End);
    Picture& plate = AddPlate(corner, Style::HudPanel).Column(4, {14, 10});
    WidgetGroup& heading = AddGroup(plate).Wide().Row(8);
    AddIcon(heading, "suitcase", 20, Style::Muted);
    AddLabel(heading, "Contraband smuggled", 18, Style::Muted).Translated().Aligned(Align::Start).Shrinking().Grow();

    Text& row = AddLabel(plate, "").Sized(MeterWidth).Aligned(Align::Start).Wrapping();
    row.lineSpacing = 0.92f;
    // The font size at which `count` stars just fill a row. The extra 0.01 leaves a little slack,
    // so that rounding cannot push the last star to the next row: ten stars take 290 * 10 / 10.01,
    // about 289.7 of the 290.
    const auto starsInARow = [](int count) { return MeterWidth / TextLayout::SpriteSize / (count + 0.01f); };
    match.contrabandStars = row.Object().Add<DisplayContrabandStars>();
    match.contrabandStars->text = row;
    // Pairs a number of stars with a font size, smaller as the stars grow in number, to keep the
    // meter low. At twelve in a row 35 stars need three rows, where ten in a row would need four.
    match.contrabandStars->fontSizes = {
        {0, starsInARow(10)}, {35, starsInARow(12)}, {50, starsInARow(13)}, {80, starsInARow(16)}};

    AddHudText(corner, "", 20, Style::Good).Object().Add<LocalMoneyCount>();
}

void BuildLogRow(SceneObject& row) {
    Picture& plate = row.Add<Picture>().Column(0, {10, 4}, Align::Start);
    plate.color = Style::HudPanel;
    plate.cornerRadius = 10;
    Text& text = AddLabel(plate, "", 18).Aligned(Align::Start).Wrapping();
    // The text may take the log's width less the plate's own padding, 372 - 20 = 352, so that
    // plate and text together just fit the window. Reading the padding from the plate keeps this
    // right if it changes.
    text.maxWidth = LogWidth - plate.stack.padding.Total().x;
    row.Add<LogEntry>().text = text;
}

void AddLog(SceneObject& hud, LogManager& log) {
    // Static, since the log keeps a pointer to it.
    static const Template row("Log Row", BuildLogRow);
    // A flood of lines pushes the oldest out at the top, a whole line at a time, and never reaches the hints or touch
    // buttons below.
    WidgetGroup& window = AddGroup(hud, "Log").Pin(Anchor::TopLeft, {Style::Margin, -Style::Margin}).Sized(LogWidth);
    window.Column(3, {}, Align::Start, Align::End);
    // The phone gets a lower window, because the touch buttons need the room below.
    window.maxHeight = hud.GetWorld().Service<Settings>().phone ? 290 : 400;
    // Clipping alone would leave a slice of a line at the top edge. The second flag drops such a
    // line whole.
    window.clipsChildren = window.hidesCutChildren = true;
    log.logsTransform = window;
    log.entryPrefab = &row;
    log.agentNameColor = Style::Officer;
    log.smugglerNameColor = Style::Smuggler;
    log.smuggledItemColor = Color::Hex(0xFF7A70);
    log.civillianNameColor = Style::Good;
    log.cupcakeNameColor = Palette::Pink;
}

} // namespace

// A positive distance, which a caller that pins to the top has to negate, as `AddClock` does.
float ClockRowTop(World& world) {
    return world.Service<Settings>().phone ? PhoneBannerRoom : Style::Margin;
}

void AddMatchDisplays(SceneObject& hud) {
    // The search takes in objects that are switched off, so a manager that is not active yet is
    // still wired up.
    if (GameManager* match = hud.GetWorld().Find<GameManager>(Inactive::Include)) {
        AddClock(hud, *match);
        AddMeter(hud, *match);
    }
    if (LogManager* log = hud.GetWorld().Find<LogManager>(Inactive::Include)) AddLog(hud, *log);
}

} // namespace Roviraz
