#include <gmock/gmock.h>

#include "engine/animation/animator.hpp"
#include "engine/render/outline.hpp"
#include "match/game_manager.hpp"
#include "npc/dog/dog_cage_interactable.hpp"
#include "npc/dog/dog_cage_manager.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_anim.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "npc/dog/police_dog_states.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/play.hpp"
#include "voice/commands/player_voice_control_manager.hpp"

namespace Roviraz {
namespace {

using Anim = PoliceDogAnim::AnimState;

/// A match on the main level with a guest officer and a guest smuggler, 100 ms apart from the host.
class PoliceDogTest : public testing::Test {
protected:
    Party party{{.guests = 2, .delay = 0.05}};
    Peer& officer = party.Guest(0);
    Peer& smuggler = party.Guest(1);

    void SetUp() override {
        MakeOfficer(party, officer);
        StartMatch(party);
    }
    PoliceDog& HostDog() { return Require(party.Host().Find<DogCageManager>().ServerSpawnedDog()); }
    static PoliceDog& Require(PoliceDog* dog) {
        if (!dog) throw std::runtime_error("no dog");
        return *dog;
    }
    PoliceDog* DogOf(Peer& peer) { return peer.Copy(HostDog()); }
};

TEST_F(PoliceDogTest, AFreshDogSitsInItsShutKennel) {
    party.Step(1);
    PoliceDog& dog = HostDog();
    EXPECT_FALSE(dog.ai->IsTamed());
    EXPECT_TRUE(dog.ai->CurrentStateAs<SitzPoliceDogState>());
    for (Peer& peer : party.Everyone()) {
        PoliceDog* copy = peer.Copy(dog);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Object().Get<PoliceDogAnim>()->animationId, int(Anim::Sitting));
        EXPECT_LT(Distance(copy->Object().Position(), PlanOf(peer.GetWorld()).post.dogCage.position), 0.5f);
    }
}

} // namespace
} // namespace Roviraz
