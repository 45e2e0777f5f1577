/*
 * Decodes a song's audio stream with libavformat and libavcodec and mixes each frame down to mono
 * float with libswresample. The samples go to a PeakReducer, so only one frame is held at a time.
 * SongDecoder owns every FFmpeg object through unique_ptr deleters, and Open must succeed before
 * Run or SampleRate. DecodeSongPeaks chains Open, Run and Finish into peaks or a reason, and
 * PeakDecodeJob runs it on its own thread, sharing progress, cancellation and completion through
 * atomics.
 */
#include "waveform/decoder/song_peaks.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <vector>

namespace zv {
namespace {

// These release calls take the pointer's address, so each deleter passes its own copy.
struct FormatCloser {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct ResamplerFreer {
  void operator()(SwrContext* c) const { swr_free(&c); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};

DecodedPeaks Failed(const char* reason) { return {WaveformPeaks(), reason}; }

// Everything one decoding needs, released in reverse order.
class SongDecoder {
 public:
  const char* Open(const std::string& path) {
    // The song is a local file whatever its name looks like: FFmpeg would take a name such as
    // "x:y.mp3" for a protocol, so the file protocol is named and the only one allowed.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* format = nullptr;
    const int opened = avformat_open_input(&format, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return "无法打开歌曲文件";
    // Owned at once, so every later failure still closes the input.
    format_.reset(format);
    if (avformat_find_stream_info(format, nullptr) < 0) return "无法读取歌曲的格式";
    const AVCodec* codec = nullptr;
    stream_ = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream_ < 0 || !codec) return "歌曲中没有可解码的音频";
    codec_.reset(avcodec_alloc_context3(codec));
    if (!codec_ || avcodec_parameters_to_context(codec_.get(), format->streams[stream_]->codecpar) < 0 ||
        avcodec_open2(codec_.get(), codec, nullptr) < 0)
      return "无法打开音频解码器";
    if (codec_->sample_rate <= 0) return "音频的采样率无效";
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* resampler = nullptr;
    // Output is mono float at the decoder's own sample rate, so only the channels and the sample
    // format change.
    if (swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_FLT, codec_->sample_rate, &codec_->ch_layout,
                            codec_->sample_fmt, codec_->sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler) < 0) {
      // Freed here because resampler_ does not own it yet.
      swr_free(&resampler);
      return "无法转换音频的声道";
    }
    resampler_.reset(resampler);
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    if (!packet_ || !frame_) return "内存不足";
    return nullptr;
  }

  int SampleRate() const { return codec_->sample_rate; }

  // The share of the song read so far: from the last packet's time, else from the bytes read.
  double Share() const {
    const AVStream* stream = format_->streams[stream_];
    // Packet time measured from the stream's start, over its duration; e.g. start 0, duration 1000
    // and pts 250 give 0.25.
    if (packet_->pts != AV_NOPTS_VALUE && stream->duration > 0) {
      const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
      return std::clamp(static_cast<double>(packet_->pts - start) / static_cast<double>(stream->duration), 0.0, 1.0);
    }
    // Without timing, the byte position in the file over its size; 0 when the size is unknown.
    const int64_t size = format_->pb ? avio_size(format_->pb) : 0;
    return size > 0 ? std::clamp(static_cast<double>(avio_tell(format_->pb)) / static_cast<double>(size), 0.0, 1.0) : 0.0;
  }

  // Reads and decodes until the file ends, feeding every frame's mono samples to `reducer`;
  // false when `cancelled` stopped it.
  bool Run(PeakReducer& reducer, const std::function<void(double)>& progress, const std::atomic<bool>& cancelled) {
    int packets = 0;
    while (av_read_frame(format_.get(), packet_.get()) >= 0) {
      // Checked once per packet read, so cancelling stops before the next packet is decoded.
      if (cancelled.load()) return false;
      if (packet_->stream_index == stream_ && avcodec_send_packet(codec_.get(), packet_.get()) >= 0) Drain(reducer);
      if (++packets % 64 == 0 && progress) progress(Share());
      av_packet_unref(packet_.get());
    }
    // A null packet puts the decoder into draining mode, so the frames it still holds come out in
    // the last Drain.
    avcodec_send_packet(codec_.get(), nullptr);
    Drain(reducer);
    return true;
  }

 private:
  void Drain(PeakReducer& reducer) {
    while (avcodec_receive_frame(codec_.get(), frame_.get()) >= 0) {
      // An upper bound on the samples the resampler can emit for this frame, including any it
      // still buffers, so mono_ is made large enough.
      const int room = swr_get_out_samples(resampler_.get(), frame_->nb_samples);
      if (room > 0) {
        mono_.resize(static_cast<std::size_t>(room));
        uint8_t* out = reinterpret_cast<uint8_t*>(mono_.data());
        const int converted = swr_convert(resampler_.get(), &out, room, const_cast<const uint8_t**>(frame_->extended_data),
                                          frame_->nb_samples);
        if (converted > 0) reducer.Feed(mono_.data(), static_cast<std::size_t>(converted));
      }
      av_frame_unref(frame_.get());
    }
  }

  std::unique_ptr<AVFormatContext, FormatCloser> format_;
  std::unique_ptr<AVCodecContext, CodecFreer> codec_;
  std::unique_ptr<SwrContext, ResamplerFreer> resampler_;
  std::unique_ptr<AVPacket, PacketFreer> packet_;
  std::unique_ptr<AVFrame, FrameFreer> frame_;
  std::vector<float> mono_;
  int stream_ = -1;
};

}  // namespace

DecodedPeaks DecodeSongPeaks(const std::string& path, const std::function<void(double)>& progress,
                             const std::atomic<bool>& cancelled) {
  av_log_set_level(AV_LOG_QUIET);
  SongDecoder decoder;
  if (const char* failure = decoder.Open(path)) return Failed(failure);
  PeakReducer reducer(decoder.SampleRate());
  if (!decoder.Run(reducer, progress, cancelled)) return Failed(kDecodeCancelled);
  std::vector<Peak> peaks = reducer.Finish();
  if (peaks.empty()) return Failed("歌曲中没有声音数据");
  if (progress) progress(1.0);
  return {WaveformPeaks(std::move(peaks)), ""};
}

PeakDecodeJob::PeakDecodeJob(const std::string& path)
    : thread_([this, path] {
        result_ = DecodeSongPeaks(path, [this](double share) { progress_ = share; }, cancelled_);
        // Set after result_ is written, so a caller that sees Done() can read the result.
        done_ = true;
      }) {}

PeakDecodeJob::~PeakDecodeJob() {
  // Cancelling first means join waits at most for the current packet rather than the whole song.
  cancelled_ = true;
  thread_.join();
}

DecodedPeaks PeakDecodeJob::TakeResult() { return std::move(result_); }

}  // namespace zv
