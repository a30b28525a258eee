/*
 * Builds the table of players, used both by the scoreboard over the game and by a tab of the
 * settings. `ScoreColumns` describes the score columns once, and the titles and the rows both walk
 * through it. The remaining widths and gaps come from shared constants, which keeps each title
 * above its cells. `TabMenu` gets the row template and the list to put the rows in.
 */
#include "content/screens/controls.hpp"
#include "content/screens/screens.hpp"
#include "engine/widgets/slider.hpp"
#include "ui/require_cursor.hpp"
#include "ui/speaker_ui.hpp"
#include "ui/tab_menu.hpp"
#include "ui/tab_menu_player.hpp"

namespace Roviraz {
namespace {

// One score column. `cell` points to a member of `TabMenuPlayer` and says which of its texts this
// column fills.
struct ScoreColumn {
    std::string_view icon;
    const char* title;
    float width;
    Ref<Text> TabMenuPlayer::*cell;
};

// Left to right as shown. A new column needs one entry here and a text in `TabMenuPlayer`; the
// name gives up the width for it.
constexpr ScoreColumn ScoreColumns[]{{"cuffs", "Arrests", 84, &TabMenuPlayer::arrestsText},
                                     {"star", "Stars", 84, &TabMenuPlayer::starsText},
                                     {"trophy", "Wins", 84, &TabMenuPlayer::winsText},
                                     {"coin", "Money", 120, &TabMenuPlayer::moneyText},
                                     {"signal", "Ping", 60, &TabMenuPlayer::pingText}};
constexpr float ColumnGap = 6;
constexpr float RowInset = 14;
constexpr float ButtonsWidth = 206;
/// Of each player's voice volume here.
constexpr float VolumeWidth = 84;

// From the left: name, speaker, volume, scores, buttons. `AddColumnTitles` must keep the same
// order and widths, or the titles drift away from their cells.
void BuildPlayerRow(SceneObject& object) {
    Picture& plate = object.Add<Picture>().Sized(0, 44).Wide().Row(ColumnGap, {RowInset, 0, 5, 0});
    plate.color = Style::Inset;
    plate.cornerRadius = 11;

    TabMenuPlayer& row = object.Add<TabMenuPlayer>();
    row.agentColor = Style::Officer;
    row.smugglerColor = Style::Smuggler;
    // The name takes the width that the fixed columns leave, and may shrink from 22 to 11 before
    // it gets cut.
    row.nameText = AddLabel(plate, "", 22).Bold().Aligned(Align::Start).Wrapping().Shrinking(0.5f).Grow().Tall();
    auto& speaker = object.Add<SpeakerUiInstanced>();
    DressSpeakerIcon(speaker, AddIcon(plate, "speaker0", 22));
    row.speakerUi = speaker;
    row.voiceVolumeSlider = AddSlider(plate, 0, 3, VolumeWidth).control;
    // Reads as `row.*(column.cell)`: each new label is stored in the member that its column names.
    for (const ScoreColumn& column : ScoreColumns)
        row.*column.cell = AddLabel(plate, "", 21).Sized(column.width).Shrinking();

    // The two buttons grow equally, to (206 - 6) / 2 = 100 each.
    WidgetGroup& buttons = AddGroup(plate).Sized(ButtonsWidth).Row(ColumnGap);
    row.kickButton = AddButton(buttons, "Kick", {}, ButtonKind::Plain, 34).Grow().control;
    row.banButton = AddButton(buttons, "Ban", {}, ButtonKind::Danger, 34).Grow().control;
}

void AddColumnTitles(SceneObject& table) {
    // The right inset is 12 more than a row's 5. The titles stand outside the scrolling list, and
    // the difference keeps them over the cells inside it.
    WidgetGroup& titles = AddGroup(table).Wide().Row(ColumnGap, {RowInset, 0, 17, 0}, Align::Start, Align::End);
    AddLabel(titles, "Name", 17, Style::Muted).Translated().Aligned(Align::Start).Grow();
    // Holds the place of the speaker icon, which has no title. The empty group at the end does the
    // same for the buttons.
    AddGroup(titles).Sized(22, 1);
    WidgetGroup& volume = AddGroup(titles).Sized(VolumeWidth).Column(2);
    AddIcon(volume, "speaker2", 22, Style::Muted);
    AddLabel(volume, "Volume", 17, Style::Muted).Translated().Shrinking(0.75f).Wide();
    for (const ScoreColumn& column : ScoreColumns) {
        WidgetGroup& title = AddGroup(titles).Sized(column.width).Column(2);
        AddIcon(title, column.icon, 22, column.icon == "star" ? Colors::White : Style::Muted);
        AddLabel(title, column.title, 17, Style::Muted).Translated().Shrinking(0.75f).Wide();
    }
    AddGroup(titles).Sized(ButtonsWidth, 1);
}

} // namespace

// `owner` carries the `TabMenu`, `column` the widgets. They differ when the widgets get hidden but
// the menu has to go on working. The template is static because the menu keeps a pointer to it.
TabMenu& AddPlayerTable(SceneObject& owner, SceneObject& column) {
    static const Template row("Scoreboard Row", BuildPlayerRow);
    AddColumnTitles(column);
    TabMenu& menu = owner.Add<TabMenu>();
    menu.rowTemplate = &row;
    WidgetGroup& window = AddGroup(column, "Players").Wide().Grow();
    // Eight rows of 44 with gaps of 4 take 380 and a ninth would need 428, so from nine players on
    // the list scrolls.
    window.maxHeight = 420;
    menu.itemsParent = AddScrollingColumn(window, 4);
    return menu;
}

void AddScoreboard(SceneObject& screen) {
    Picture& dialog = AddDialog(screen, "Players", "people", {1120, 0}).Pin(Anchor::Top, {0, -124});
    // The menu sits on the screen, outside the contents that it opens and closes. On the dialog it
    // would be switched off along with them.
    TabMenu& menu = AddPlayerTable(screen, dialog);
    menu.contents = dialog.Object().Parent();
    // The scoreboard is where the cursor comes free during play, so its shade lets clicks through to the HUD's
    // microphone and headphones buttons beside it, which could otherwise never be pressed.
    menu.contents->Get<Picture>()->blocksPointer = false;
    // Sits on the contents, so it is active just while the scoreboard is open.
    menu.contents->Add<RequireCursor>();
    menu.contents->SetActive(false);
    AddCloseButton(dialog).onClick.Subscribe(&menu, [&menu] { menu.SetIsOpen(false); });
}

} // namespace Roviraz
