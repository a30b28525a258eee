#pragma once

#include <chrono>
#include <list>

#include "engine/core/world.hpp"
#include "engine/input/input_action.hpp"
#include "replication/net_component.hpp"
#include "replication/transports/memory_transport.hpp"

namespace Roviraz {

class NetworkManager;

/// One player's machine. Asking it for anything makes its world the current one, so static accessors such as
/// `GameManager::Instance()`, and the code that a test calls directly, speak of the peer that was asked last.
class Peer {
public:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    std::vector<LogLine> log;
    /// In real time; for benchmarks, never for tests.
    std::chrono::steady_clock::duration lastFrameTook{};
    /// What its thread spent on it, without the time that it waited or was kept off the CPU.
    std::chrono::nanoseconds lastFrameCpu{};

    explicit Peer(uint64_t seed) : world(seed) {}

    World& GetWorld();
    template <class T>
    T& Service() {
        return GetWorld().Service<T>();
    }
    NetworkManager& Manager();
    MemoryTransport& Wire();
    bool Logged(std::string_view text) const;

    /// The oldest `T` of the scene, which must exist.
    template <class T>
    T& Find() {
        return Require(GetWorld().Find<T>(Inactive::Include), typeid(T));
    }
    template <class T>
    std::vector<T*> FindAll() {
        return GetWorld().FindAll<T>();
    }

    bool HasPlayer();
    SceneObject& Player();
    /// A component of this peer's own player.
    template <class T>
    T& Local() {
        return Require(Player().GetInChildren<T>(Inactive::Include), typeid(T));
    }
    /// This peer's copy of a component of somebody's player: `host.View<PlayerName>(guest)`.
    template <class T>
    T& View(Peer& whose) {
        SceneObject& player = Require(CopyOfPlayer(whose), typeid(SceneObject));
        return Require(player.GetInChildren<T>(Inactive::Include), typeid(T));
    }
    /// This peer's copy of another peer's networked component, or null when it has none.
    template <class T>
    T* Copy(const T& original) {
        return static_cast<T*>(CopyOfComponent(original));
    }

    // These take effect in the next step.
    void Press(const ActionBinding& action) { Action(action).Press(); }
    void Hold(const ActionBinding& action, Vec2 direction) { Action(action).Hold(direction); }
    void Release(const ActionBinding& action) { Action(action).Release(); }
    void Tap(const ActionBinding& action) { Action(action).Tap(); }

private:
    friend class Party;

    template <class T>
    static T& Require(T* found, const std::type_info& wanted) {
        if (!found) ThrowMissing(wanted);
        return *found;
    }
    [[noreturn]] static void ThrowMissing(const std::type_info& wanted);
    SceneObject* CopyOfPlayer(Peer& whose);
    NetComponent* CopyOfComponent(const NetComponent& original);
    InputAction& Action(const ActionBinding& binding);

    World world;
};

struct PartyOptions {
    /// Clients besides the host.
    int guests = 1;
    std::string scene = "Level 1";
    uint64_t seed = 1;
    float frameSeconds = 1 / 60.f;
    /// Seconds one way, seconds of jitter on top, and the share of packets lost.
    double delay = 0;
    double jitter = 0;
    double loss = 0;
    /// Runs on each new world before its scene is loaded, with 0 for the host: for settings, preferences, or a scene or
    /// template of the test's own. Players are made from the template named `playerTemplate`.
    std::function<void(World&, int index)> prepare;
    std::string playerTemplate = "Player";
    /// Each peer signs in to the lobby service, alone on a network of its own, and so plays under a persona name of
    /// its own as players do; otherwise it is known by its network id.
    bool signIn = false;
    /// Unless this is set, an error in any peer's log throws when the step ends.
    bool allowErrors = false;
};

/// A host and its guests in one process, on the real level, stepped together far faster than real time. Once it is
/// made, everybody has a player. Peers are called "Host", "Guest1", "Guest2"... Set ROVIRAZ_TEST_LOG to watch their
/// logs.
class Party {
public:
    /// Its delay, jitter and loss can be changed at any time.
    const std::shared_ptr<MemoryNetwork> network = std::make_shared<MemoryNetwork>();

    explicit Party(PartyOptions partyOptions = {});
    ~Party();

    Peer& Host() { return peers.front(); }
    /// From 0, in the order of joining, among those who are still there.
    Peer& Guest(int index = 0);
    std::list<Peer>& Everyone() { return peers; }

    /// One more guest; it returns once that guest has a player, unless told not to wait.
    Peer& Join(bool waitForPlayer = true);
    /// The guest quits. The host learns of it in the following steps.
    void Leave(Peer& guest);

    void StepFrames(int frames = 1);
    /// One frame of its own length, as a machine that hitches now and then has.
    void StepFrame(float seconds);
    /// One frame of `seconds` for `slow` alone, as a machine that cannot keep up has, while everybody else steps frames
    /// of the usual length through it.
    void StepSlowFrame(Peer& slow, float seconds);
    void Step(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double mostSeconds = 10);
    /// Long enough for a command to reach the host and its effects to reach everybody.
    void Settle();

private:
    Peer& AddPeer();
    static void StepPeer(Peer& peer, float seconds);
    void ThrowOnErrors();

    PartyOptions options;
    std::list<Peer> peers;
    int peersMade = 0;
    std::string firstError;
};

} // namespace Roviraz
