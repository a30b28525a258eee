#include "content/levels/attractions.hpp"

#include "content/levels/placing.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/screens/style.hpp"
#include "engine/core/world.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/fake_flight_board.hpp"

namespace Roviraz {
namespace {

/// The screen's face on the post, which the board's text fills.
constexpr Vec2 ScreenSize{3.1f, 1.5f};
constexpr float ScreenHeight = 3.35f, ScreenDepth = 0.257f;
/// Centimetres, for 22 lines of about a hundred characters of the monospaced face.
constexpr float LetterSize = 5.5f;

void AddBoard(World& world, const Pose& face) {
    SceneObject& root = world.Create("Departures board", face.position, face.rotation);
    // A canvas shows its face along its -z.
    WorldCanvas& canvas = AddWorldCanvas(root, {{}, Euler(0, 180, 0)}, ScreenSize);
    Text& board = AddLabel(canvas.Object(), "", LetterSize, Color::Hex(0xF2F5FF)).Stretch({3, 3, 3, 3});
    board.face = FontFace::Mono;
    board.Aligned(Align::Start, Align::Start);
    board.lineSpacing = 1;
    board.Object().Add<FakeFlightBoard>().targetText = board;
}

} // namespace

void AddDepartureBoards(World& world, const TerminalPlan& plan) {
    for (const Pose& post : plan.attractions.flightScreens)
        for (const float yaw : {0.f, 180.f}) {
            const Pose turned = Offset(post, {}, yaw);
            AddBoard(world, Offset(turned, {0, ScreenHeight, ScreenDepth}));
        }
}

void AddAttractions(World& world, const TerminalPlan& plan) {
    AddVendingMachines(world, plan);
    AddCasino(world, plan);
    AddDepartureBoards(world, plan);
}

} // namespace Roviraz
