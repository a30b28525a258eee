// The sound card's microphone, fed by SDL's file driver from a pipe that never delivers a sample.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/capture_buffer.hpp"
#include "platform/microphone_device.hpp"
#include "support/temporary_folder.hpp"

namespace Roviraz {
namespace {

/// Long enough that only a hang runs past it.
constexpr std::chrono::seconds Hung{20};

/// Writes a little into the pipe again and again, whenever someone reads it, until it is destroyed.
class Feeder {
public:
    explicit Feeder(std::string pipe) : thread([this, pipe = std::move(pipe)] { Feed(pipe); }) {}
    ~Feeder() {
        isOver = true;
        thread.join();
    }

private:
    void Feed(const std::string& pipe) {
        // The reader may close between our open and our write: that is an error to ignore here, not a signal that
        // ends the whole test.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
        const std::vector<char> silence(4096);
        while (!isOver) {
            if (const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); end >= 0) {
                std::ignore = write(end, silence.data(), silence.size());
                close(end);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::atomic<bool> isOver = false;
    std::thread thread;
};

TEST(MicrophoneDevice, AMicrophoneThatDeliversNothingNeverHoldsTheGameUp) {
    // Whether anyone has the pipe open for writing: without, opening it waits; with, reading from it does.
    for (const bool hasWriter : {true, false}) {
        const TemporaryFolder folder;
        const std::string pipe = folder / "microphone";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        const int writer = hasWriter ? open(pipe.c_str(), O_RDWR) : -1;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILEIN", pipe.c_str(), 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "loudspeakers").c_str(), 1);
        std::optional<MicrophoneDevice> microphones(std::in_place);
        ASSERT_FALSE(microphones->Devices().empty());
        const std::string device = microphones->Devices().front();
        auto play = std::async(std::launch::async, [&] {
            for (int round = 0; round < 3; ++round) {
                EXPECT_TRUE(microphones->Open(device, std::make_shared<CaptureBuffer>(48000)));
                EXPECT_TRUE(microphones->IsOpen()) << "on its way, and not failed";
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                microphones->Close();
            }
        });
        EXPECT_EQ(play.wait_for(Hung), std::future_status::ready)
            << (hasWriter ? "a pipe that is never written" : "a pipe with no writer");

        // Whatever still waits on the pipe can end now.
        if (writer >= 0) close(writer);
        const Feeder feeder(pipe);
        play.wait();
        microphones.reset();
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"}) unsetenv(name);
    }
}

} // namespace
} // namespace Roviraz
