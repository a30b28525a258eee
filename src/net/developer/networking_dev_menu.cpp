/*
 * Draws a window of developer actions and carries each click to the place where it can take
 * effect. OnUpdate toggles the window, builds it while it is visible, and then passes that
 * visibility on to the cursor and the player's input blocker. The match, money and spawn requests
 * choose by role: with an active server they act directly, otherwise they send a command through
 * the local PlayerName. The skin requests skip that choice and work on the local SkinManager.
 */
#include "net/developer/networking_dev_menu.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "helpers/tov_cursor.hpp"
#include "match/outfits/cop_skin_handler.hpp"
#include "match/outfits/skin_manager.hpp"
#include "match/player_name.hpp"
#include "platform/immediate_gui.hpp"
#include "player/interaction/interactable.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/network_client.hpp"
#include "replication/network_manager.hpp"

namespace Roviraz {
namespace {

// Used both for the player's added speed and for the time scale. The "5x" captions in ShowSwitches
// are plain text, so they have to change together with this value.
constexpr float FastFactor = 5;
constexpr float SpawnListHeight = 220;

struct Request {
    const char* label;
    void (*make)();
};

// Each request is a plain function pointer, so one that needs an argument, such as the credit of
// 100, is wrapped in a lambda without captures. An empty list draws the heading alone, which
// ShowSpawnList relies on.
void ShowSection(ImmediateGui& gui, const char* heading, std::initializer_list<Request> requests) {
    gui.Space();
    gui.Heading(heading);
    for (const Request& request : requests)
        if (gui.Button(request.label)) request.make();
}

// The direct call needs both an active server and a GameManager; if either is missing, the command
// path is tried. Without a local player as well, the click does nothing.
void AskMatch(void (GameManager::*onHost)(), Command<> PlayerName::*fromClient) {
    if (Network::IsServerActive() && GameManager::Instance())
        (GameManager::Instance()->*onHost)();
    else if (PlayerName* self = PlayerName::LocalPlayerInstance())
        (self->*fromClient)();
}

/// Across the floor, the way that the picture looks: from behind, from a tripod or round a fallen body it may be
/// turned from the player's heading.
Quat Facing(const TovPlayerController& controller) {
    const Camera* camera = Camera::Main();
    const Vec3 ahead = camera ? Flat(camera->Object().Forward()) : Vec3{};
    // A camera that looks almost straight down leaves hardly any length once flattened, and so no
    // usable heading. Such a view, like a missing camera with its zero vector, falls back to the
    // player's own rotation.
    return Length(ahead) > 0.1f ? LookRotation(ahead) : controller.polarTransform->Rotation();
}

void SpawnPrefab(const Template& source) {
    if (!RequireServer()) return;
    const TovPlayerController* controller = TovPlayerController::Instance();
    // Without a player there is nothing to stand in front of, so the object gets the default
    // placement. The cast to void lets the spawn and the return share a statement.
    if (!controller) return void(Network::Spawn(source, {}));
    const Quat facing = Facing(*controller);
    // For a player at the origin with an identity facing, this is 2 units forward and 0.5 up.
    Network::Spawn(source, {controller->Object().Position() + facing * Axis::Forward * 2.f + Axis::Up * 0.5f, facing});
}

// May return null after the warning, so callers have to test the result before they use it.
SkinManager* Outfits() {
    if (!SkinManager::Instance()) Log::Warning("[DevMenu] No SkinManager");
    return SkinManager::Instance();
}

} // namespace

// Both are defined here because the header only forward-declares ImmediateGui, and the unique_ptr
// needs the complete type to delete it.
NetworkingDevMenu::NetworkingDevMenu() = default;
NetworkingDevMenu::~NetworkingDevMenu() = default;

// The reference leads into the current world's NetworkClient, so assigning through it changes the
// flag there.
bool& NetworkingDevMenu::IsSpectatorMode() {
    return PerWorld<NetworkClient>().isSpectatorModeEnabled;
}

void NetworkingDevMenu::OnUpdate() {
    if (!IsDeveloper()) return;
    if (Input::Current().WasPressed(Key::Slash)) isMenuVisible = !isMenuVisible;
    // Comes before the cursor and the blocker are updated: "Close Menu" clears the flag in here,
    // and both are then released in the same frame.
    if (isMenuVisible) ShowWindow();

    if (TovCursor* cursor = TovCursor::Instance())
        isMenuVisible ? cursor->CursorUsers.Add(this) : cursor->CursorUsers.Remove(this);
    // The cursor is dealt with above this early return, so it follows the window even while there
    // is no player.
    TovPlayerController* controller = TovPlayerController::Instance();
    if (!controller) return;
    controller->blocker.InputBlockers.SetMember(this, isMenuVisible);
    // Asked for again on each update while the switch is on, whether or not the window is open.
    if (superSpeedEnabled) controller->EnqueueAdditionalSpeed(FastFactor);
}

void NetworkingDevMenu::OnDisable() {
    // The time scale lives outside this component and would otherwise stay at 5 after it is
    // disabled.
    Time::SetScale(1);
}

void NetworkingDevMenu::ShowWindow() {
    // Creating the gui and subscribing share this branch, so the overlay handler is added once. It
    // stays subscribed while the window is closed, hence its own test of visibility.
    if (!gui) {
        gui = std::make_unique<ImmediateGui>();
        PerWorld<RenderScene>().onDrawOverlay.Subscribe(this, [this](DrawList& list) {
            if (isMenuVisible && IsRunning()) gui->Draw(list);
        });
    }
    // Unscaled time keeps the window's pace steady when its own switch speeds up the game.
    gui->Window(Input::Current(), Time::UnscaledDelta(), "Networking Dev Menu", menuRect, [this] {
        ShowSwitches();
        ShowSection(*gui, "Game Time Warp",
                    {{"Begin Boarding Now", RequestBeginBoarding},
                     {"End Boarding Now", RequestEndBoarding},
                     {"End Game (Cops Win)", RequestEndGameCopsWin},
                     {"End Game (Smugglers Win)", RequestEndGameSmugglersWin},
                     {"End Game (Nobody Wins)", RequestEndGameNoWinners}});
        ShowSection(*gui, "Player Money",
                    {{"Credit All Players +$100", [] { RequestCreditAllPlayers(100); }},
                     {"Reset My Money", RequestResetMoney}});
        ShowSpawnList();
        gui->Space();
        // Only clears the flag: the sections below are still built in this pass, and the overlay
        // handler then skips the drawing.
        if (gui->Button("Close Menu")) isMenuVisible = false;
        ShowSection(*gui, "Skins",
                    {{"Unlock Random Skin", RequestUnlockRandomSkin},
                     {"Unlock All Skins", RequestUnlockAllSkins},
                     {"Clear All Skins", RequestClearAllSkins}});
    });
}

void NetworkingDevMenu::ShowSwitches() {
    gui->Heading("Dev Menu Active");
    gui->Space();
    if (gui->LabelledButton("Spectator Mode:", IsSpectatorMode() ? "ON" : "OFF"))
        IsSpectatorMode() = !IsSpectatorMode();
    gui->Space();
    if (gui->LabelledButton("Player Speed:", superSpeedEnabled ? "5x" : "1x")) superSpeedEnabled = !superSpeedEnabled;
    // Reads the real scale instead of keeping a flag, so the caption follows changes made
    // elsewhere. Anything but 5 counts as "1x": at 0.5 a click goes to 5, and the next one to 1.
    const bool isFast = std::abs(Time::Scale() - FastFactor) <= 0.001f;
    if (gui->LabelledButton("Time Scale:", isFast ? "5x" : "1x")) Time::SetScale(isFast ? 1 : FastFactor);
}

void NetworkingDevMenu::ShowSpawnList() {
    ShowSection(*gui, "Spawn Interactable Prefabs", {});
    const std::vector<const Template*> sources = GetSpawnableInteractables();
    if (sources.empty()) return gui->Label("No Interactable spawn prefabs found.");
    gui->ScrollView(SpawnListHeight, [&] {
        for (const Template* source : sources)
            if (gui->Button(source->name)) RequestSpawnPrefab(*source);
    });
}

std::vector<const Template*> NetworkingDevMenu::GetSpawnableInteractables() {
    const NetworkManager* manager = NetworkManager::Instance();
    std::vector<const Template*> sources = World::Current().catalog.Templates();
    std::erase_if(sources, [manager](const Template* source) {
        // Without a manager every template is erased, so the list comes back empty. The player
        // prefab is left out even if it has an Interactable, which is looked up on the template's
        // prototype.
        return !manager || source == manager->playerPrefab || !World::Current().Prototype(*source).Get<Interactable>();
    });
    return sources;
}

void NetworkingDevMenu::RequestBeginBoarding() {
    AskMatch(&GameManager::ServerBeginBoarding, &PlayerName::CmdDevBeginBoarding);
}

void NetworkingDevMenu::RequestEndBoarding() {
    AskMatch(&GameManager::ServerEndBoarding, &PlayerName::CmdDevEndBoarding);
}

void NetworkingDevMenu::RequestEndGameCopsWin() {
    AskMatch(&GameManager::ServerTimeWarpEndGameCopsWin, &PlayerName::CmdDevEndGameCopsWin);
}

void NetworkingDevMenu::RequestEndGameSmugglersWin() {
    AskMatch(&GameManager::ServerTimeWarpEndGameSmugglersWin, &PlayerName::CmdDevEndGameSmugglersWin);
}

void NetworkingDevMenu::RequestEndGameNoWinners() {
    AskMatch(&GameManager::ServerEndGameNoWinners, &PlayerName::CmdDevEndGameNoWinners);
}

void NetworkingDevMenu::RequestCreditAllPlayers(int amount) {
    // The host credits the players one by one, while a client sends a single command that carries
    // the amount.
    if (Network::IsServerActive())
        for (PlayerName* player : PlayerName::Instances()) player->ServerCreditWithMoney(amount);
    else if (PlayerName* self = PlayerName::LocalPlayerInstance())
        self->CmdDevCreditAllPlayers(amount);
}

void NetworkingDevMenu::RequestResetMoney() {
    // Even on the host this needs a local player, since it is that player's money which is reset.
    if (PlayerName* self = PlayerName::LocalPlayerInstance())
        Network::IsServerActive() ? self->ServerResetMoney() : self->CmdDevResetMoney();
}

void NetworkingDevMenu::RequestSpawnPrefab(const Template& source) {
    // A reference means nothing to another process, so a client sends the template's name instead.
    if (Network::IsServerActive())
        SpawnPrefab(source);
    else if (PlayerName* self = PlayerName::LocalPlayerInstance())
        self->CmdDevSpawnInteractable(source.name);
}

void NetworkingDevMenu::RequestUnlockRandomSkin() {
    SkinManager* outfits = Outfits();
    if (!outfits) return;
    // The unlock is made for the local handler, so it must exist as well as the SkinManager.
    if (!CopSkinHandler::LocalInstance()) return Log::Warning("[DevMenu] No CopSkinHandler");
    outfits->UnlockRandomFromHandler(CopSkinHandler::LocalInstance());
    Log::Info("[DevMenu] Unlocked random skin");
}

void NetworkingDevMenu::RequestUnlockAllSkins() {
    SkinManager* outfits = Outfits();
    if (!outfits) return;
    outfits->UnlockAllDebug();
    Log::Info("[DevMenu] Unlocked ALL skins");
}

void NetworkingDevMenu::RequestClearAllSkins() {
    SkinManager* outfits = Outfits();
    if (!outfits) return;
    outfits->ClearAllSkins();
    Log::Info("[DevMenu] Cleared ONLY skin unlocks");
}

} // namespace Roviraz
