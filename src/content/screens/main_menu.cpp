/*
 * Builds the main menu of a level and the splash scene, which share the logo. `AddMainMenu` makes
 * a switched-off root and hangs the camera, the music and the menu screen on it. `AddMenuScreen`
 * fills that screen with a side panel whose buttons mostly call one `MainMenuUI`. The dialogs for
 * hosting and for finding a game are built after the panel, because each needs the button that
 * opens it. Both stay hidden until that button is clicked.
 */
#include "content/screens/controls.hpp"
#include "content/screens/icons.hpp"
#include "content/screens/screens.hpp"
#include "content/sounds/interface_sounds.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/widgets/text_field.hpp"
#include "net/menu/join_button_prefab.hpp"
#include "net/menu/join_public_logic.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "net/menu/main_menu_ui.hpp"
#include "platform/settings.hpp"
#include "ui/audio_singleton.hpp"
#include "ui/billboard_text.hpp"
#include "ui/discord_button.hpp"
#include "ui/enable_after_playtime.hpp"
#include "ui/fx/wobble_anything.hpp"
#include "ui/game_version_text.hpp"
#include "ui/preferred_size_text.hpp"
#include "ui/splash.hpp"
#include "ui/storage_notice_text.hpp"
#include "ui/swap_image_on_ui_hover.hpp"

