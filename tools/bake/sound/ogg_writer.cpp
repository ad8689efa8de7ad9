/*
 * Encodes a Sound as Ogg Vorbis in memory. Encode feeds the writer chunks of frames; the samples
 * become blocks, the blocks packets, and the packets pages that gather in `m_file`. The
 * constructor has written the headers before the first Write, and Finish must come last and once,
 * as it moves the file out.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "bake/sound/sound.h"
#include "engine/base/error.h"

namespace velmo::bake {
namespace {

constexpr float kQuality = 0.4f;
constexpr int kChunk = 4096;  // frames

class OggWriter {
 public:
  OggWriter(int channels, int sampleRate) {
    vorbis_info_init(&m_info);
    if (vorbis_encode_init_vbr(&m_info, channels, sampleRate, kQuality) != 0) {
      Fail("Vorbis cannot encode {} channels at {} Hz", channels, sampleRate);
    }
    vorbis_analysis_init(&m_dsp, &m_info);
    vorbis_block_init(&m_dsp, &m_block);
    ogg_stream_init(&m_stream, 1);
    WriteHeaders();
  }

  // The library's structures point to one another, so those of a copy would point into the first
  // writer.
  OggWriter(const OggWriter&) = delete;
  OggWriter& operator=(const OggWriter&) = delete;

  ~OggWriter() {
    ogg_stream_clear(&m_stream);
    vorbis_block_clear(&m_block);
    vorbis_dsp_clear(&m_dsp);
    vorbis_info_clear(&m_info);
  }

  void Write(const float* interleaved, int frames) {
    float** const buffers = vorbis_analysis_buffer(&m_dsp, frames);
    for (int i = 0; i < frames * m_info.channels; ++i) {
      // The channels alternate in the input but have a buffer each in the encoder: in stereo,
      // sample 5 is frame 2 of channel 1.
      buffers[i % m_info.channels][i / m_info.channels] = interleaved[i];
    }
    Analyse(frames);
  }

  std::string Finish() {
    Analyse(0);
    TakePages();
    return std::move(m_file);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&m_dsp, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
    vorbis_comment_clear(&comment);
    TakePages();  // the sound must begin on a page of its own
  }

  // No frames mark the end.
  void Analyse(int frames) {
    vorbis_analysis_wrote(&m_dsp, frames);
    while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
      vorbis_analysis(&m_block, nullptr);
      vorbis_bitrate_addblock(&m_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_dsp, &packet);)
        ogg_stream_packetin(&m_stream, &packet);
    }
  }

  void TakePages() {
    // Flushing forces out pages that are not yet full, so it is kept for the end of the headers
    // and the end of the sound.
    for (ogg_page page; ogg_stream_flush(&m_stream, &page);) {
      m_file.append(page.header, page.header + page.header_len);
      m_file.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info m_info;
  vorbis_dsp_state m_dsp;
  vorbis_block m_block;
  ogg_stream_state m_stream;
  std::string m_file;
};

}  // namespace

std::string Sound::Encode() const {
  OggWriter writer(channels, sampleRate);
  for (int done = 0; done < Frames(); done += kChunk) {
    // The last chunk takes what remains: 10000 frames go as 4096, 4096 and 1808. It is never 0,
    // which would end the stream.
    writer.Write(&samples[done * channels], std::min(kChunk, Frames() - done));
  }
  return writer.Finish();
}

}  // namespace velmo::bake
