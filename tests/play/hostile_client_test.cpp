#include <cxxabi.h>
#include <gmock/gmock.h>

#include "content/templates/weapons.hpp"
#include "match/game_manager.hpp"
#include "npc/dog/police_dog.hpp"
#include "player/tov_player.hpp"
#include "replication/network_client.hpp"
#include "support/bot.hpp"
#include "support/play.hpp"
#include "voice/commands/player_voice_control_manager.hpp"
#include "voice/voice_frame.hpp"

namespace Roviraz {
namespace {

/// The template arguments of a command, as the compiler spells them.
std::vector<std::string> ArgumentTypes(const RemoteCall& call) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(call).name(), nullptr, nullptr, nullptr), std::free);
    std::vector<std::string> types(1);
    int depth = 0;
    for (const char letter : std::string_view(name.get())) {
        depth -= letter == '>';
        if (depth == 1 && letter == ',')
            types.emplace_back();
        else if (depth >= 1 && !(letter == ' ' && types.back().empty()))
            types.back() += letter;
        depth += letter == '<';
    }
    std::erase(types, "");
    return types;
}

/// Sends well-formed commands with wild arguments, past the checks of its own client.
class Attacker {
public:
    explicit Attacker(Peer& played) : peer(played) {}

    /// Every call of every object that it can see, once, those that only the host may make too. With `namesItself` its
    /// own player may be an argument.
    void SendEverything(Party& party, bool namesItself) {
        components.clear();
        for (NetComponent* component : peer.GetWorld().FindAll<NetComponent>(Inactive::Include))
            if (component->IsSpawned()) components.emplace_back(component);
        int sent = 0;
        for (const Ref<NetComponent>& component : std::vector(components)) {
            for (size_t index = 0; component && index < component->Calls().size(); ++index) {
                Send(*component, index, namesItself);
                // Within its budget, so that it is heard out.
                if (++sent % 8 == 0) party.StepFrames();
            }
        }
        party.Settle();
    }

private:
    template <class T>
    T OneOf(std::initializer_list<T> values) {
        return values.begin()[random() % values.size()];
    }
    float WildFloat() { return OneOf<float>({0, 1, -1, 0.3f, 55, -1e6f, 1e19f, 3e38f, -3e38f, 1e-40f}); }

    void Send(const NetComponent& component, size_t index, bool namesItself) {
        NetWriter message =
            Compose(CallHeader{component.NetId(), component.ComponentIndex(), static_cast<uint8_t>(index)});
        for (const std::string& type : ArgumentTypes(*component.Calls()[index])) WriteWild(message, type, namesItself);
        peer.Service<NetworkClient>().Send(message);
    }

    /// Mostly of the class that is wanted, since anything else reads as null.
    NetComponent* SomeComponent(const std::string& type, bool namesItself) {
        for (int attempt = 0; attempt < 4000; ++attempt) {
            NetComponent* component = components[random() % components.size()];
            if (!component || (component->IsOwned() && !namesItself)) continue;
            const std::string name = component->ClassName();
            const bool fits = type.ends_with(name + ">") ||
                              (type.ends_with("Interactor>") && name.ends_with("Interactor")) ||
                              (type.ends_with("Interactable>") && name.ends_with("Interactable"));
            if (fits || attempt > 3000) return component;
        }
        return nullptr;
    }

    void WriteWild(NetWriter& message, const std::string& type, bool namesItself) {
        if (type.starts_with("Roviraz::NetRef")) return NetAddress(SomeComponent(type, namesItself)).Write(message);
        if (type == "bool" || type == "unsigned char") return message.Write(OneOf<uint8_t>({0, 1, 255}));
        if (type == "double") return message.Write(OneOf<double>({0, -1e300, 1e300, 5}));
        if (type == "unsigned int") return message.Write(static_cast<uint32_t>(random() % 400));
        if (type == "unsigned long") return message.Write(random());
        if (type == "Roviraz::VoiceFrame") return WildVoiceFrame().Write(message);
        if (type.starts_with("std::vector<std::__cxx11::basic_string"))
            return message.Write(
                OneOf<std::vector<std::string>>({{}, {"wait", "Platz"}, std::vector<std::string>(300, "W")}));
        if (type.starts_with("std::vector<unsigned int"))
            return message.Write(OneOf<std::vector<uint32_t>>({{}, {0, 1, UINT32_MAX}}));
        if (type.find("basic_string") != std::string::npos)
            return message.Write(OneOf<std::string>(
                {"", "Player", "Taser", "Polar/../", "<size=9999%>{}%s", "\xff\xc0", std::string(3000, 'W')}));
        const int floats = type == "float"                 ? 1
                           : type.starts_with("glm::vec<") ? type[9] - '0'
                           : type.starts_with("glm::qua")  ? 4
                                                           : 0;
        for (int i = 0; i < floats; ++i) message.Write(WildFloat());
        if (floats == 0) message.Write(OneOf<int>({0, 1, 2, -1, 7, 4096, INT_MAX, INT_MIN}));
    }

