#pragma once

#include <optional>

#include "engine/input/input_action.hpp"
#include "helpers/tov_instant.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioReverbFilter;
class AudioSource;
class PlayerModeManager;
class PlayerRagdollManager;
class PushToTalkVcInputFilter;
class TovVc;

/// How a player talks and how everybody hears them. Its owner turns the push-to-talk key and the intercom into the
/// gate's state and shares its talk mode and loudness; every peer then sets how that voice sounds here: half across
/// the terminal among team-mates (and everybody before a match), only nearby to opponents or while the key is held,
/// everywhere over the intercom; officers through the radio, and a smuggler in a duffle muffled.
class PlayerPushToTalk final : public NetComponent {
public:
    static constexpr float TeamChatSpatialBlend = 0.5f;
    static constexpr float GlobalChatSelfEchoVolume = 0.1f;
    static constexpr float IntercomSpatialBlend = 0.25f;
    static constexpr double CurrentDecibelSyncIntervalSeconds = 0.1;

    Ref<PushToTalkVcInputFilter> filter;
    Ref<AudioReverbFilter> reverbFilter;
    Ref<TovVc> tovVc;
    Ref<AudioSource> voiceChatAudioSource;
    /// Set by the intercom on its holder's own peer.
    bool IsGlobalPressed = false;

    /// Talking over the intercom.
    Synced<bool> isGlobalActive{this, false, {}};
    /// Holding the push-to-talk key.
    Synced<bool> isActive{this, false, {}};
    /// Decibels, -80 while silent, gated or muted.
    Synced<float> currentDecibelLevel{this, -80, &PlayerPushToTalk::OnCurrentDecibelLevelChanged};

    Command<bool> CmdSetIsGlobalActive{this, "CmdSetIsGlobalActive", &PlayerPushToTalk::ServerSetIsGlobalActive};
    Command<bool> CmdSetIsActive{this, "CmdSetIsActive", &PlayerPushToTalk::ServerSetIsActive};
    Command<float> CmdSetCurrentDecibelLevel{this, "CmdSetCurrentDecibelLevel",
                                             &PlayerPushToTalk::ServerSetCurrentDecibelLevel};

    /// On every peer: old and new level.
    Event<float, float> OnCurrentDecibelLevelChangedEvent;

    /// What the scoreboard and the HUD show for a level: 0 to 3.
    static int SpeakerIndex(float decibels);
    /// Spoken commands keep quiet while this holds: over the intercom, muted, or during the echo test.
    bool ShouldStopVoiceControl() const;

    void OnPushToTalk(InputValue value);

private:
    void OnCreate() override;
    void OnStartLocalPlayer() override;
    void OnUpdate() override;

    void UpdateOwnVoice();
    void SyncTalkModes(bool isKeyActive);
    void SyncLevel();
    void ShowOwnSpeaker() const;
    void SetOwnSound();
    void SetHowOthersSound();
    void SetSound(bool reverb, bool radio, bool isHiding, float spatialBlend, float volume);
    bool IsTeamMate() const;

    void ServerSetIsGlobalActive(Connection& sender, bool value);
    void ServerSetIsActive(bool value);
    void ServerSetCurrentDecibelLevel(float decibels);
    void OnCurrentDecibelLevelChanged(float before, float now);

    /// How this player's voice is heard here, as it was last set: the filters and the source are written only when it
    /// changes, which is seldom, though it is worked out in every frame.
    struct Sound {
        bool reverb = false;
        bool radio = false;
        bool isHiding = false;
        float spatialBlend = 0;
        float volume = 0;
        bool operator==(const Sound&) const = default;
    };

    Ref<PlayerModeManager> playerModeManager;
    Ref<PlayerRagdollManager> playerRagdollManager;
    std::optional<Sound> sound;
    bool localIsGlobalActive = false;
    bool localIsActive = false;
    float localCurrentDecibelLevel = -80;
    double nextCurrentDecibelSyncTime = 0;
    bool isPressed = false;
    TovInstant lastGlobalPressedInstant;
    TovInstant lastPressedInstant;
};

} // namespace Roviraz
