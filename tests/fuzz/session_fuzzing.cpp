#include "fuzz/session_fuzzing.hpp"

#include <filesystem>
#include <fstream>
#include <ranges>
#include <set>

#include "engine/core/random.hpp"
#include "fuzz/fuzz_input.hpp"
#include "npc/npc_manager.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/interactor.hpp"
#include "replication/net_directory.hpp"
#include "replication/network_manager.hpp"
#include "replication/network_server.hpp"
#include "replication/remote_call.hpp"
#include "replication/variable.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// After this many the match has been knocked about enough, and a new one starts.
constexpr int InputsPerMatch = 1500;
/// Enough for their calls to be reachable; more would only slow each frame.
constexpr int FewTravellers = 3;
/// In arguments, this byte and the next stand for a reference to a component, which mutation would seldom hit on.
constexpr uint8_t AnyReference = 0xEE, OwnReference = 0xEF;

/// The inputs that the running match has been given, a file each, numbered in order, in the folder that
/// ROVIRAZ_FUZZ_JOURNAL names, if any. Since inputs share a match, a crash may need the inputs before it to happen
/// again: the fuzzer given all of those files plays them in order, in one match.
class Journal {
public:
    /// As a match begins.
    void Restart() {
        if (folder.empty()) return;
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (IsNumbered(entry.path().filename().string())) std::filesystem::remove(entry.path());
        count = 0;
    }