    /// Well-formed on the wire, so that the host hears it out, but of any index, time and length. The longest
    /// sound one is what the harness's datagrams still carry once the host has wrapped it.
    VoiceFrame WildVoiceFrame() {
        voiceBytes.assign(OneOf<size_t>({0, 3, 1100, VoiceFrame::LongestData + 1, 4000}), 0xA5);
        return {.index = OneOf<int32_t>({0, 1, -1, 65535, INT_MAX, INT_MIN}),
                .timestamp = OneOf<double>({0, -1, 1e300, 4294967296.5}),
                .additionalLatency = WildFloat(),
                .data = voiceBytes};
    }

    Peer& peer;
    std::vector<uint8_t> voiceBytes;
    std::mt19937_64 random{SoakSeed()};
    std::vector<Ref<NetComponent>> components;
};

class HostileClient : public testing::TestWithParam<bool> {
protected:
    Party party{{.guests = 2, .seed = SoakSeed()}};
    Peer& hostile = party.Guest(0);
    Attacker attacker{hostile};

    void SetUp() override {
        if (GetParam()) MakeOfficer(party, hostile);
        StartMatch(party, true);
        party.Step(6);
        GiveItem(party, party.Guest(1), TaserTemplate());
    }
};

TEST_P(HostileClient, ChangesNothingOfOthersInTheirNames) {
    party.Host().GetWorld().clocks.scale = 0;
    party.Guest(1).GetWorld().clocks.scale = 0;
    party.Step(1);
    const SyncedState before = SynchronisedState(party.Host());
    const auto posesBefore = CarriedPoses(party.Host());
    const Vec3 victim = party.Guest(1).Player().Position();
    for (int round = 0; round < 3; ++round) attacker.SendEverything(party, false);

    const std::string own = fmt::format("{} Player", hostile.Local<TovPlayer>().NetId());
    std::vector<std::string> changed = Differences(before, SynchronisedState(party.Host()));
    // Anyone may summon a police dog from up to 50 m, so such a dog may answer it.
    for (const PoliceDog* dog : party.Host().FindAll<PoliceDog>()) {
        if (glm::distance(dog->Object().Position(), hostile.Player().Position()) >
            PlayerVoiceControlManager::maxCupcakeRadius)
            continue;
        const std::string dogs = fmt::format("{} ", dog->NetId());
        std::erase_if(changed, [&](const std::string& name) { return name.starts_with(dogs); });
    }
    // Its commands to its own player were heard out, so those to the others' things were too.
    EXPECT_THAT(changed, testing::Contains(testing::StartsWith(own)));
    EXPECT_THAT(changed, testing::Each(testing::StartsWith(own)));
    EXPECT_EQ(party.Guest(1).Player().Position(), victim);
    // Nor did anything move that it does not own, since the host's clock stood still.
    const std::set<uint32_t> owned = OwnedBy(party.Host(), hostile);
    std::vector<std::string> moved = Strays(posesBefore, CarriedPoses(party.Host()), 0.01f, 1);
    std::erase_if(moved, [&](const std::string& name) { return owned.contains(std::stoul(name)); });
    EXPECT_THAT(moved, testing::IsEmpty());
}

TEST_P(HostileClient, CrashesNobodyWhateverItHolds) {
    for (const Template* source : party.Host().GetWorld().catalog.Templates()) {
        if (!party.Host().GetWorld().Prototype(*source).Get<HeldItemInteractable>()) continue;
        PlaceAt(party, party.Guest(1), hostile.Player().Position() + Axis::Forward);
        GiveItem(party, hostile, *source);
        attacker.SendEverything(party, true);
        ASSERT_TRUE(hostile.HasPlayer()) << "a command was not well-formed, holding " << source->name;
    }
    for (Peer* peer : {&party.Host(), &party.Guest(1)})
        for (const NetComponent* component : peer->FindAll<NetComponent>())
            EXPECT_TRUE(IsFinite(component->Object().Position())) << component->Object().name;
}

INSTANTIATE_TEST_SUITE_P(Soak, HostileClient, testing::Bool(),
                         [](const auto& role) { return role.param ? "Officer" : "Smuggler"; });

} // namespace
} // namespace Roviraz
