/*
 * Builds the display that lies over a running match: sights, notices, prompts, bars, lives, money
 * and voice controls. AddHud makes one group with a UiHandler on it and passes both to the
 * sections that fill the handler's references, while the other sections add components of their
 * own and wire them up. Pieces that are shown on demand start hidden, switched off or with no
 * alpha. Texts round the reticle are laid out in bands measured from the middle of the screen, and
 * several share a band, so moving one means checking its neighbours.
 */
#include "content/screens/controls.hpp"
#include "content/screens/icons.hpp"
#include "content/screens/screens.hpp"
#include "content/sounds/interface_sounds.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "contraband/contraband_stars_manager.hpp"
#include "contraband/screening/cannot_toss_unscanned_text.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/tween.hpp"
#include "npc/dog/cupcake_warning_text.hpp"
#include "platform/settings.hpp"
#include "player/actions.hpp"
#include "ui/agent_ui_singleton.hpp"
#include "ui/fx/text_rainbow.hpp"
#include "ui/fx/ui_text_wobbler.hpp"
#include "ui/hiding_in_bag_ui.hpp"
#include "ui/local_announcement_text.hpp"
#include "ui/money_ui.hpp"
#include "ui/reticle_manager.hpp"
#include "ui/set_amount.hpp"
#include "ui/speaker_ui.hpp"
#include "ui/stamina_bar_singleton.hpp"
#include "ui/struggling_and_give_up_ui.hpp"
#include "ui/ui_handler.hpp"
#include "ui/ui_text_manager.hpp"
#include "ui/you_cannot_enter_this_area.hpp"
#include "voice/commands/smuggler_voice_command_text.hpp"
#include "voice/mute_and_deafen.hpp"