    /// Before the input is played, so that it is on disk however the input ends.
    void Add(const uint8_t* data, size_t size) {
        if (folder.empty()) return;
        std::ofstream(folder / fmt::format("{:04}", count++), std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    static bool IsNumbered(std::string_view name) {
        return !name.empty() && std::ranges::all_of(name, [](char letter) { return letter >= '0' && letter <= '9'; });
    }

    std::filesystem::path folder = std::getenv("ROVIRAZ_FUZZ_JOURNAL") ? std::getenv("ROVIRAZ_FUZZ_JOURNAL") : "";
    int count = 0;
};

class Session {
public:
    int inputsLeft = InputsPerMatch;

    explicit Session(Victim victim) : isHost(victim == Victim::Host) {
        party.Host().Find<NpcManager>().maxConcurrentNpcs = FewTravellers;
        StartMatch(party, true);
        for (const Template* source : party.Host().GetWorld().catalog.Templates())
            if (party.Host().GetWorld().Prototype(*source).Get<HeldItemInteractable>()) items.push_back(source);
        for (const Template* source : items)
            Network::Spawn(*source, {QuietSpot + Axis::Up + Flat(Random::InsideUnitSphere()) * 4.f});
        party.Step(0.5);
    }

    /// False when the guest could not get back into the session afterwards.
    bool Play(FuzzInput input) {
        while (input.HasMore() && IsGuestIn()) {
            switch (input.Choose(32)) {
            case 0: Deliver(input.Bytes()); break;
            case 1: DeliverMessage(input.Bytes()); break;
            case 2: HandGuest(*items[input.Choose(items.size())]); break;
            case 3:
            case 4: Step(1); break;
            case 5:
            case 6:
            case 7: ChangeVariable(input); break;
            default: MakeCall(input);
            }
        }
        Step(2);
        for (Peer& peer : party.Everyone()) peer.log.clear();
        return IsGuestIn() || Rejoin(false) || Rejoin(true);
    }

private:
    Peer& Target() { return isHost ? party.Host() : party.Guest(); }

    Connection* GuestConnection() {
        const std::vector<Connection*> connections = party.Host().Service<NetworkServer>().Connections();
        return connections.size() > 1 ? connections.back() : nullptr;
    }

    bool IsGuestIn() { return party.Guest().HasPlayer() && GuestConnection() && GuestConnection()->Player(); }

    /// The level is reloaded only when the guest's is too damaged to join from.
    bool Rejoin(bool reloads) {
        Peer& guest = party.Guest();
        guest.Manager().StopClient();
        if (reloads) guest.GetWorld().LoadScene("Level 1");
        party.StepFrames(2);
        guest.Manager().StartClient();
        return party.StepUntil([this] { return IsGuestIn(); }, 0.3);
    }

    void HandGuest(const Template& source) {
        auto* hands = GuestConnection()->PlayerComponent<Interactor>();
        hands->ServerDestroyHeldItem();
        hands->ServerPickupItem(Network::Spawn(source, hands->Object().WorldPose()).Get<HeldItemInteractable>());
        components.clear();
    }

    void Deliver(ByteView batch) {
        const int sender = GuestConnection()->connectionId;
        if (isHost)
            Target().Wire().OnServerDataReceived(sender, batch, Channel::Reliable);
        else
            Target().Wire().OnClientDataReceived(batch, Channel::Reliable);
    }

    void DeliverMessage(ByteView message) {
        NetWriter batch;
        batch.Write(party.network->now);
        batch.WriteCompact(message.size());
        batch.WriteBytes(message);
        Deliver(batch.Bytes());
    }

    /// All of the guest's own player, and then the newest of every other class, so that a rare class is as likely as a
    /// common one.
    void ListComponents() {
        const uint32_t guestId = GuestConnection()->Player()->Get<NetObject>()->NetId();
        const NetDirectory& directory = Target().Service<NetDirectory>();
        components.clear();
        if (const NetObject* own = directory.Find(guestId)) components = own->NetComponents();
        ownCount = components.size();
        std::set<const std::type_info*> classes;
        for (const auto objects = directory.Spawned(); const NetObject* object : objects | std::views::reverse)
            for (NetComponent* component : object->NetComponents())
                if (component && object->NetId() != guestId && classes.insert(&typeid(*component)).second)
                    components.emplace_back(component);
    }

    NetComponent* Choose(FuzzInput& input, bool onlyOwn = false) {
        if (components.empty()) ListComponents();
        NetComponent* chosen =
            ownCount == 0 ? nullptr : components[input.Choose(onlyOwn ? ownCount : components.size())].Get();
        return chosen && chosen->IsSpawned() ? chosen : nullptr;
    }

    void Step(int frames) {
        party.StepFrames(frames);
        components.clear();
    }

    NetWriter Arguments(ByteView script) {
        NetWriter arguments;
        for (FuzzInput input(script.data(), script.size()); input.HasMore();) {
            const auto byte = static_cast<uint8_t>(input.Choose(256));
            if (byte == AnyReference || byte == OwnReference)
                NetAddress(Choose(input, byte == OwnReference)).Write(arguments);
            else
                arguments.WriteFixed(byte);
        }
        return arguments;
    }

    /// A call runs only on exactly the bytes that it needs, so ever longer starts of the arguments are tried.
    void MakeCall(FuzzInput& input) {
        const NetComponent* component = Choose(input);
        if (!component || component->Calls().empty()) return;
        RemoteCall& call = *component->Calls()[input.Choose(component->Calls().size())];
        const NetWriter arguments = Arguments(input.Bytes());
        Connection* sender = isHost ? GuestConnection() : nullptr;
        if ((call.kind == RemoteCall::Kind::ToClients) == isHost) return;
        if (call.kind == RemoteCall::Kind::OwnerCommand && !component->IsOwnedBy(*sender)) return;
        for (size_t length = 0; length <= arguments.Size(); ++length) {
            NetReader reader(arguments.Bytes().first(length), &Target().Service<NetDirectory>());
            call.Receive(reader, sender);
            if (!reader.Failed()) return;
        }
    }

    void ChangeVariable(FuzzInput& input) {
        const NetComponent* component = Choose(input, isHost);
        if (!component || component->Variables().empty()) return;
        Variable& variable = *component->Variables()[input.Choose(component->Variables().size())];
        const NetWriter value = Arguments(input.Bytes());
        NetReader reader(value.Bytes(), &Target().Service<NetDirectory>());
        variable.ReadChange(reader, !isHost || variable.Writer() == WrittenBy::Owner);
    }

    bool isHost;
    Party party{{.frameSeconds = 1 / 30.f, .allowErrors = true}};
    std::vector<const Template*> items;
    std::vector<Ref<NetComponent>> components;
    size_t ownCount = 0;
};

} // namespace

void FuzzSession(Victim victim, const uint8_t* data, size_t size) {
    // Never destroyed: at exit it would outlive the templates that it was built from.
    static auto& session = *new std::optional<Session>;
    static Journal journal;
    if (!session) {
        journal.Restart();
        session.emplace(victim);
    }
    journal.Add(data, size);
    if (!session->Play({data, size}) || --session->inputsLeft == 0) session.reset();
}

} // namespace Roviraz

/// Fontconfig keeps its lists behind offsets, where the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
