#include "platform/host/cd_drive_stream.h"

namespace platform::host {
namespace {

// Inverse of the mixer's conversion, so that 16-bit output gives every
// sample back unchanged.
constexpr float kSampleScale = 1.0f / 32767.0f;

float SampleAt(const uint8_t* bytes) {
  return float(int16_t(uint16_t(bytes[0] | bytes[1] << 8))) * kSampleScale;
}

}  // namespace

CdSectorFeed::Next CdDirectFeed::TakeSector(uint8_t* out) {
  if (source_->ReadAudio(next_, 1, out) != 1) return Next::Failed;
  ++next_;
  return Next::Sector;
}

void CdAudioStream::Start(CdSectorFeed* feed, int64_t sectors) {
  feed_ = feed;
  sectorsLeft_ = sectors;
  frameInSector_ = kCdFramesPerSector;
  ended_ = sectors <= 0;
  heldCount_ = 0;
  phase_ = 0;
  finished_.store(ended_, std::memory_order_release);
  failed_.store(false, std::memory_order_release);
}

int CdAudioStream::Render(float* out, int frames, int rate, void* context) {
  return static_cast<CdAudioStream*>(context)->RenderFrames(out, frames, rate);
}

// Takes the play's next frame behind the held ones; false when there is
// none yet, or none left.
bool CdAudioStream::FetchFrame() {
  if (ended_ || failed_.load(std::memory_order_relaxed)) return false;
  if (frameInSector_ == kCdFramesPerSector) {
    if (sectorsLeft_ == 0) {
      ended_ = true;
      return false;
    }
    switch (feed_->TakeSector(sector_)) {
      case CdSectorFeed::Next::Sector: break;
      case CdSectorFeed::Next::NotYet: return false;
      case CdSectorFeed::Next::Failed: failed_.store(true, std::memory_order_release); return false;
    }
    --sectorsLeft_;
    frameInSector_ = 0;
  }
  const uint8_t* frame = sector_ + 4 * frameInSector_++;
  held_[heldCount_][0] = SampleAt(frame);
  held_[heldCount_][1] = SampleAt(frame + 2);
  ++heldCount_;
  return true;
}

void CdAudioStream::DropFrame() {
  held_[0][0] = held_[1][0];
  held_[0][1] = held_[1][1];
  --heldCount_;
}

int CdAudioStream::RenderFrames(float* out, int frames, int rate) {
  if (rate != rate_) {
    rate_ = rate;
    phase_ = 0;
  }
  int written = 0;
  while (written < frames) {
    // The frames the output has moved past.
    while (phase_ >= rate_ && (heldCount_ > 0 || FetchFrame())) {
      DropFrame();
      phase_ -= rate_;
    }
    if (phase_ >= rate_) break;
    while (heldCount_ < 2 && FetchFrame()) {
    }
    // Between two frames the second must be there, unless the play ends.
    if (heldCount_ == 0 || (heldCount_ == 1 && phase_ > 0 && !ended_)) break;
    const float along = heldCount_ == 2 ? float(double(phase_) / rate_) : 0.0f;
    for (int channel = 0; channel < 2; ++channel)
      out[2 * written + channel] =
          held_[0][channel] + (held_[1][channel] - held_[0][channel]) * along;
    ++written;
    phase_ += kCdRate;
  }
  if (ended_ && heldCount_ == 0) finished_.store(true, std::memory_order_release);
  return written;
}

}  // namespace platform::host
