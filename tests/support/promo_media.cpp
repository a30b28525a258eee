/*
 * Makes small images and a short video in code and returns each as the bytes of a file. The images
 * are filled as RGBA pixels and encoded straight into a string. The video has to pass through a
 * temporary file, which is read back and removed: frames go to the encoder, its packets go to the
 * muxer, and the encoder is flushed before the trailer is written.
 */
#include "support/promo_media.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}
#include <stb_image_write.h>

namespace Roviraz {

std::string SolidPng(int width, int height, unsigned color) {
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // The colour is read as 0xRRGGBB, so 0x336699 gives the bytes 33, 66, 99 and then full
        // opacity.
        pixels[i] = (color >> 16) & 0xFF;
        pixels[i + 1] = (color >> 8) & 0xFF;
        pixels[i + 2] = color & 0xFF;
        pixels[i + 3] = 0xFF;
    }
    std::string bytes;
    // The writer hands its output to the callback, which appends, so the string grows however many
    // pieces come.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
        &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

std::string PosterPng(int width, int height, unsigned color, unsigned stripes) {
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = x - width / 2.f, dy = y - height / 2.f;
            // The radius is a third of the height: at a height of 300, pixels less than 100 from
            // the centre are in the disc.
            const bool disc = dx * dx + dy * dy < height * height / 9.f;
            // The disc wins over the stripes. Outside it, x + y from 0 to 23 takes the first
            // colour, 24 to 47 the second, and so on, which makes the bands diagonal.
            const unsigned tint = disc ? 0xFAF7F0 : ((x + y) / 24) % 2 ? stripes : color;
            unsigned char* pixel = &pixels[(size_t(y) * width + x) * 4];
            pixel[0] = (tint >> 16) & 0xFF;
            pixel[1] = (tint >> 8) & 0xFF;
            pixel[2] = tint & 0xFF;
            pixel[3] = 0xFF;
        }
    }
    std::string bytes;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
        &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

std::string FadingVideo(int frames) {
    // The process id in the name keeps test programs that run at the same time out of each other's
    // file.
    const std::string path = std::filesystem::temp_directory_path() / fmt::format("roviraz-video-{}.mp4", ::getpid());
    AVFormatContext* format = nullptr;
    avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str());
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->width = 64;
    encoder->height = 48;
    encoder->time_base = {1, 10};
    encoder->framerate = {10, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->gop_size = 5;
    // MP4 keeps the codec's setup in the file's header rather than in the stream, and the encoder
    // has to know this before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    avcodec_open2(encoder, codec, nullptr);
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;
    avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (avformat_write_header(format, nullptr) < 0) throw std::runtime_error("cannot start the test video");

    AVFrame* frame = av_frame_alloc();
    frame->format = encoder->pix_fmt;
    frame->width = encoder->width;
    frame->height = encoder->height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    const auto drain = [&] {
        while (avcodec_receive_packet(encoder, packet) == 0) {
            // Writing the header may change the stream's time base. If it became 1/10240, a packet
            // at tick 1 of 1/10 would have to be stamped 1024.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    for (int index = 0; index < frames; ++index) {
        // The encoder may still hold a reference to the last frame's buffer, which must not be
        // overwritten under it.
        av_frame_make_writable(frame);
        // Plane 0 is brightness at full height; the two colour planes have half the rows. Over 10
        // frames brightness climbs from 90 to 198, and the colour planes go from 60 to 114 and
        // from 200 to 164.
        for (int plane = 0; plane < 3; ++plane) {
            const int height = plane == 0 ? frame->height : frame->height / 2;
            for (int row = 0; row < height; ++row)
                std::fill_n(frame->data[plane] + row * frame->linesize[plane], frame->linesize[plane],
                            static_cast<uint8_t>(plane == 0   ? 90 + index * 120 / frames
                                                 : plane == 1 ? 60 + index * 60 / frames
                                                              : 200 - index * 40 / frames));
        }
        frame->pts = index;
        avcodec_send_frame(encoder, frame);
        drain();
    }
    // A null frame tells the encoder that no more will come, so that the packets it still holds
    // can be drained.
    avcodec_send_frame(encoder, nullptr);
    drain();
    av_write_trailer(format);
    // The file must be closed before it is read back below, or buffered bytes could be missing.
    avio_closep(&format->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    avformat_free_context(format);

    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::filesystem::remove(path);
    return bytes.str();
}

} // namespace Roviraz
