/*
 * Plays a player's part for a test and reads back what a peer sees. The actions work either on the
 * host's copy of a player or on the peer's own controller, then step the party so that the result
 * can reach the others; the observations read one peer's world as it stands and step nothing.
 * Asking a peer for anything makes its world the current one, so calls that rely on the current
 * world have to follow a call on the right peer.
 */
#include "support/play.hpp"

#include "content/levels/terminal_plan.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/text/rich_text.hpp"
#include "match/game_manager.hpp"
#include "match/log/log_entry.hpp"
#include "match/player_mode_manager.hpp"
#include "npc/npc_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

// The "star" sprite becomes "*" and any other sprite "-", so three stars followed by two other
// sprites read "***--" and can be searched as plain text.
std::string WithoutTags(const std::string& markup) {
    std::u32string plain;
    for (const StyledCharacter& character : ParseRichText(markup))
        plain += character.sprite.empty() ? character.code : character.sprite == "star" ? U'*' : U'-';
    return EncodeUtf8(plain);
}

} // namespace

void MakeOfficer(Party& party, Peer& peer) {
    party.Host().View<PlayerModeManager>(peer).ServerSetIsAgent(true);
    party.Settle();
}

void StartMatch(Party& party, bool crowd) {
    if (!crowd) party.Host().Find<NpcManager>().maxConcurrentNpcs = 0;
    // Whoever has been there for under a second counts as a late joiner, and may be made an officer.
    party.Step(1.1);
    party.Host().Find<GameManager>().CmdRequestStartGame();
    party.Settle();
    party.Settle();
    party.Step(0.3);
}

void PlaceAt(Party& party, Peer& peer, Vec3 feet) {
    peer.Local<TovPlayerController>().Teleport(feet);
    party.Settle();
    party.Step(0.1);
}

void LookAt(Party& party, Peer& peer, Vec3 point) {
    // Turning moves the camera a little, so the aim takes a second go.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Asking for the controller also makes this peer's world current, which Camera::Main reads
        // next. Stepping visits other peers, so it is asked for again on each pass.
        auto& controller = peer.Local<TovPlayerController>();
        const Vec3 angles = EulerAngles(LookRotation(point - Camera::Main()->Object().Position()));
        controller.polarTransform->SetRotation(Euler(0, angles.y, 0));
        // DeltaAngle from 0 gives a signed pitch: 350 degrees becomes -10.
        controller.SetLookY(DeltaAngle(0, angles.x));
        party.StepFrames(2);
    }
}

void Approach(Party& party, Peer& peer, Vec3 point, float metres) {
    // The point's height is dropped so that the feet stand on the floor: (3, 1.5, 5) at 1.8 metres
    // gives (3, 0, 3.2).
    PlaceAt(party, peer, Flat(point) + Axis::Back * metres);
    LookAt(party, peer, point);
}

void HoldFor(Party& party, Peer& peer, const ActionBinding& action, double seconds) {
    peer.Press(action);
    party.Step(seconds);
    peer.Release(action);
    party.Settle();
}

Vec3 ChestOf(Peer& viewer, Peer& whose) {
    return viewer.View<PlayerRagdollManager>(whose).GetCurrentChestTransform()->Position();
}

HeldItemInteractable& SpawnItem(Party& party, const Template& source, Vec3 position) {
    // Network::Spawn works on the current world, so the host is asked first. It is asked again
    // after settling, so that the caller can go straight on with the host's item.
    party.Host().GetWorld();
    auto& item = *Network::Spawn(source, {position}).Get<HeldItemInteractable>();
    party.Settle();
    party.Host().GetWorld();
    return item;
}

HeldItemInteractable& GiveItem(Party& party, Peer& peer, const Template& source) {
    auto& hands = party.Host().View<PlayerInteractor>(peer);
    auto& item = *Network::Spawn(source, {hands.Object().Position() + Axis::Up}).Get<HeldItemInteractable>();
    // The pickup is made on the host's copy of the hands, with no input from the peer; settling
    // then carries it to the others.
    hands.ServerPickupItem(&item);
    party.Settle();
    party.Host().GetWorld();
    return item;
}

std::vector<std::string> EventLog(Peer& peer) {
    std::vector<std::string> rows;
    for (const LogEntry* row : peer.FindAll<LogEntry>()) rows.push_back(WithoutTags(row->text->text));
    return rows;
}

bool Shows(Peer& peer, std::string_view words) {
    return std::ranges::any_of(peer.FindAll<Text>(), [&](const Text* text) {
        return text->IsEnabled() && WithoutTags(text->text).find(words) != std::string::npos;
    });
}

bool ShowsRunOf(Peer& peer, char mark, int count) {
    return std::ranges::any_of(peer.FindAll<Text>(), [&](const Text* text) {
        if (!text->IsEnabled()) return false;
        const std::string shown = WithoutTags(text->text);
        for (size_t at = shown.find(mark); at != std::string::npos; at = shown.find(mark, at)) {
            // A run that reaches the end of the text has no character after it, so the end is
            // clamped to the size. In "***--**" the runs of "*" are 3 and 2 long, and a count of 1
            // matches neither.
            const size_t end = std::min(shown.find_first_not_of(mark, at), shown.size());
            if (int(end - at) == count) return true;
            at = end;
        }
        return false;
    });
}

float DistanceToTag(Peer& peer, std::string_view tag) {
    return Length(Flat(peer.Player().Position() - peer.GetWorld().FindByTag(tag)->Position()));
}

float TurnFromTag(Peer& viewer, Peer& whose, std::string_view tag) {
    const SceneObject& body = *viewer.View<TovPlayer>(whose).polarTransform;
    const float facing = EulerAngles(viewer.GetWorld().FindByTag(tag)->Rotation()).y;
    // DeltaAngle takes the shorter way round, so headings of 350 and 10 are 20 degrees apart, not
    // 340.
    return std::abs(DeltaAngle(EulerAngles(body.Rotation()).y, facing));
}

bool IsInLobby(Peer& peer) {
    // Tested one unit above the player's position, clear of the floor where the room's bounds may
    // end.
    return PlanOf(peer.GetWorld()).lobby.room.Contains(peer.Player().Position() + Axis::Up);
}

const TerminalPlan& PlanOf(const World& world) {
    // Any scene but "Level 2" gets the main plan, a test's own scene included.
    return world.SceneName() == "Level 2" ? IslandTerminalPlan() : MainTerminalPlan();
}

} // namespace Roviraz