namespace Roviraz {
namespace {

/// Notices keep to the middle of the screen, between the log and the money.
constexpr float NoticeWidth = 480;
// AddLives makes this many slots, and both lists in AgentUISingleton get this length.
constexpr int OfficerLives = 3;
/// How far the key cap and the row of stars keep from the reticle.
constexpr float SightsClearance = 84;

/// How far over the reticle the contraband notice ends and the announcements begin, and where those end: on the
/// phone, under the clock's row, which stands below the banner.
struct NoticeBands {
    // The first value is the upper edge of one band and the lower edge of the next, so the two
    // can't overlap.
    float contrabandTop, announcementTop;
};
// The contraband notice starts at 62, so its band is 104 high here and 62 on the phone. The
// announcements get 82 and 52.
NoticeBands BandsOver(const SceneObject& hud) {
    return hud.GetWorld().Service<Settings>().phone ? NoticeBands{124, 176} : NoticeBands{166, 248};
}

/// Returns a text in a band of the screen, which is measured up from the reticle.
Text& AddNotice(SceneObject& hud, float bottom, float top, std::string text, float size,
                Color color = Style::Lettering) {
    // The band becomes a centre and a height: 62 to 166 gives a box 104 high, centred 114 above
    // the reticle. Negative bounds lie below it, so -112 to -68 is 44 high, centred at -90. Long
    // text wraps and shrinks to stay inside.
    Text& notice = AddHudText(hud, std::move(text), size, color).Wrapping().Shrinking(0.5f);
    notice.lineSpacing = 0.9f;
    return notice.Pin(Anchor::Center, {0, (bottom + top) / 2}).Sized(NoticeWidth, top - bottom);
}

/// A key and what it does now.
Picture& AddPrompt(SceneObject& parent, const std::string& key, std::string text, Color color = Style::Lettering) {
    // It comes back hidden, so whoever adds a prompt must show it or hand it to a component that
    // does.
    Picture& prompt = AddPlate(parent, Style::HudPanel).Row(10, {9, 7, 16, 7}).Hidden();
    AddKeyCap(prompt, key, 32);
    AddLabel(prompt, std::move(text), 23, color).Bold().Translated();
    return prompt;
}

/// The dark inside of a bag, with a gap in the zip to peep through.
void AddHidingOverlay(SceneObject& hud) {
    constexpr int Teeth = 72;
    WidgetGroup& overlay = AddGroup(hud, "Hiding").Stretch(-4).Hidden();
    for (const float side : {0.f, 1.f}) {
        Picture& cloth = AddPlate(overlay, Color::Hex(0x0B0F14, 0.96f), 0).Stretch();
        // The two cloths cover the lowest and the highest 0.3 of the overlay: side 0 runs from 0
        // to 0.3 and side 1 from 0.7 to 1. The 0.4 between them is the gap.
        cloth.anchorMin.y = side * 0.7f;
        cloth.anchorMax.y = 0.3f + side * 0.7f;
        cloth.shadowSize = 90;
        for (int tooth = 0; tooth < Teeth; ++tooth) {
            Picture& metal = AddPlate(cloth, Palette::Gold.Scaled(0.55f), 4).Sized(10, 22);
            // The teeth sit on the edge that faces the gap, which is 1 on the lower cloth and 0 on
            // the upper. The upper row is shifted by half a tooth, so its first one stands at 0.5
            // / 72 and the rows interlock.
            metal.anchorMin = metal.anchorMax = {(tooth + side / 2) / Teeth, 1 - side};
        }
    }
    // AddPrompt hides what it makes. This one is made active at once, so that it appears together
    // with the overlay.
    AddPrompt(overlay, "Space", "Climb out").Pin(Anchor::Bottom, {0, 120}).Object().SetActive(true);
    // The component sits on the HUD and not on the overlay, so that it doesn't become inactive
    // along with what it controls.
    hud.Add<HidingInBagUi>().uiObject = overlay;
}

void AddSights(SceneObject& hud, UiHandler& handler) {
    // The handler and the ReticleManager both refer to this one picture, so a change made through
    // either shows in the other.
    Picture& reticle = AddIcon(hud, "reticle", 11);
    handler.reticle = reticle;
    hud.Add<ReticleManager>().image = reticle;

    // The key cap, the hint and the row of stars keep clear of the sights by about the size of a small item held up
    // close, such as a wad of cash on the stash's table, so that they never hide what the player is looking at.
    WidgetGroup& interact = AddGroup(hud, "Interact").Hidden();
    AddIcon(interact, "ring", 30, Style::Accent);
    AddIcon(interact, "reticle", 9);
    AddKeyCap(interact, "E", 28).Pin(Anchor::Center, {SightsClearance, 0});
    handler.interact = interact;

    // It hangs down from the sights, so that a long hint never runs up into the row of stars over them.
    Picture& card =
        AddPlate(hud, Style::HudPanel, 12).Pin(Anchor::Center, {SightsClearance + 24, 22}).Column(0, {16, 9}).Hidden();
    // With the pivot in its top left corner the card grows to the right and downwards from a fixed
    // point, 84 + 24 = 108 right of the middle and 22 below it.
    card.pivot = Anchor::TopLeft;
    handler.interactionUI = card;
    handler.interactText = AddLabel(card, "", 21).Aligned(Align::Start).Wrapping();
    // Longer hints add lines instead of widening the card.
    handler.interactText->maxWidth = 240;

    // It starts without a colour, so the ring can't be seen until it is given one.
    handler.tackleBar = AddIcon(hud, "ring", 62, Colors::Clear);
    handler.tackleBar->fill = Picture::Fill::Clockwise;

    // Both bars have the same place and size. The ghost is added first, so that the real bar lies
    // over it.
    for (Ref<Picture>* bar : {&handler.tazerBarGhost, &handler.tazerBar})
        *bar = AddPlate(hud, Palette::Sky).Pin(Anchor::Center, {0, -54}).Sized(200, 14);
    handler.tazerBarGhost->shadowSize = 5;
    handler.tazerBarGhost->shadowStrength = 6;

    handler.c4CountTxt = AddHudText(hud, "", 30, Style::Danger).Pin(Anchor::Center, {-84, 0}).Hidden();
}

/// Over the sights: the worth of what the player looks at.
void AddWorth(SceneObject& hud) {
    constexpr int FullBag = 10;
    Picture& row = AddPlate(hud, Style::HudPanel, 8).Pin(Anchor::Center, {0, SightsClearance}).Row(2);
    ContrabandStarsManager& stars = hud.Add<ContrabandStarsManager>();
    stars.starOnSprite = Icon("star");
    stars.starOffSprite = Icon("star_gray");
    // The pictures are stored from left to right. A full row is 10 * 30 + 9 * 2 = 318 wide.
    for (int slot = 0; slot < FullBag; ++slot) stars.images.emplace_back(AddIcon(row, "star", 30, Colors::White));

    // This band, just under the reticle, also holds the forbidden area notice and the dog warning
    // from AddAlerts.
    AddNotice(hud, -112, -68, "Scan it first!", 34, Style::Danger).Translated().Object().Add<CannotTossUnscannedText>();
}

void AddInstruction(SceneObject& hud, UiHandler& handler) {
    // Built on the first call and then shared by later ones, so nothing that belongs to one HUD
    // may be put in it. The text grows from 0.85 to full size up to the key at 0.06 and then
    // holds, while the marks "In" and "Out" drive the fade below.
    static const AnimatorControllerPtr controller = [] {
        const auto clip = std::make_shared<AnimationClip>("FadeInText", 6);
        clip->Scale("", {{0, Vec3(0.85f)}, {0.06f, Vec3(1)}, {1, Vec3(1)}}).Mark(0.002f, "In").Mark(0.88f, "Out");
        return AnimatorController::OneShots({clip});
    }();

    const NoticeBands bands = BandsOver(hud);
    // The same band as the announcements in AddAlerts.
    Text& line = AddNotice(hud, bands.contrabandTop, bands.announcementTop, "", 36);
    line.alpha = 0;
    handler.InstructionText = line.Object().Add<Animator>(controller);
    // "In" fades the line up, and whatever other marker comes fades it out. The fade starts from
    // the alpha of the moment, so one that is cut short at 0.6 goes on from 0.6 without a jump.
    // The running fade is stopped first, since otherwise two of them would write the alpha in
    // turn.
    handler.InstructionText->onEvent.Subscribe(&line, [&line](std::string_view marker) {
        const float from = line.alpha, to = marker == "In" ? 1 : 0;
        line.StopAllRoutines();
        line.Start(Tween(0.5f, [&line, from, to](float t) { line.alpha = Lerp(from, to, t); }));
    });
}

void AddAlerts(SceneObject& hud, UiHandler& handler) {
    const NoticeBands bands = BandsOver(hud);
    handler.contrabandText = AddNotice(hud, 62, bands.contrabandTop, "", 46).Translated();
    AddNotice(hud, bands.contrabandTop, bands.announcementTop, "", 36, Style::Accent)
        .Translated()
        .Object()
        .Add<LocalAnnouncementText>();
    AddNotice(hud, -112, -68, "You cannot enter this area!", 34, Style::Danger)
        .Translated()
        .Object()
        .Add<YouCannotEnterThisArea>();

    // This is a distance down from the top edge, so it is negated where things are pinned.
    const float top = ClockRowTop(hud.GetWorld());
    Picture& spotted = AddPlate(hud, Style::HudPanel, 40).Pin(Anchor::Top, {170, -top}).Sized(76, 76);
    AddIcon(spotted, "eye", 42, Style::Danger);
    handler.spottedIcon = spotted;
    handler.spottedRadialBar = AddIcon(spotted, "ring", 74, Style::Danger);
    handler.spottedRadialBar->fill = Picture::Fill::Clockwise;

    // The three situations share the band right under the notices, which starts where theirs ends,
    // at -112. They are told apart by the references that UiTextManager keeps.
    const auto situation = [&](std::string text) -> SceneObject& {
        Text& line = AddNotice(hud, -154, -112, std::move(text), 30, Style::Accent).Translated().Hidden();
        line.Object().Add<UI_TextWobbler>().positionAmount = 1;
        return line;
    };
    UiTextManager& situations = hud.Add<UiTextManager>();
    situations.yellToBoom = situation("Yell to go BOOM!");
    situations.interragatorRevealed = situation("Your cover is blown!");
    situations.jumpOrCrashToGoBoom = situation("Hold Jump to climb, crash to go BOOM!");

    // Only smugglers read it, and mostly while a dog has them down, so it shares the band of the officers' notices,
    // clear of the prompts to break free.
    Text& dogWarning = AddNotice(hud, -112, -68, "Cupcake has your scent!", 30, Style::Danger).Translated();
    dogWarning.Object().Add<UI_TextWobbler>().positionAmount = 2;
    // This switches off the text alone. Hidden would make the whole object inactive, together with
    // the CupcakeWarningText that is added to it next.
    dogWarning.SetEnabled(false);
    dogWarning.Object().Add<CupcakeWarningText>().warningText = dogWarning;
}

void AddStartPrompt(SceneObject& hud, UiHandler& handler) {
    WidgetGroup& corner = AddGroup(hud, "Start").Pin(Anchor::Bottom, {0, 104}).Row(12);
    Picture& prompt = AddPrompt(corner, "Enter", "Start the match", Style::Accent);

    handler.startText = prompt;

    // The button is as high as the prompt beside it, whose key cap of 32 has a padding of 7 above
    // and below: 32 + 14 = 46.
    const auto play = AddButton(corner, "", "play", ButtonKind::Primary, 46);
    // A click taps the StartGame action, so it goes through the input system and whatever listens
    // for the action needs no second path for the button.
    play.OnClick(&handler, [] { Input::Current().Action(Actions::StartGame).Tap(); });
    handler.playButton = play.box.Hidden();
}

// The three prompts start hidden, and the panel holds a reference to each. The one for breaking
// free has a row to itself, over the pair that offers a choice.
void AddStruggle(SceneObject& hud) {
    WidgetGroup& prompts = AddGroup(hud, "Struggle").Pin(Anchor::Bottom, {0, 104}).Column(6);
    StrugglingAndGiveUpUi& panel = hud.Add<StrugglingAndGiveUpUi>();
    panel.escapeText = AddPrompt(prompts, "Space", "Mash to break free!", Palette::Coral);
    WidgetGroup& choices = AddGroup(prompts).Row(6);
    panel.struggleText = AddPrompt(choices, "Space", "Struggle", Style::Accent);
    panel.giveUpText = AddPrompt(choices, "G", "Hold to give up");
}

void AddStamina(SceneObject& hud) {
    Picture& frame = AddPlate(hud, Style::HudPanel).Pin(Anchor::Bottom, {0, 72}).Sized(280, 26).Row(6, {8, 0, 10, 0});
    frame.alpha = 0;
    AddIcon(frame, "bolt", 18, Style::Accent);
    // The track grows into what the row leaves over: 280 less the padding of 18, the icon of 18
    // and the gap of 6 is 238.
    Picture& track = AddPlate(frame, Style::Inset).Sized(0, 10).Grow();

    TrailingBar& bar = frame.Object().Add<TrailingBar>();
    // The colours must be set before the plates are made below, since those read them from the
    // bar.
    bar.trailColor = Palette::Paper;
    bar.fillColor = Style::Good;
    // The trail goes in before the fill, so that it shows just where the fill no longer reaches.
    bar.trail = AddPlate(track, bar.trailColor).Stretch();
    bar.fill = AddPlate(track, bar.fillColor).Stretch();
    hud.Add<StaminaBarSingleton>().staminaBar = bar;
}

/// Beside the clock, on the other side from the spotted icon.
void AddLives(SceneObject& hud) {
    WidgetGroup& row = AddGroup(hud, "Lives").Pin(Anchor::Top, {-105, -ClockRowTop(hud.GetWorld()) - 8}).Row(4);
    // The row hangs by its right end, so it grows to the left, away from the clock. With three
    // slots it is 3 * 40 + 2 * 4 = 128 wide and runs from -233 to -105.
    row.pivot = Anchor::TopRight;
    AgentUISingleton& lives = hud.Add<AgentUISingleton>();
    for (int life = 0; life < OfficerLives; ++life) {
        Picture& slot = AddPlate(row, Style::HudPanel, 12).Sized(40, 40).Hidden();
        AddIcon(slot, "thumb_down", 24, Colors::White.WithAlpha(0.25f));
        // Both lists are filled in the same pass, so an index means the same slot in each. The red
        // thumb is a child of its slot and can't be seen while the slot is hidden.
        lives.bgThumbsDownImages.push_back(slot);
        lives.thumbsDownImages.push_back(AddIcon(slot, "thumb_down", 26, Style::Danger).Hidden());
    }
}

void AddMoney(SceneObject& hud) {
    // The height is that of the figure's middle, measured from the middle of the screen's right
    // edge. A long sum shrinks, to 0.4 at the least, instead of leaving its box.
    const auto figure = [&](float height, float size, Color color) -> Text& {
        return AddHudText(hud, "", size, color).Pin(Anchor::Right, {-40, height}).Sized(220, 70).Shrinking(0.4f);
    };
    MoneyUI& money = hud.Add<MoneyUI>();
    money.earnedText = figure(110, 52, Style::Accent);
    money.totalText = figure(46, 52, Style::Lettering);
    money.rainbowEffect = money.totalText->Object().Add<TextRainbow>();
    money.flashColor = Style::Good;
    money.audioSource = hud.Add<AudioSource>();
    // Zero makes the sound flat, so it doesn't depend on where the listener stands.
    money.audioSource->spatialBlend = 0;
    money.audioSource->group = Mixer::Interface;
    money.tickSound = InterfaceSounds::MoneyTick();
    money.completeSound = InterfaceSounds::MoneyComplete();
    money.rainbowSound = InterfaceSounds::MoneyJackpot();
    money.flashSound = InterfaceSounds::MoneyFlash();

    hud.Add<SetAmount>().moneyText = figure(-10, 44, Style::Good);
}

void AddOwnSpeaker(SceneObject& hud) {
    SpeakerUi& speaker = hud.Add<SpeakerUi>();
    DressSpeakerIcon(speaker, AddIcon(hud, "speaker0", 36).Pin(Anchor::BottomLeft, {Style::Margin, 72}));
}

/// The microphone and headphones buttons, over the speaker icon.
void AddMuteAndDeafen(SceneObject& hud) {
    constexpr float Side = 44;
    WidgetGroup& pair = AddGroup(hud, "Mute and deafen").Pin(Anchor::BottomLeft, {Style::Margin, 118}).Row(8);
    MuteAndDeafen& panel = pair.Object().Add<MuteAndDeafen>();
    const auto addButton = [&](std::string_view icon, Ref<Button>& button, Ref<Picture>& image) {
        // The button is made with neither caption nor icon, because AddButton doesn't hand back
        // the icon it adds. The picture is added separately, so that the panel can keep a
        // reference to it and change its sprite.
        const Placed<Button> placed = AddButton(pair, "", {}, ButtonKind::Plain, Side);
        placed.box.color = placed.box.color.WithAlpha(0.8f);
        button = placed.control;
        image = AddIcon(placed.box, icon, Side * 0.55f);
    };
    addButton("microphone", panel.muteButton, panel.muteImage);
    addButton("headphones", panel.deafenButton, panel.deafenImage);
    panel.activeColor = Style::Lettering;
    panel.inactiveColor = Style::Danger;
    panel.missingColor = Style::Muted;
    panel.microphoneSprite = Icon("microphone");
    panel.microphoneOffSprite = Icon("microphone_off");
    panel.microphoneQuestionSprite = Icon("microphone_question");
    panel.headphonesSprite = Icon("headphones");
    panel.headphonesOffSprite = Icon("headphones_off");
}

/// Over the sights, in the officers' yellow: what an officer told this smuggler.
void AddSpokenCommands(SceneObject& hud) {
    // The upper edge is 150, or lower where the announcements begin sooner. On the phone that is
    // 124, which leaves a band 40 high instead of 66.
    Text& line = AddNotice(hud, 84, std::min(150.f, BandsOver(hud).contrabandTop), "", 58, Style::Accent).Bold();
    // The words are shown as plain text, without markup.
    line.isRich = false;
    line.outlineColor = Style::HudPanel;
    auto& commands = line.Object().Add<SmugglerVoiceCommandText>();
    commands.text = line;
    commands.textBaseColor = Style::Accent;
    // The same hue without alpha, so that fading changes nothing but the opacity.
    commands.textFadeColor = Style::Accent.WithAlpha(0);
}

} // namespace

void DressSpeakerIcon(SpeakerIcon& speaker, Picture& image) {
    speaker.activeColor = Style::Good;
    speaker.inactiveColor = Style::Muted.WithAlpha(0.5f);
    speaker.speakerSprites = {Icon("speaker0"), Icon("speaker1"), Icon("speaker2"), Icon("speaker3")};
    speaker.image = image;
    // This comes last, when the colours, sprites and image are in place. The index -1 is none of
    // the four sprites, which are 0 to 3.
    speaker.SetIndex(-1, false);
}

void AddHud(SceneObject& screen) {
    SceneObject& hud = AddGroup(screen, "HUD").Stretch();
    // The handler has to exist before the sections that take it as an argument.
    UiHandler& handler = hud.Add<UiHandler>();
    // Added first, so that the rest of the HUD lies over the cloth.
    AddHidingOverlay(hud);
    AddMatchDisplays(hud);
    AddLives(hud);
    AddControlHints(hud);
    AddOwnSpeaker(hud);
    AddMuteAndDeafen(hud);
    AddStamina(hud);
    AddSights(hud, handler);
    AddWorth(hud);
    AddStartPrompt(hud, handler);
    AddStruggle(hud);
    AddMoney(hud);
    AddInstruction(hud, handler);
    AddAlerts(hud, handler);
    AddSpokenCommands(hud);
    handler.manual = AddManual(hud);
    handler.manualToggleAction = &Actions::Manual;
}

} // namespace Roviraz
