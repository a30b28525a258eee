#pragma once

#include "engine/input/input_action.hpp"

/// Everything that a player can do with keyboard and mouse, and the keys that do it.
namespace Roviraz::Actions {

using enum ActionBinding::Kind;

inline constexpr ActionBinding Move{"Move", {Key::W, Key::S, Key::A, Key::D}, Direction};
/// Degrees to the right and upward.
inline constexpr ActionBinding Look{"Look", {}, MouseMotion, 0.12f};
inline constexpr ActionBinding Sprint{"Sprint", {Key::LeftShift, Key::RightShift}, Held};
/// Also struggles while knocked down.
inline constexpr ActionBinding Jump{"Jump", {Key::Space}};
/// Mashed to break free of a bite or a grab.
inline constexpr ActionBinding Escape{"Escape", {Key::Space}};
inline constexpr ActionBinding GiveUp{"GiveUp", {Key::G}};
inline constexpr ActionBinding Tackle{"Tackle", {Key::C}};

inline constexpr ActionBinding Interact{"Interact", {Key::E}};
/// Swaps an officer's hand and hip items.
inline constexpr ActionBinding SecondaryInteract{"SecondaryInteract", {Key::Q}};
/// Climbs inside a bag.
inline constexpr ActionBinding TertiaryInteract{"TertiaryInteract", {Key::R}};
inline constexpr ActionBinding Attack{"Attack", {Key::MouseLeft}};
inline constexpr ActionBinding Block{"Block", {Key::MouseRight}};
/// Body storage.
inline constexpr ActionBinding Boof{"Boof", {Key::F}};

inline constexpr ActionBinding Beep{"Beep", {Key::B}};
inline constexpr ActionBinding PushToTalk{"PushToTalk", {Key::V}};
inline constexpr ActionBinding Emote{"Emote", {Key::T}};
inline constexpr ActionBinding ThirdPersonToggle{"ThirdPersonToggle", {Key::Z}};
inline constexpr ActionBinding BehindCamToggle{"BehindCamToggle", {Key::X}};

inline constexpr ActionBinding Manual{"Manual", {Key::H}};
inline constexpr ActionBinding StartGame{"StartGame", {Key::Enter}};
inline constexpr ActionBinding Scoreboard{"Scoreboard", {Key::Tab}};
inline constexpr ActionBinding Pause{"Pause", {Key::Escape}};

} // namespace Roviraz::Actions
