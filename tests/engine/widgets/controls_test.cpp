/*
 * Feeds mouse, touch and key events into a real widget screen and checks what the controls make of
 * them. The helpers feed events and then step the world, which lets the widgets react before the
 * next check. Logged buttons append their name to clicked, so one string shows which were pressed
 * and in what order. Layout has to be up to date before a widget's rectangle is used, which Middle
 * sees to.
 */
#include "content/screens/controls.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text_field.hpp"
#include "engine/widgets/widget_screen.hpp"
#include "support/interface.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

/// A column in the middle of a screen, with the cursor free.
struct Controls : testing::Test {
    // With the cursor unclaimed a press does nothing, as the button case shows.
    Controls() { input.SetCursorClaimed(true); }

    void Step() { world.Step(0.02f); }
    Vec2 Middle(const Widget& widget) {
        world.Service<WidgetScreen>().LayOut();
        return widget.ScreenRect().Center();
    }
    void Press(std::string_view text) {
        Click(world, text);
        Step();
    }
    void Mouse(Vec2 position, bool down) {
        input.FeedMouse(position);
        input.FeedKey(Key::MouseLeft, down);
        Step();
    }
    void Touch(Vec2 position, bool down) {
        input.FeedTouch(7, position, down);
        Step();
    }
    // Both halves of the key press come before one step, so a tap shorter than a frame must still
    // count.
    void Type(Key key) {
        input.FeedKey(key, true);
        input.FeedKey(key, false);
        Step();
    }
    Placed<Button> AddLoggedButton(SceneObject& parent, const std::string& name) {
        return AddButton(parent, name).OnClick(&screen, [this, name] { clicked += name; });
    }

    World world;
    Input& input = world.Service<Input>();
    SceneObject& screen = AddScreen(world.Create("Root"), "Screen", ScreenOrder::Menu);
    WidgetGroup& column = AddGroup(screen).Sized(400).Column(10);
    std::string clicked;
};

TEST_F(Controls, AStackSharesOutItsRoomAndScalesWithTheWindow) {
    WidgetGroup& row = AddGroup(column).Wide().Row(10, 20);
    AddGroup(row).Sized(50, 30);
    AddGroup(row).Sized(500, 500).Hidden();
    const WidgetGroup& rest = AddGroup(row).Grow().Tall();

    input.SetScreenSize({3840, 2160});
    Middle(rest);
    // The column is 400 wide around x = 640. Less 20 of padding at each end, the 50 wide box and
    // one gap of 10, the rest runs from 640 - 120 to 640 + 180. The hidden group takes neither
    // room nor a gap, and the larger window scales it all by 3.
    EXPECT_EQ(rest.ScreenRect(), (Rect{Vec2(640 - 120, 360 - 15) * 3.f, Vec2(640 + 180, 360 + 15) * 3.f}));
}

TEST_F(Controls, AButtonClicksOnlyWhenItIsFreeAndThePressEndsOnIt) {
    const auto [box, button] = AddLoggedButton(column, "A");
    Mouse(Middle(box), true);
    // The press began on the button but ends elsewhere, so it is no click.
    Mouse({5, 5}, false);
    button.interactable = false;
    Press("A");
    button.interactable = true;
    input.SetCursorClaimed(false);
    Press("A");
    input.SetCursorClaimed(true);
    Picture& dialog = AddDialog(screen, "In the way", "ban", {100, 100});
    Press("A");
    EXPECT_EQ(clicked, "");

    // The parent goes as well, since AddDialog puts the box inside another object.
    dialog.Object().Parent()->Destroy();
    Press("A");
    EXPECT_EQ(clicked, "A");
}

TEST_F(Controls, ASliderFollowsADragBeyondItsEnds) {
    const auto [box, slider] = AddSlider(column, -80, 0, 400);
    slider.wholeNumbers = true;
    Mouse(Middle(box), true);
    // The middle of a range from -80 to 0.
    EXPECT_EQ(slider.Value(), -40);
    Mouse({0, 0}, true);
    EXPECT_EQ(slider.Value(), -80);
    Mouse({0, 0}, false);
    // The button is up by now, so passing over the slider must not move it.
    Mouse(Middle(box), false);
    EXPECT_EQ(slider.Value(), -80);
}

