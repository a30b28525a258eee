/*
 * Lets a player arrest another whose ragdoll is active by holding the interact key. The server
 * answers an interaction by telling the arrester's client to start the hold; that client times it
 * in CoHold, fills the shared bar and reports along the way. At the end it spends a held
 * interrogator, if there is one, on a reveal and asks for the arrest. The server checks the
 * arrester again for each report and for the arrest itself, then jails the target during a match
 * or teleports it to the lobby otherwise.
 */
#include "match/arrest_interactable.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "match/player_teleporter.hpp"
#include "player/actions.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/reach.hpp"
#include "replication/connection.hpp"
#include "replication/network.hpp"
#include "ui/networked_audio_source.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

constexpr float IsHoldingNotifyPeriod = 0.05f;
/// Metres.
constexpr float ArrestReach = 6;

} // namespace

// The target must be down and cannot be the arrester. During a match only an officer may arrest,
// and only a player who is not an agent; outside one, any other player may.
bool ArrestInteractable::CanInteract(Interactor& interactor) {
    const auto* arrester = dynamic_cast<PlayerInteractor*>(&interactor);
    if (!arrester || &arrester->Object() == &Object() || !ragdollManager->IsRagdollActive()) return false;
    return !GameManager::IsMatchRunning() || (arrester->IsOfficer() && !Object().Get<PlayerModeManager>()->isAgent);
}

void ArrestInteractable::ServerInteract(Interactor& interactor) {
    TargetStartArrest.SendTo(interactor.Owner(), Object().Get<PlayerTeleporter>());
}

void ArrestInteractable::CancelArrest() {
    // The bar is shared, and merely looking past a player must not end a weapon's charge on it.
    if (!holdRoutine.IsRunning()) return;
    holdRoutine.Stop();
    localArrestProgress = 0;
    if (UiHandler* hud = UiHandler::Instance()) hud->CancelBar();
}

void ArrestInteractable::ServerArrestAndJail(const Connection& arrester, bool usedInterrogator) {
    if (!RequireServer()) return;
    const std::string message = " was arrested by " + GetArresterRichText(arrester) + " and is jailed.";
    // The catch comes first: when the teleporter refuses it, no sound is played and no arrest is
    // credited.
    if (!Object().Get<PlayerTeleporter>()->ServerCatchToPrisonThenReturnBomber(message)) return;
    ServerPlayFinishSfx(usedInterrogator);
    auto* officer = arrester.PlayerComponent<PlayerName>();
    if (officer && officer->IsAgent() && GameManager::IsMatchRunning() && !Object().Get<PlayerModeManager>()->isAgent)
        officer->ServerCreditWithArrests(1);
}

void ArrestInteractable::OnCreate() {
    ragdollManager = Object().Get<PlayerRagdollManager>();
}

void ArrestInteractable::StartHold(NetRef<PlayerTeleporter> teleporter) {
    // The key may have been let go, or the aim lost, while the request was on its round trip.
    const PlayerInteractor* hands = PlayerInteractor::LocalPlayerInstance();
    if (!hands || hands->Hovered() != this || !Input::Current().Action(Actions::Interact).IsPressed()) return;
    // A repeated answer replaces the hold in progress, so that two routines do not fill the bar at
    // once.
    holdRoutine.Stop();
    holdRoutine = Start(CoHold(teleporter));
}

Routine ArrestInteractable::CoHold(NetRef<PlayerTeleporter> teleporter) {
    if (UiHandler* hud = UiHandler::Instance()) hud->StartHeldBar(arrestBarColor);
    // Timed by network time and not by adding up frames' lengths: no frame counts for more than a third of a second,
    // and on a machine that draws one frame a second the frames would add up to a third of the time held.
    const double began = Network::Time();
    double lastReport = began;
    while (true) {
        const double now = Network::Time();
        localArrestProgress = Clamp01(float((now - began) / arrestHoldTime));
        if (UiHandler* hud = UiHandler::Instance()) hud->UpdateChargeFill(localArrestProgress);
        if (now - began >= arrestHoldTime) break;
        // The report carries the real gap and not the nominal one: with frames of 0.02 s it goes
        // out after 0.06 s and says 0.06.
        if (now - lastReport >= IsHoldingNotifyPeriod) {
            CmdNotifyIsHolding(float(now - lastReport));
            lastReport = now;
        }
        co_await NextFrame();
    }
    CancelArrest();
    const bool usedInterrogator = TryApplyInterrogatorBonus();
    CmdArrest(teleporter, usedInterrogator);
}

