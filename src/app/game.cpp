/*
 * Sets up a world from the settings and runs the frame loop around it. RunGame creates the window,
 * renderer and sound devices first, then the world that uses them, and joins them through the
 * world's services. Each pass polls input and sound, steps the world, which draws in its Draw
 * phase, and presents the result.
 */
#include "app/game.hpp"

#include "content/catalog.hpp"
#include "content/game_world.hpp"
#include "content/templates/start_up.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/microphones.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/widgets/localisation.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "net/networking_initializer.hpp"
#include "platform/audio_device.hpp"
#include "platform/microphone_device.hpp"
#include "platform/preferences.hpp"
#include "platform/window.hpp"

#include <iostream>
#include <random>

namespace Roviraz {
namespace {

// Joins two 32-bit draws into one 64-bit seed, the first in the upper half.
uint64_t FreshSeed() {
    std::random_device device;
    return uint64_t(device()) << 32 | device();
}

} // namespace

void SetUpWorld(World& world, const Settings& settings, std::shared_ptr<Wire::Network> network) {
    world.Service<Settings>() = settings;
    // With no data folder the preferences are never opened here.
    if (!settings.dataFolder.empty()) world.Service<Preferences>().Open(settings.dataFolder);
    world.Service<Input>().isTouchScreen = settings.phone;
    PrepareGameWorld(world);
    // Starting a session reloads the active scene, so none may start while that is still the splash.
    world.sceneLoaded.Subscribe([&world, network] {
        // Runs after every scene load, but adds the start-up objects only outside the splash and
        // only while no NetworkingInitializer exists, so later loads don't add a second set.
        if (world.SceneName() != FirstScene && !NetworkingInitializer::Instance()) AddStartUp(world, network);
    });
    world.LoadScene(FirstScene);
}

void RunGame(const Options& options) {
    using Clock = std::chrono::steady_clock;
    Window window({options.width, options.height},
                  options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    Renderer renderer(options.tier);
    AudioDevice speakers;
    MicrophoneDevice microphones;

    // The world goes first, and saves the preferences as it does.
    World world(FreshSeed());
    SetUpWorld(world, options.settings, Wire::UdpNetwork());
    world.Service<Localisation>().deviceLocale = Localisation::LocaleOfEnvironment();
    world.Service<Microphones>().SetDriver(&microphones);
    Input& input = world.Service<Input>();
    RenderScene& scene = world.Service<RenderScene>();
    window.Connect(input);
    scene.output = &renderer;
    world.Phase(FramePhase::Draw).Subscribe([&] {
        if (!window.IsMinimised()) renderer.DrawFrame(world);
    });

    for (Clock::time_point last = Clock::now(); window.Poll(input) && !world.quitRequested;) {
        speakers.Poll();
        world.Service<AudioMixer>().SetOutput(speakers.Output());
        // Must be set before the step, since drawing happens inside it.
        scene.screenSize = window.Size();
        const Clock::time_point now = Clock::now();
        // Swapping the times as they are subtracted makes each step last exactly from one reading
        // to the next, with no time lost between frames.
        world.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        window.Present(scene.frameCap);
        if (options.quitAtMenu && MainMenuSingleton::Instance()) {
            std::cout << "The menu is shown." << std::endl;
            return;
        }
    }
}

} // namespace Roviraz