namespace Roviraz {

// Each size is a multiple of `tileWidth`, so the same sign serves the menu at 50 and the splash at
// 96. At 50 the seven flaps take 7 * 50 + 6 * 4.5 = 377, which just fits the 380 that the side
// panel leaves between its insets. A longer word or a wider tile there would stick out.
WidgetGroup& AddLogo(SceneObject& parent, float tileWidth) {
    WidgetGroup& logo = AddGroup(parent, "Logo").Column(tileWidth * 0.24f);
    Picture& sign = AddPlate(logo, Style::Accent, tileWidth * 0.42f).Sized(tileWidth * 1.7f, tileWidth * 1.7f);
    sign.bottomTint = {0.96f, 0.88f, 0.7f};
    // The wobble goes on the icon's own object, so the plane moves while the sign stays still. Its
    // reach follows the tile too, 2 at a tile of 50, to keep its proportion to the sign.
    WobbleAnything& flight = AddIcon(sign, "plane", tileWidth * 1.25f, Palette::Ink).Object().Add<WobbleAnything>();
    flight.positionAmount = tileWidth * 0.04f;
    flight.speed = 1.8f;

    WidgetGroup& flaps = AddGroup(logo).Row(tileWidth * 0.09f);
    for (const char letter : std::string_view("ROVIRAZ")) {
        Picture& flap = AddPlate(flaps, Palette::Paper, tileWidth * 0.16f).Sized(tileWidth, tileWidth * 1.36f);
        flap.bottomTint = {0.8f, 0.83f, 0.88f};
        // The braces make a one-character string out of the letter.
        AddLabel(flap, {letter}, tileWidth * 1.06f, Palette::Ink).Bold();
        AddPlate(flap, Palette::Navy.WithAlpha(0.45f), 0).Sized(tileWidth, tileWidth * 0.04f);
    }
    return logo;
}

namespace {

// Also used by `AddTicker` to keep its band clear of the side panel, so the two change together.
constexpr float SideWidth = 440;

/// A hidden dialog that `opener` shows and its own corner button hides.
Picture& AddMenuDialog(SceneObject& screen, Button& opener, std::string title, std::string_view icon, Vec2 size) {
    Picture& dialog = AddDialog(screen, std::move(title), icon, size);
    // What is shown and hidden is the dialog's parent, so that the shade behind goes with it.
    // Hiding the dialog alone would leave the shade over the menu.
    SceneObject& shade = *dialog.Object().Parent();
    shade.SetActive(false);
    // One handler both opens and closes, by turning round the present state. It captures the scene
    // object that `shade` refers to, not the local name, so it stays valid after this function
    // returns.
    const auto toggle = [&shade] {
        shade.SetActive(!shade.IsActive());
        AudioSingleton::PlayClickSfx();
    };
    opener.onClick.Subscribe(&shade, toggle);
    AddCloseButton(dialog).onClick.Subscribe(&shade, toggle);
    return dialog;
}

void FillHostDialog(SceneObject& dialog, MainMenuUI& menu) {
    struct Mode {
        int number;
        const char *name, *icon, *meaning;
    };
    // The number is what `CreateGame` receives and is not the place in the list: "Friends only"
    // stands second but sends 2, and "Private" stands third but sends 1. Rows can change places
    // freely as long as each keeps its number.
    constexpr Mode Modes[]{{0, "Public", "globe", "Anyone can find your game in the list."},
                           {2, "Friends only", "people", "Not listed. Friends join with your code."},
                           {1, "Private", "lock", "Not listed. Only those with your code can join."}};
    for (const Mode& mode : Modes) {
        WidgetGroup& row = AddGroup(dialog).Wide().Row(18);
        AddButton(row, mode.name, mode.icon, mode.number == 0 ? ButtonKind::Primary : ButtonKind::Plain, 60)
            .Sized(280, 60)
            .OnClick(&menu, [&menu, number = mode.number] {
                // The number is copied into the handler, since `mode` refers to an array that is
                // gone by the time of a click. On the phone `PlayBtnClicked` runs first, then the
                // game is created as elsewhere.
                if (menu.GetWorld().Service<Settings>().phone) menu.PlayBtnClicked();
                menu.CreateGame(number);
            });
        AddLabel(row, mode.meaning, 20, Style::Muted)
            .Translated()
            .Aligned(Align::Start)
            .Wrapping()
            .Shrinking()
            .Grow()
            .Tall();
    }
}

// Fills the template that `FillBrowser` hands to `JoinPublicLogic`. The name and the count start
// empty, and `JoinButtonPrefab` gets references to them, so a new changing part of the row needs a
// reference there too.
void BuildLobbyRow(SceneObject& object) {
    Picture& plate = object.Add<Picture>().Sized(0, 54).Wide().Row(12, {16, 0});
    plate.cornerRadius = 12;
    Button& button = object.Add<Button>();
    button.face = plate;
    // Rows lie over the browser's "nothing found" note, so none of their colours lets it through.
    button.look = {Color::Hex(0x283A66), Color::Hex(0x4C6AAE), Color::Hex(0x1F2E52), Color::Hex(0x1B2747), 1};

    JoinButtonPrefab& row = object.Add<JoinButtonPrefab>();
    AddIcon(plate, "plane", 26, Style::Accent);
    // A name of the longest kind gives up more of its size, so that the Join pill stays whole.
    row.lobbyNameText = AddLabel(plate, "", 23).Aligned(Align::Start).Shrinking(0.45f).Grow();
    AddIcon(plate, "people", 24, Style::Muted);
    // The fixed width keeps the counts of all rows in one line, while the name before it takes the
    // room that is left.
    row.playerCountText = AddLabel(plate, "", 23).Bold().Sized(44);
    // The whole row is the button; the pill only shows that it is one.
    Picture& join = AddPlate(plate, Style::Accent, 10).Sized(0, 36).Row(0, {12, 0});
    AddLabel(join, "Join", 20, Palette::Ink).Translated().Bold();
    row.joinControl = join.Object();
}

// The note and the list share one window. The note floats, so it takes no room in the layout, and
// nothing here hides it: the first row, 54 high like the note and as wide, simply covers it.
void FillBrowser(SceneObject& dialog) {
    // Static, because the browser keeps a pointer to it long after this function returns. It is
    // built once and serves each later menu as well.
    static const Template row("Lobby Row", BuildLobbyRow);
    WidgetGroup& window = AddGroup(dialog, "Lobbies").Wide().Grow();
    AddLabel(window, "No public games found yet.", 22, Style::Muted)
        .Translated()
        .Shrinking()
        .Pin(Anchor::Top)
        .Sized(0, 54)
        .Wide()
        .Floating();

    JoinPublicLogic& browser = dialog.Add<JoinPublicLogic>();
    browser.joinButtonPrefab = &row;
    browser.lobbiesContentTransform = AddScrollingColumn(window, 6);
    // Must follow the line above, which sets the list that is dereferenced here.
    if (dialog.GetWorld().Service<Settings>().phone) AddPromotionTile(*browser.lobbiesContentTransform);
    AddButton(dialog, "Refresh", "reset").OnClick(&browser, [&browser] {
        browser.Refresh();
        AudioSingleton::PlayClickSfx();
    });
}

// Submitting the field and pressing the button both run the same `JoinGame`. What was typed
// reaches the menu through `joinCodeText`, which is the field's own label.
void AddJoinByCode(SceneObject& column, MainMenuUI& menu) {
    WidgetGroup& row = AddGroup(column, "Join by code").Wide().Row(8);
    TextField& field = AddTextField(row, "Join code").Grow().control;
    field.maxCharacters = 32;
    field.onSubmit.Subscribe(&menu, &MainMenuUI::JoinGame);
    menu.joinCodeText = field.label;
    AddButton(row, "Join").Sized(116, 52).OnClick(&menu, &MainMenuUI::JoinGame);
}

/// Only the links that the settings give an address for.
void AddLinks(SceneObject& footer, MainMenuUI& menu) {
    const Settings& settings = footer.GetWorld().Service<Settings>();
    if (!settings.developerPageUrl.empty())
        AddButton(footer, "More games", "star", ButtonKind::Plain, 36).OnClick(&menu, &MainMenuUI::MoreGames);
    // "Rate us" depends on the phone alone, while the privacy link also needs its address.
    if (settings.phone) {
        AddButton(footer, "Rate us", "star", ButtonKind::Plain, 36).OnClick(&menu, &MainMenuUI::RateUs);
        if (!settings.ads.privacyPolicyUrl.empty())
            AddButton(footer, "Privacy", "lock", ButtonKind::Plain, 36).OnClick(&menu, &MainMenuUI::PrivacyPolicy);
    }
    // This leaves the function, so a link added below would vanish together with the community
    // one. Put others above.
    if (settings.communityUrl.empty()) return;
    const auto button = AddButton(footer, "Community", "link", ButtonKind::Plain, 36);
    // The component sits on the button's own object and carries the address, so the click goes to
    // it and not to the menu.
    DiscordButton& link = button.box.Object().Add<DiscordButton>();
    link.url = settings.communityUrl;
    button.OnClick(&link, &DiscordButton::Open);
}

/// A thank-you along the bottom, for those who have played for a while.
void AddTicker(SceneObject& screen) {
    Picture& band = AddPlate(screen, Style::HudPanel, 12)
                        .Pin(Anchor::Bottom, {SideWidth / 2 + Style::Margin / 2, Style::Margin})
                        .Wide();
    // The negative width is taken off the full width of the screen. With a margin M and a screen W
    // wide, the band is W - 440 - 3M wide and its centre is moved right by 220 + M/2. So it runs
    // from 440 + 2M, one margin after the side panel, to W - M, one margin before the edge.
    band.Sized(-SideWidth - 3 * Style::Margin, 44).Hidden();
    WidgetGroup& mask = AddGroup(band).Stretch({10, 0});
    // Cuts the moving text at the mask, 10 inside each end of the band. Without it the message
    // would run over the side panel.
    mask.clipsChildren = true;

    Text& text = AddLabel(mask, "", 22, Style::Accent).Pin(Anchor::Right);
    text.pivot = Anchor::Center;
    text.Object().Add<PreferredSizeText>();
    BillboardText& ticker = text.Object().Add<BillboardText>();
    ticker.message = "Thank you for flying Roviraz! Unattended luggage will be smuggled.";
    ticker.billboardMaskRt = mask;
    // The component sits on the screen and not on the band, because the band starts hidden and is
    // the thing to be shown.
    screen.Add<EnableAfterPlaytime>().gameObjects = {band};
}

// The side panel is a column, so the order of the calls is the order from top to bottom. Buttons
// that are needed again further down are kept in variables.
void AddMenuScreen(SceneObject& screen, MainMenuUI& menu) {
    AddTicker(screen);
    Picture& side =
        AddPanel(screen).Pin(Anchor::Left, {Style::Margin, 0}).Sized(SideWidth, 680).Column(11, {30, 30, 30, 16});
    AddLogo(side, 50);
    AddLabel(side, "Anything to declare?", 23, Style::Muted).Translated().Shrinking().Wide();
    // This empty group and its twin below the buttons share the spare height. They hold the logo
    // at the top, the notes at the bottom and the buttons between.
    AddGroup(side).Grow();

    Button& host = AddButton(side, "Host a game", "plane", ButtonKind::Primary, 64).Wide().control;
    // Kept whole and not as a bare control, because the icon swap needs its box and the dialog its
    // control.
    const auto browse = AddButton(side, "Find a game", "globe").Wide();
    SwapImageOnUiHover& swap = browse.box.Object().Add<SwapImageOnUiHover>();
    // Relies on the button having an icon, in a child named "Icon". The result is dereferenced
    // unchecked, so a button made without one would crash here.
    swap.targetImage = browse.box.Object().FindChild("Icon")->Get<Picture>();
    swap.hoverSprite = Icon("search");
    AddJoinByCode(side, menu);
    const auto settingsButton = AddButton(side, "Settings", "gear").Wide().OnClick(&menu, &MainMenuUI::OpenSettings);
    // On the phone the menu's settings button is also where the game pauses for an ad.
    if (side.GetWorld().Service<Settings>().phone) settingsButton.OnClick(&menu, &MainMenuUI::PauseBtnClicked);
    AddButton(side, "Quit", "exit").Wide().OnClick(&menu, &MainMenuUI::QuitGame);
    AddGroup(side).Grow();
    // The two labels start empty: the component added to each supplies its text.
    AddLabel(side, "", 17, Style::Accent).Wrapping().Wide().Object().Add<StorageNoticeText>();
    AddLabel(side, "", 18, Style::Muted).Shrinking().Wide().Object().Add<GameVersionText>();
    AddLinks(AddGroup(screen, "Links").Pin(Anchor::TopRight, Vec2(-Style::Margin)).Row(8), menu);

    FillHostDialog(AddMenuDialog(screen, host, "Host a game", "plane", {720, 0}), menu);
    // The fixed height gives the growing, scrolling list a room to fill.
    FillBrowser(AddMenuDialog(screen, browse.control, "Find a game", "globe", {860, 600}));
}

} // namespace

void AddMainMenu(World& world, const Pose& camera) {
    constexpr int AboveEveryPlayerCamera = 100;
    SceneObject& root = world.Create("Main Menu");
    // Switched off before anything is added, so that neither the music nor the camera starts while
    // the menu is being built. It is still off when this function ends.
    root.SetActive(false);
    root.Add<MainMenuSingleton>();
    // As a child of the root the camera comes and goes with the menu, so its high priority counts
    // only while the menu is up.
    root.AddChild("View", camera.position, camera.rotation).Add<VirtualCamera>().priority = AboveEveryPlayerCamera;

    AudioSource& music = root.Add<AudioSource>(InterfaceSounds::MenuMusic(), 0.5f);
    // With the root switched off, `playOnEnable` makes the music wait until the menu is shown.
    music.loop = music.playOnEnable = true;
    music.spatialBlend = 0;
    music.group = Mixer::Music;

    // C++ may evaluate these two arguments in either order, so neither the screen nor `MainMenuUI`
    // may count on the other being there already. `MainMenuUI` sits on the root, beside the
    // singleton.
    AddMenuScreen(AddScreen(root, "Menu", ScreenOrder::Menu), root.Add<MainMenuUI>());
}

// The ad kit comes first and is not part of the splash root. At a tile of 96 the row of flaps is
// about 724 wide.
void BuildSplash(World& world) {
    if (world.Service<Settings>().phone) AddAdKit(world);
    SceneObject& root = world.Create("Splash");
    root.Add<Splash>();
    AddLogo(AddCurtain(AddScreen(root, "Screen", ScreenOrder::Menu)), 96);
}

} // namespace Roviraz
