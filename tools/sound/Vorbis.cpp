// Encodes samples as an Ogg Vorbis file.
#include "tools/sound/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace sound {
namespace {

constexpr float kQuality = 0.4f;
constexpr int kSerialNumber = 1;  // usually random, which would make every build differ
constexpr size_t kChunk = 4096;

// Ties libvorbis, which turns frames into packets, to libogg, which packs them into pages
// collected in bytes_. Call write() any number of times, then finish() once.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, kRate, kQuality) != 0) {
      throw std::runtime_error("cannot start the Vorbis encoder");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, kSerialNumber);
    writeHeaders();
  }

  // state_ points to info_ and block_ to state_, and the destructor frees their memory, so a copy
  // would free it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    // Reverse order of setup: info_ goes last because the state built on it is cleared first.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  // Writing no frames ends the stream.
  void write(std::span<const Frame> frames) {
    float** channels = vorbis_analysis_buffer(&state_, frames.size());
    std::ranges::transform(frames, channels[0], &Frame::left);
    std::ranges::transform(frames, channels[1], &Frame::right);
    vorbis_analysis_wrote(&state_, frames.size());
    // Frames short of a full block stay buffered in state_, so one call may yield no packet or
    // several.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
    }
  }

  std::string finish() {
    write({});
    flushPages();
    return bytes_;
  }

 private:
  void writeHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // Vorbis requires audio to begin on a fresh page, so the headers are forced out here.
    flushPages();
  }

  void flushPages() {
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string encodeVorbis(const Audio& audio) {
  Encoder encoder;
  // 10000 frames go in as 4096, 4096 and 1808. No chunk is ever empty, which would end the stream
  // early; empty audio goes straight to finish().
  for (size_t start = 0; start < audio.size(); start += kChunk) {
    encoder.write(std::span(audio).subspan(start, std::min(kChunk, audio.size() - start)));
  }
  return encoder.finish();
}

}  // namespace sound
