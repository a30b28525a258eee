#include <benchmark/benchmark.h>

#include <cstdlib>
#include <numeric>

#include "content/templates/dynamite.hpp"
#include "content/templates/gadgets.hpp"
#include "engine/core/library_time.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "gadgets/remote_explosive_interactable.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "npc/dog/alert_police_dog_state.hpp"
#include "npc/dog/dog_cage_interactable.hpp"
#include "npc/dog/dog_cage_manager.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "npc/dog/such_police_dog_state.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/bot.hpp"
#include "support/play.hpp"
#include "support/sent_voice.hpp"
#include "support/voices.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"
#include "ui/slider_setting.hpp"
#include "voice/commands/player_voice_control_manager.hpp"

namespace Roviraz {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double SecondsToFillTheHall = 100;

/// Steps the party once for each iteration, and reports what the host's frames took.
void TimeHostFrames(benchmark::State& state, Party& party, const std::function<void()>& beforeFrame) {
    auto& library = party.Host().Service<LibraryTime>();
    library = {};
    std::vector<double> frames;
    Milliseconds cpu{};
    for (auto _ : state) {
        beforeFrame();
        party.StepFrames();
        cpu += party.Host().lastFrameCpu;
        frames.push_back(Milliseconds(party.Host().lastFrameTook).count());
        state.SetIterationTime(frames.back() / 1000);
    }
    std::ranges::sort(frames);
    const auto count = static_cast<double>(frames.size());
    state.counters["p50_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["mean_ms"] = std::reduce(frames.begin(), frames.end()) / count;
    state.counters["host_cpu_ms"] = cpu.count() / count;
    state.counters["library_ms"] = Milliseconds(library.total).count() / count;
}

/// Keeps the kennel's dog out searching the crowd's bags for the first officer, as soon as it is done with the last.
class WorkingDog {
public:
    explicit WorkingDog(Peer& host) : host(host) {}

    /// The bags that it has gone to.
    int BagsSniffed() const { return bagsSniffed; }

    void Work() {
        auto* kennel = host.GetWorld().Find<DogCageManager>();
        PoliceDog* dog = kennel ? kennel->ServerSpawnedDog() : nullptr;
        if (!dog) return;
        kennel->dogCageInteractable->isOpen = true;
        if (!dog->ai->IsTamed()) dog->interactable->handler = FirstOfficer();
        auto* handler = dog->interactable->handler.Get();
        const bool busy =
            dog->ai->CurrentStateAs<SuchPoliceDogState>() || dog->ai->CurrentStateAs<AlertPoliceDogState>();
        if (auto* search = dog->ai->CurrentStateAs<SuchPoliceDogState>();
            search && search->CurrentSearchItem() != lastBag)
            bagsSniffed += (lastBag = search->CurrentSearchItem()) != nullptr;
        if (handler && !busy && (++sinceLastWord % 120) == 0)
            dog->ServerOnVoiceCommand(*handler->Object().Get<PlayerVoiceControlManager>(), VoskCommandType::Such, 0);
    }

private:
    PlayerInteractor* FirstOfficer() const {
        for (PlayerInteractor* hands : host.FindAll<PlayerInteractor>())
            if (hands->IsOfficer()) return hands;
        return nullptr;
    }

    Peer& host;
    int sinceLastWord = 0;
    const void* lastBag = nullptr;
    int bagsSniffed = 0;
};

/// Whether the players have microphones, and what they say into them.
enum class Voices { None, Silent, Talking };

/// Every peer's microphone. A silent player still sends an empty frame every 20 ms; a talking one is heard by all.
///
/// Each guest stands for a player on a machine of their own, whose microphone, suppressor, recognisers and encoder
/// would work there, not beside the host's frame. Their chains run as the party gets ready, and the frames that they
/// send are kept as the host reads them; through the timed frames each guest's own voice sends them again at its
/// microphone's pace, its gate measuring what it would have heard, and none of those threads has anything to do. With
/// ROVIRAZ_LIVE_GUEST_VOICES set, every guest's chain goes on working in this process instead, as on a single machine.
class Microphones {
public:
    explicit Microphones(Voices voices) : voices(voices), isReplayed(!std::getenv("ROVIRAZ_LIVE_GUEST_VOICES")) {}

    void Install(World& world, int index) {
        if (voices == Voices::None) return;
        FedMicrophones& microphone = microphones.emplace_back();
        // As a sound card's capture thread records it, not the game's frame.
        microphone.isOnItsOwnThread = true;
        microphone.Install(world);
        if (voices == Voices::Talking) microphone.voice = Hum(0.3f, 180 + 7.f * float(index));
    }
    /// Voice activation, so that the bots' keys change nothing.
    void Open(Peer& peer) const {
        if (voices != Voices::Talking) return;
        SettingsUi& settings = peer.Find<SettingsUi>();
        settings.voiceChatModeSetting->SetValue("Voice Activation");
        settings.voiceChatInputSensitivitySetting->SetValue(-40);
    }

    /// From now on, what each guest says is kept.
    void KeepGuestsVoices(Party& party) {
        if (voices == Voices::None || !isReplayed) return;
        // The host's is the first.
        int guest = 0;
        for (auto microphone = std::next(microphones.begin()); microphone != microphones.end(); ++microphone)
            sent.emplace_back(party.Host(), party.Guest(guest++), *microphone);
    }
    /// From the frame after the next, what each guest said is said again.
    void ReplayGuestsVoices() {
        for (SentVoice& voice : sent) voice.Replay();
    }

private:
    Voices voices;
    bool isReplayed;
    std::list<FedMicrophones> microphones;
    std::list<SentVoice> sent;
};

/// The host's frame at 60 Hz in mid-match, with that many bots, the whole crowd and the dog at work.
void HostFrameWith(benchmark::State& state, Voices voices) {
    Microphones microphones(voices);
    Party party(
        {.guests = 0, .delay = 0.02, .prepare = [&](World& world, int index) { microphones.Install(world, index); }});
    microphones.Open(party.Host());
    StartMatch(party, true);
    party.Step(SecondsToFillTheHall);
    std::list<Bot> bots{{party.Host(), 0}};
    while (std::ssize(bots) < state.range(0)) {
        bots.emplace_back(party.Join(), bots.size());
        microphones.Open(party.Guest(int(bots.size()) - 2));
    }
    WorkingDog dog(party.Host());
    const auto think = [&] {
        std::ranges::for_each(bots, &Bot::Think);
        dog.Work();
    };
    microphones.KeepGuestsVoices(party);
    party.Step(1.5);
    // Eight seconds of thinking, the last frame of which is the guests' own chains' last.
    std::ignore = party.StepUntil([&] { return think(), false; }, 8 - 1 / 60.);
    microphones.ReplayGuestsVoices();
    party.StepFrames();
    think();

    MemoryTransport& wire = party.Guest().Wire();
    wire.bytesSent = wire.bytesReceived = 0;
    TimeHostFrames(state, party, think);
    const double kiloSeconds = 1000 * static_cast<double>(state.iterations()) / 60;
    state.counters["down_kBps"] = static_cast<double>(wire.bytesReceived) / kiloSeconds;
    state.counters["up_kBps"] = static_cast<double>(wire.bytesSent) / kiloSeconds;
    state.counters["travellers"] = static_cast<double>(party.Host().FindAll<NpcRagdollManager>().size());
    state.counters["dog_bags"] = dog.BagsSniffed();
}
void HostFrame(benchmark::State& state) {
    HostFrameWith(state, Voices::None);
}
BENCHMARK(HostFrame)->Arg(16)->Arg(64)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same with every player's voice on the way: "HostFrame/silent/16" and "HostFrame/talking/16".
[[maybe_unused]] const bool withVoices = [] {
    for (const auto& [name, voices] :
         {std::pair("HostFrame/silent", Voices::Silent), std::pair("HostFrame/talking", Voices::Talking)})
        benchmark::RegisterBenchmark(name, HostFrameWith, voices)
            ->Arg(16)
            ->Iterations(1200)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

/// A chain of dynamite laid through the thick of the crowd, until it has downed thirty, with an explosive vest beside
/// every other stick for its blasts to set off on their way.
void Blast(benchmark::State& state) {
    constexpr int Victims = 30;
    Party party({.guests = 1});
    StartMatch(party, true);
    party.Step(SecondsToFillTheHall);

    const auto crowd = party.Host().FindAll<NpcRagdollManager>();
    const auto countDown = [&] {
        return NpcRagdollManager::Instances().CountIf(std::mem_fn(&NpcRagdollManager::IsRagdolled));
    };
    std::vector<Vec3> chain;
    const auto isReached = [&](const NpcRagdollManager* traveller) {
        return std::ranges::any_of(chain,
                                   [&](Vec3 stick) { return Distance(stick, traveller->Object().Position()) < 10; });
    };
    for (float z = -48; z < 0 && std::ranges::count_if(crowd, isReached) < Victims + 3; z += 4)
        chain.emplace_back(0, 0.2f, z);
    for (const Vec3& place : chain) Network::Spawn(DynamiteTemplate(), {place});
    std::vector<Ref<RemoteExplosiveInteractable>> vests;
    for (size_t i = 0; i < chain.size(); i += 2)
        vests.emplace_back(
            Network::Spawn(BomberVestTemplate(), {chain[i] + Vec3(1.5f, 0, 0)}).Get<RemoteExplosiveInteractable>());
    party.StepFrames();
    for (DynamiteInteractable* stick : party.Host().FindAll<DynamiteInteractable>())
        if (const float along = stick->Object().Position().z - chain.front().z;
            std::abs(stick->Object().Position().x) < 1)
            stick->ServerDoChainReact(along / 16);

    int mostDown = 0;
    TimeHostFrames(state, party, [&] { mostDown = std::max(mostDown, countDown()); });
    state.counters["downed"] = mostDown;
    state.counters["vests_blown"] = static_cast<double>(
        std::ranges::count_if(vests, [](const auto& vest) { return !vest || vest->serverHasExploded; }));
    state.counters["vests"] = static_cast<double>(vests.size());
}
BENCHMARK(Blast)->Iterations(480)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Roviraz
