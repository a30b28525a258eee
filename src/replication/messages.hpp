#pragma once

#include "replication/codec.hpp"

// The session's own messages. Each is an id byte and its fields; where a comment says so, more follows them.
namespace Roviraz {

/// The game's messages, such as an authenticator's, take their `Id` from here on.
inline constexpr uint8_t FirstGameMessageId = 32;

/// Opens a reliable batch that does not end its sender's frame.
struct ContinuedMessage {
    static constexpr uint8_t Id = 0;
    static constexpr std::tuple<> Fields{};
};

struct PingMessage {
    double sentAt = 0;

    static constexpr uint8_t Id = 1;
    static constexpr std::tuple Fields{&PingMessage::sentAt};
};

struct PongMessage : PingMessage {
    static constexpr uint8_t Id = 2;
};

/// Names the host's scene. The client answers with `ReadyMessage` once it stands in that scene.
struct SceneMessage {
    std::string name;
    bool reload = false;
    uint32_t visit = 0;

    static constexpr uint8_t Id = 3;
    static constexpr std::tuple Fields{&SceneMessage::name, &SceneMessage::reload, &SceneMessage::visit};
};

struct ReadyMessage {
    /// Tells a late answer to an earlier scene from one to this scene.
    uint32_t visit = 0;

    static constexpr uint8_t Id = 4;
    static constexpr std::tuple Fields{&ReadyMessage::visit};
};

struct AddPlayerMessage {
    bool isSpectator = false;

    static constexpr uint8_t Id = 5;
    static constexpr std::tuple Fields{&AddPlayerMessage::isSpectator};
};

/// Brackets the spawns that bring a joiner up to date.
struct CatchUpMessage {
    bool begins = false;

    static constexpr uint8_t Id = 6;
    static constexpr std::tuple Fields{&CatchUpMessage::begins};
};

/// Followed by the whole state of each component.
struct SpawnMessage {
    uint32_t netId = 0;
    /// 0 for an instance of a template.
    uint32_t sceneId = 0;
    uint32_t assetId = 0;
    bool isOwner = false;
    bool isLocalPlayer = false;
    Pose pose;
    Vec3 scale;

    static constexpr uint8_t Id = 7;
    static constexpr std::tuple Fields{&SpawnMessage::netId,   &SpawnMessage::sceneId,       &SpawnMessage::assetId,
                                       &SpawnMessage::isOwner, &SpawnMessage::isLocalPlayer, &SpawnMessage::pose,
                                       &SpawnMessage::scale};
};

struct DespawnMessage {
    uint32_t netId = 0;

    static constexpr uint8_t Id = 8;
    static constexpr std::tuple Fields{&DespawnMessage::netId};
};

struct OwnershipMessage {
    uint32_t netId = 0;
    bool isOwner = false;

    static constexpr uint8_t Id = 9;
    static constexpr std::tuple Fields{&OwnershipMessage::netId, &OwnershipMessage::isOwner};
};

/// Followed by the arguments.
struct CallHeader {
    uint32_t netId = 0;
    uint8_t component = 0;
    uint8_t call = 0;

    static constexpr uint8_t Id = 10;
    static constexpr std::tuple Fields{&CallHeader::netId, &CallHeader::component, &CallHeader::call};
};

/// Followed, for each changed component, by its index, the mask of its changed variables and their values.
struct ChangesHeader {
    uint32_t netId = 0;

    static constexpr uint8_t Id = 11;
    static constexpr std::tuple Fields{&ChangesHeader::netId};
};

/// Followed by any number of `PoseUpdate`s.
struct PosesHeader {
    static constexpr uint8_t Id = 12;
    static constexpr std::tuple<> Fields{};
};

template <class Message>
NetWriter Compose(const Message& message) {
    NetWriter writer;
    writer.Write(Message::Id, message);
    return writer;
}

} // namespace Roviraz
