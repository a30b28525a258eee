// The loudspeakers, played by SDL's file driver into a pipe that nobody reads.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <optional>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio_device.hpp"
#include "support/temporary_folder.hpp"

namespace Roviraz {
namespace {

/// Long enough that only a hang runs past it.
constexpr std::chrono::seconds Hung{20};

/// Reads whatever comes down the pipe, opening it again whenever its writer goes, until it is destroyed.
class Drain {
public:
    explicit Drain(std::string pipe) : thread([this, pipe = std::move(pipe)] { Read(pipe); }) {}
    ~Drain() {
        isOver = true;
        thread.join();
    }

    /// Whether the pipe has had no writer for a while since it was opened here.
    bool HasEnded() const { return hasEnded; }

    std::atomic<size_t> bytes = 0;

private:
    void Read(const std::string& pipe) {
        std::vector<char> buffer(65536);
        int end = -1;
        // Reads in a row that found no writer: one waiting to open gets in as soon as this end is open, so a run of
        // them means that it has come and gone.
        int unwritten = 0;
        while (!isOver) {
            if (end < 0) end = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            const ssize_t got = end >= 0 ? read(end, buffer.data(), buffer.size()) : -1;
            if (got > 0) bytes += size_t(got);
            unwritten = got == 0 ? unwritten + 1 : 0;
            if (unwritten >= 60) hasEnded = true;
            if (got <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (end >= 0) close(end);
    }

    std::atomic<bool> isOver = false;
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

/// The device's threads, started from this one, write into a pipe whose reader may go first: that is an error for
/// them to see, not a signal that ends the whole test.
void IgnoreBrokenPipes() {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

/// Calls `Poll` for a while, as the game does each frame.
void Play(AudioDevice& speakers, std::chrono::milliseconds time) {
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        speakers.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

TEST(AudioDevice, LoudspeakersThatTakeNothingNeverHoldTheGameUp) {
    // Whether anyone has the pipe open for reading: without, opening it waits; with, writing to it does once it is
    // full, and so does closing the device.
    for (const bool hasReader : {false, true}) {
        const TemporaryFolder folder;
        const std::string pipe = folder / "loudspeakers";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        const int reader = hasReader ? open(pipe.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
        std::optional<AudioDevice> speakers;
        bool wasSilentWhileOpening = false;
        auto play = std::async(std::launch::async, [&] {
            IgnoreBrokenPipes();
            speakers.emplace();
            Play(*speakers, std::chrono::milliseconds(600));
            wasSilentWhileOpening = speakers->Output() == nullptr;
            speakers.reset();
            // What the driver noted for this thread, which it does not clear up by itself on one that it did not start.
            SDL_TLSCleanup();
        });
        EXPECT_EQ(play.wait_for(Hung), std::future_status::ready)
            << (hasReader ? "a pipe that is never read" : "a pipe with no reader");
        // A pipe never read fills and the device plays on; one with no reader keeps the device opening.
        EXPECT_EQ(wasSilentWhileOpening, !hasReader);

        // Whatever still waits on the pipe can end now, reading it until its writer has gone.
        const Drain drain(pipe);
        play.wait();
        for (int wait = 0; wait < 1000 && !drain.HasEnded(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (reader >= 0) close(reader);
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) unsetenv(name);
    }
}

TEST(AudioDevice, SoundStartsOnceTheLoudspeakersOpen) {
    const TemporaryFolder folder;
    const std::string pipe = folder / "loudspeakers";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
    IgnoreBrokenPipes();
    {
        std::optional<Drain> drain;
        AudioDevice speakers;
        Play(speakers, std::chrono::milliseconds(300));
        EXPECT_EQ(speakers.Output(), nullptr) << "opening, with nobody to listen yet";

        drain.emplace(pipe);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (speakers.Output() == nullptr && std::chrono::steady_clock::now() < end)
            Play(speakers, std::chrono::milliseconds(16));
        EXPECT_NE(speakers.Output(), nullptr);
        Play(speakers, std::chrono::milliseconds(200));
        EXPECT_GT(drain->bytes, 0u);
    }
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) unsetenv(name);
}

} // namespace
} // namespace Roviraz