TEST_F(Controls, ADropdownsListLiesOverWhatFollowsAndClosesOnAClickElsewhere) {
    Dropdown& dropdown = AddDropdown(column, {"Tea", "Coffee"}, 400).control;
    AddLoggedButton(column, "Beneath").Sized(400, 100);
    Step();
    Press("Tea");
    Press("Coffee");
    EXPECT_EQ(dropdown.Value(), 1);
    // The list lies over the button beneath, which must not hear the click on Coffee.
    EXPECT_EQ(clicked, "");

    // The closed dropdown now shows Coffee as its choice, so this press opens it again.
    Press("Coffee");
    ASSERT_TRUE(dropdown.IsOpen());
    Mouse({5, 5}, true);
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(Controls, AFieldEditsWholeCharactersAndKeepsAPasteToOneShortLine) {
    TextField& field = AddTextField(column, "Code").Wide().control;
    field.maxCharacters = 6;
    Press("Code");
    input.FeedText("añb");
    Step();
    Type(Key::Left);
    Type(Key::Backspace);
    input.SetClipboard("12\n3456789");
    input.FeedKey(Key::LeftControl, true);
    Type(Key::V);
    // Left and Backspace remove the ñ as one character, though it is two bytes, and leave the
    // caret between a and b. Of the paste, four characters fit under the limit of six, and the
    // line break is dropped without using up one of them.
    EXPECT_EQ(field.label->text, "a1234b");

    // A slow frame hears every auto-repeat of a held key.
    for (int repeat = 0; repeat < 3; ++repeat) input.FeedKey(Key::Backspace, true);
    input.FeedKey(Key::Backspace, false);
    Step();
    // Three repeats take 4, 3 and 2 away before the caret.
    EXPECT_EQ(field.label->text, "a1b");

    EXPECT_TRUE(input.IsTyping());
    // Hiding the field has to end typing, or the keys would stay captured by something out of
    // sight.
    column.Hidden();
    Step();
    EXPECT_FALSE(input.IsTyping());
}

TEST_F(Controls, AFingerScrollsAListWithoutPressingItsRowsAndHiddenRowsTakeNoTaps) {
    SceneObject& rows = AddScrollingColumn(AddGroup(column).Sized(400, 110), 0);
    for (const char* name : {"A", "B", "C", "D", "E"}) AddLoggedButton(rows, name).Wide();
    // D is still below the visible part, so this press must leave nothing in the log.
    Press("D");

    const Vec2 start = Middle(*FindText(world, "B"));
    Touch(start, true);
    // The drag of 104 brings D, two rows further on, to where B was. Its release must not count as
    // a click, and the tap at the same start then presses D.
    Touch(start + Vec2(0, 104), true);
    Touch(start + Vec2(0, 104), false);
    EXPECT_EQ(clicked, "");
    Touch(start, true);
    Touch(start, false);
    EXPECT_EQ(clicked, "D");
}

TEST_F(Controls, AListThatHidesCutRowsShowsOnlyTheNewestThatFitWhole) {
    WidgetGroup& list = AddGroup(column).Sized(400, 110).Column(0, {}, Align::Start, Align::End);
    list.clipsChildren = list.hidesCutChildren = true;
    for (const char* name : {"A", "B", "C", "D", "E"}) AddLoggedButton(list, name).Wide();
    Step();
    std::string shown;
    // FindText gives null for the rows that were hidden, so shown collects just the visible ones.
    // Half a unit is allowed for rounding.
    for (const char* name : {"A", "B", "C", "D", "E"})
        if (const Text* text = FindText(world, name)) {
            shown += name;
            EXPECT_GE(text->ScreenRect().min.y + 0.5f, list.ScreenRect().min.y) << name;
            EXPECT_LE(text->ScreenRect().max.y - 0.5f, list.ScreenRect().max.y) << name;
        }
    EXPECT_GE(shown.size(), 1u);
    EXPECT_LT(shown.size(), 5u);
    EXPECT_EQ(shown.back(), 'E');
    list.hidesCutChildren = false;
    Step();
    EXPECT_NE(FindText(world, "A"), nullptr) << "a cut row is drawn, clipped, when the list allows it";
}

TEST_F(Controls, TheArrowKeysWalkTheControlsOfTheFrontmostDialogOnly) {
    AddLoggedButton(AddGroup(screen).Pin(Anchor::Top).Row(0), "Behind");
    Picture& dialog = AddDialog(screen, "Dialog", "gear", {400, 0});
    AddLoggedButton(dialog, "A");
    AddLoggedButton(dialog, "B").control.interactable = false;
    AddLoggedButton(dialog, "C");
    // Down reaches A, the next Down skips B, which is not interactable, and lands on C. Up returns
    // to A, and the second Up stays there and does not go to the button behind the dialog.
    for (const Key key : {Key::Down, Key::Enter, Key::Down, Key::Space, Key::Up, Key::Up, Key::Enter}) Type(key);
    EXPECT_EQ(clicked, "ACA");
}

} // namespace
} // namespace Roviraz