bool ArrestInteractable::TryApplyInterrogatorBonus() {
    PlayerInteractor* hands = PlayerInteractor::LocalPlayerInstance();
    if (!HoldsInterrogator(hands)) return false;
    if (debugInterrogatorLogs)
        Log::Info("[ArrestInteractable] Interrogator bonus: {}s of agent vision.", interrogatorRevealSeconds);
    hands->Role()->ActivateAgentVision(interrogatorRevealSeconds);
    // Sent before the drop, because the server passes the icon on only while the sender still
    // holds the interrogator.
    CmdShowSpottedIcon(interrogatorRevealSeconds);
    CmdDropAndDestroy(hands);
    return true;
}

void ArrestInteractable::ShowSpottedIcon(float seconds) {
    if (auto* local = PlayerModeManager::LocalPlayerInstance()) local->ShowSpotted(seconds);
}

bool ArrestInteractable::HoldsInterrogator(const PlayerInteractor* hands) const {
    return hands && hands->IsOfficer() && hands->IsHoldingItemWithDisplayName(interrogatorDisplayName);
}

// Checks again on the server, since the target may have got up or moved out of reach during the
// hold. The distance is measured to the ragdoll's target transform.
bool ArrestInteractable::MayArrest(const Connection& sender) {
    auto* hands = sender.PlayerComponent<PlayerInteractor>();
    return hands && CanInteract(*hands) &&
           IsWithinReach(sender, ragdollManager->GetTargetTransform().Position(), ArrestReach);
}

void ArrestInteractable::ServerNoteHold(Connection& sender, float secondsSinceLast) {
    // Longer than this between reports is no longer a slow machine's hold.
    constexpr float LongestLag = 1;
    if (!MayArrest(sender)) return;
    // The arrester's own count, which alone covers its first report, or the time since its last report came here,
    // whichever is longer: a client's network time moves in steps as the host's messages arrive.
    const double now = Network::Time();
    const double sinceLastHere = now - lastIsHoldingNotifyTime.Get();
    // A first report that says 0.06, 40 s after the previous hold, is taken at its word and leaves
    // a lag of 0.01. A later one that says 0.06 but comes 0.3 s after the last gives a lag of
    // 0.25.
    const double since = sinceLastHere <= LongestLag + IsHoldingNotifyPeriod
                             ? std::max<double>(sinceLastHere, secondsSinceLast)
                             : secondsSinceLast;
    const double lag = since - IsHoldingNotifyPeriod;
    // A report that is early or on time counts as no lag, and a very long gap as at most 1 s.
    holdingNotifyLag = lag > 0 ? float(std::min<double>(lag, LongestLag)) : 0.f;
    lastIsHoldingNotifyTime = now;
}

// The length that the client sends is ignored in favour of this object's own setting.
void ArrestInteractable::ServerShowSpottedIcon(Connection& sender, float) {
    if (HoldsInterrogator(sender.PlayerComponent<PlayerInteractor>())) RpcShowSpottedIcon(interrogatorRevealSeconds);
}

void ArrestInteractable::ServerUseUpInterrogator(Connection& sender, NetRef<PlayerInteractor> hands) {
    // The reference comes from the client, so it must name hands that the sender owns and that
    // hold the interrogator.
    if (!hands || !hands->IsOwnedBy(sender) || !hands->IsHoldingItemWithDisplayName(interrogatorDisplayName)) return;
    Network::Destroy(hands->ServerTryDropHeldItem({})->Object());
}

// The teleporter sent along is not used: both outcomes act on the one beside this component.
// usedInterrogator only chooses the finish sound.
void ArrestInteractable::ServerArrest(Connection& sender, NetRef<PlayerTeleporter>, bool usedInterrogator) {
    if (!MayArrest(sender)) return;
    GameManager::IsMatchRunning() ? ServerArrestAndJail(sender, usedInterrogator)
                                  : ServerLobbyArrest(sender, usedInterrogator);
}

// Outside a match nobody is jailed or credited.
void ArrestInteractable::ServerLobbyArrest(const Connection& arrester, bool usedInterrogator) {
    ServerPlayFinishSfx(usedInterrogator);
    Object().Get<PlayerTeleporter>()->TargetTeleportToLobby();
    LogManager::ServerPostPlayerMessage(Object(), " was arrested by " + GetArresterRichText(arrester) + ".");
}

void ArrestInteractable::ServerPlayFinishSfx(bool usedInterrogator) const {
    const std::string& clip = usedInterrogator ? interrogatorArrestFinishSound : normalArrestFinishSound;
    const auto* source = Object().GetInChildren<NetworkedAudioSource>(Inactive::Include);
    if (source && !clip.empty()) source->CmdPlayClip(clip, finishSfxVolume);
}

std::string ArrestInteractable::GetArresterRichText(const Connection& arrester) {
    // Needs both the arrester's name and the log manager; without either, a placeholder takes the
    // name's place and the arrest still goes ahead.
    const auto* name = arrester.PlayerComponent<PlayerName>();
    return name && LogManager::Instance() ? LogManager::Instance()->GetPlayerRichText(name->playerName, name->IsAgent())
                                          : "NULL";
}

} // namespace Roviraz
