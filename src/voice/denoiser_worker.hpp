#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace Roviraz {

class CaptureBuffer;
class EncoderInbox;

/// Takes noise out of a stream of microphone samples on a thread of its own, as fast as they are handed over or, while
/// it follows a recording, as they are recorded, so that the game's frame finds a frame's samples already done once its
/// last block is in. Samples are numbered from the stream's start on, as in the recording; the suppressor works on
/// blocks of 480 from there. Nothing is allocated once it runs; the lock is held to hand samples and positions over,
/// never while a block is worked on.
///
/// Digital silence teaches the suppressor nothing: through a pause of it, or while nothing is fed, its state stays what
/// the last sound left, the close of a word, and that let the next word's first sounds through several decibels fainter
/// than a new suppressor does (a soft F gone, "fuss" was heard as "platz"). So it forgets what it heard once a pause of
/// digital silence is `SilenceWatch::PauseBlocks` long, and where a stream starts in digital silence or after one that
/// ended in it: each word after such a pause is cleaned as though said alone. A pause in a room's noise keeps what it
/// learnt of the room, which a new suppressor would let through until it had heard speech.
class DenoiserWorker {
public:
    /// Samples held on the way in and on the way out: more than any frame's backlog that is waited for.
    static constexpr size_t Capacity = 16384;

    DenoiserWorker();
    DenoiserWorker(const DenoiserWorker&) = delete;
    /// Waits for the block in hand, and forgets the rest.
    ~DenoiserWorker();

    /// False once the worker has found that it has no suppressor: nothing is then taken out.
    bool IsReady() const;
    /// The stream goes on from `position`, with nothing done and nothing waiting, and no recording followed; a block in
    /// hand is waited for.
    void Restart(uint64_t position);
    /// Where the next sample fed goes.
    uint64_t FedUntil() const;
    /// Whether `position` begins a block of the stream and has not been overtaken by what was fed.
    bool Continues(uint64_t position) const;
    /// Appends what there is room for of `samples`, which begin at `position` of the stream, beyond what it has been
    /// fed already, to be multiplied by `gain` as the microphone's volume; says how many of them it now holds. None
    /// where they begin beyond what it has been fed.
    size_t Feed(uint64_t position, std::span<const float> samples, float gain);
    /// From now on also feeds itself with what `clip` records beyond what it has been fed, up to `until` at most, at
    /// `gain`; the stream's positions are the recording's. Null stops it.
    void Follow(std::shared_ptr<const CaptureBuffer> clip, uint64_t until, float gain);
    /// Copies out the samples from `position` on without their noise, if they are all done and still held.
    bool TryTake(uint64_t position, std::span<float> out);
    /// Waits until every sample fed before `end` is done, unless the worker has no suppressor.
    void WaitFor(uint64_t end);
    /// From now on offers `inbox` each frame of `samplesPerFrame` from the stream's start as its last block is done,
    /// to be encoded ahead of its hand-over. Null stops it.
    void OfferFrames(std::shared_ptr<EncoderInbox> inbox, size_t samplesPerFrame);

private:
    /// On the worker's thread: how long the digital silence has lasted, to say when the suppressor forgets.
    class SilenceWatch {
    public:
        /// Longer than the pause that ends an utterance for the listeners (250 ms), so that no utterance is cleaned by
        /// two states.
        static constexpr size_t PauseBlocks = 30;

        /// Whether the state is to be forgotten before `block`, the next of the stream as recorded.
        bool ForgetsBefore(std::span<const float> block, bool restarted);

    private:
        size_t silentBlocks = 0;
    };

    void Run();
    /// Under the lock: what the recording followed has of the stream's next samples.
    void TakeRecorded();
    /// Under the lock: offers the frame that ends at `done`, if a frame ends there.
    void OfferDoneFrame();

    mutable std::mutex lock;
    std::condition_variable fedMore;
    std::condition_variable doneMore;
    /// Positions of the stream, under the lock: it began at `start`, the worker has done everything before `done`,
    /// and the game has fed everything before `fed`.
    uint64_t start = 0;
    uint64_t done = 0;
    uint64_t fed = 0;
    /// Under the lock: the gain for the blocks still to be done, whether a block is in hand, and the worker's fate.
    float gain = 1;
    bool isBusy = false;
    /// Under the lock: the stream has been started again since the last block was taken.
    bool startsAfresh = false;
    bool isStopping = false;
    bool isBroken = false;
    /// Under the lock: the recording followed, and how far it may be taken.
    std::shared_ptr<const CaptureBuffer> source;
    uint64_t sourceUntil = 0;
    /// Under the lock: where each frame is offered as it is done, and the frame's samples on their way.
    std::shared_ptr<EncoderInbox> offerInbox;
    std::vector<float> offered;
    /// Each indexed by position modulo `Capacity`: the game writes only what the worker is not reading, and the other
    /// way round.
    std::vector<float> in;
    std::vector<float> out;
    SilenceWatch silence;
    std::thread thread;
};

} // namespace Roviraz
