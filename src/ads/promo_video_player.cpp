/*
 * Decodes a video file with FFmpeg and draws its frames into a texture at the pace of the unscaled
 * clock. Prepare opens the file and puts the first frame in the texture, Play sets the time base,
 * and OnUpdate then decodes the frames that have fallen due. The Decoder owns the FFmpeg objects,
 * and the texture is shared with the target picture.
 */
#include "ads/promo_video_player.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/picture.hpp"

namespace Roviraz {

/// One open file and what decodes its video stream into RGBA.
struct PromoVideoPlayer::Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    int stream = -1;
    double frameSeconds = 1 / 30.0;
    double length = 0;
    // Counted in seconds since Play, like the time that OnUpdate compares it with.
    double nextFrameAt = 0;
    std::shared_ptr<Texture> texture;

    ~Decoder() {
        // Open can fail half way and leave some of these null, which each of these calls accepts.
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }

    bool Open(const std::string& path, std::shared_ptr<Texture> into) {
        if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0) return false;
        if (avformat_find_stream_info(format, nullptr) < 0) return false;
        const AVCodec* found = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &found, 0);
        if (stream < 0 || !found) return false;
        codec = avcodec_alloc_context3(found);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0) return false;
        if (avcodec_open2(codec, found, nullptr) < 0 || codec->width <= 0 || codec->height <= 0) return false;
        const AVStream& video = *format->streams[stream];
        const AVRational rate = video.avg_frame_rate.num > 0 ? video.avg_frame_rate : AVRational{30, 1};
        // The time per frame is the inverse of the rate: 25 frames a second give 0.04 s. A stream
        // that states no rate is taken to run at 30.
        frameSeconds = av_q2d(av_inv_q(rate));
        const double frames = video.nb_frames > 0 ? double(video.nb_frames) : 0;
        // 250 frames of 0.04 s make 10 s. Without a frame count the container's duration is used,
        // which FFmpeg gives in units of 1/AV_TIME_BASE s, and with neither the length is 0.
        length =
            frames > 0 ? frames * frameSeconds : (format->duration > 0 ? format->duration / double(AV_TIME_BASE) : 0);
        texture = into ? std::move(into)
                       : std::make_shared<Texture>("Promotion video", codec->width, codec->height, Texture::Painter{},
                                                   Sampling{.mipmaps = false});
        // Success therefore means that the first frame is already in the texture.
        return DecodeNext();
    }

    /// Decodes one more frame into the texture; false at the end of the file.
    bool DecodeNext() {
        for (;;) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) return Convert();
            // EAGAIN asks for more input. Any other code, the end of the stream included, ends
            // decoding.
            if (received != AVERROR(EAGAIN)) return false;
            if (av_read_frame(format, packet) < 0) {
                // A null packet tells the codec that no input follows, so that it hands out the
                // frames it still holds before it reports the end.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
            // Packets of other streams, such as sound, are not decoded but must be released too.
            av_packet_unref(packet);
        }
    }

    /// Back to the first frame, decoded into the texture.
    bool Rewind() {
        if (av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
        // The codec still holds state from the old position, and once drained it takes no new
        // packets until it is flushed.
        avcodec_flush_buffers(codec);
        return DecodeNext();
    }

    bool Convert() {
        // The scaler is kept from frame to frame and made anew only when a size or the pixel
        // format changes.
        scaler =
            sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format), texture->Width(),
                                 texture->Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        Image& image = texture->Edit();
        uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(image.Pixels().data())};
        // A row is four bytes per pixel, so a texture 640 wide has a stride of 2560.
        const int strides[1] = {texture->Width() * 4};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        return true;
    }
};

// Both are defined here because the unique_ptr needs the complete Decoder, which the header only
// declares.
PromoVideoPlayer::PromoVideoPlayer() = default;
PromoVideoPlayer::~PromoVideoPlayer() = default;

bool PromoVideoPlayer::Prepare(const std::string& path) {
    Stop();
    auto opened = std::make_unique<Decoder>();
    if (!opened->Open(path, renderTexture)) {
        // A failed Prepare also drops the previous video, and Play then does nothing.
        decoder.reset();
        return false;
    }
    decoder = std::move(opened);
    if (target) target->texture = decoder->texture;
    // Raised last, so a listener can already call Play or Length.
    prepared(*this);
    return true;
}

void PromoVideoPlayer::Play() {
    if (!decoder) return;
    playing = true;
    // Only the clock restarts, not the file: after a Stop, playback goes on from the frame it had
    // reached.
    startedAt = GetWorld().clocks.unscaled;
    decoder->nextFrameAt = decoder->frameSeconds;
}

void PromoVideoPlayer::Stop() {
    playing = false;
}

double PromoVideoPlayer::Length() const {
    return decoder ? decoder->length : 0;
}

void PromoVideoPlayer::OnUpdate() {
    if (!playing || !decoder) return;
    const double playedFor = GetWorld().clocks.unscaled - startedAt;
    // A slow frame skips the frames that it missed rather than falling behind.
    while (playing && decoder->nextFrameAt <= playedFor) {
        // At 25 frames a second, an update 0.1 s after Play decodes the frames due at 0.04 and
        // 0.08 and leaves the one at 0.12 for later.
        decoder->nextFrameAt += decoder->frameSeconds;
        if (decoder->DecodeNext()) continue;
        // Rewind decodes the first frame itself, so that frame fills the place of the one that was
        // due.
        if (!isLooping || !decoder->Rewind()) playing = false;
    }
}

} // namespace Roviraz
