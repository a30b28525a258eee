/*
 * Photographs the interface while a player talks, at the intercoms of both levels and with the
 * push-to-talk key held. TalkingParty gives the guest a humming microphone, and the views then
 * press a key, let time pass and shoot the guest's screen while the key is down.
 */
#include "content/levels/terminal_plan.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"
#include "support/voices.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {
namespace {

/// The guest, whose screen is shot, talks into a microphone of its own.
struct TalkingParty {
    TalkingParty(Studio& studio, const std::string& level) {
        // The voice is set before the party is built, as the party's preparation installs the
        // microphone. Keeping the party in an optional lets it wait for this constructor's body.
        microphone.voice = Hum(0.4f);
        party.emplace(PartyOptions{.scene = level, .prepare = [&](World& world, int index) {
                                       if (index != 1) return;
                                       studio.Attach(world);
                                       microphone.Install(world);
                                   }});
        // A steady hum is the kind of sound that noise suppression tends to remove.
        party->Guest().Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue("Off");
    }

    // Declared before the party so that it is destroyed after it, since the guest's world has it
    // installed.
    FedMicrophones microphone;
    std::optional<Party> party;
};

void ShootIntercom(Studio& studio, const std::string& level, const TerminalPlan& plan) {
    TalkingParty talking(studio, level);
    Party& party = *talking.party;
    Peer& guest = party.Guest();
    MakeOfficer(party, guest);
    StartMatch(party);
    const Vec3 intercom = plan.post.intercom.position;
    PlaceAt(party, guest, Flat(intercom) + Vec3(0.3f, 0, 1.5f));
    LookAt(party, guest, intercom + Axis::Up * 0.2f);
    studio.Shoot(guest.GetWorld(), "free");
    guest.Press(Actions::Interact);
    party.Step(0.75);
    studio.Shoot(guest.GetWorld(), "on-air");
    guest.Release(Actions::Interact);
    party.Settle();
}

const Screenshot intercom("voice-intercom",
                          [](Studio& studio) { ShootIntercom(studio, "Level 1", MainTerminalPlan()); });
const Screenshot islandIntercom("voice-intercom-island",
                                [](Studio& studio) { ShootIntercom(studio, "Level 2", IslandTerminalPlan()); });

const Screenshot talking("voice-talking", [](Studio& studio) {
    TalkingParty talking(studio, "Level 1");
    Party& party = *talking.party;
    Peer& guest = party.Guest();
    party.Step(2);
    PlaceAt(party, party.Host(), guest.Player().Position() + Vec3(1.5f, 0, 3));
    LookAt(party, guest, party.Host().Player().Position() + Axis::Up * 1.5f);
    // The key is not released in this view, so the scoreboard is also shot while it is held.
    guest.Press(Actions::PushToTalk);
    party.Step(1);
    studio.Shoot(guest.GetWorld(), "key-held");
    guest.Tap(Actions::Scoreboard);
    party.Step(0.5);
    studio.Shoot(guest.GetWorld(), "scoreboard");
});

} // namespace
} // namespace Roviraz
