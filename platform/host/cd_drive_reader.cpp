/*
 * Hands plays from the calling thread to a reader thread, which opens the path itself and puts
 * generation-stamped sectors in the ring for TakeSector. Start and Halt replace play_ under the
 * mutex and raise generation_, which ReadPlay compares between reads, so an outdated play ends by
 * itself. Start comes before TakeSector, since it sets which generation is accepted.
 */
#include "platform/host/cd_drive_reader.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace platform::host {
namespace {

constexpr size_t kRecordBytes = 4 + kCdSectorBytes;  // generation, sector
constexpr int kAheadSectors = 32;                    // 427 ms
constexpr int kSectorsPerRead = 8;
// How long the reader naps while the ring is full.
constexpr auto kFullRingNap = std::chrono::milliseconds(20);

}  // namespace

void CdSectorReader::Start(const std::string& path, int32_t lsn, int32_t count) {
  {
    std::lock_guard lock(mutex_);
    play_ = Play{generation_.load() + 1, path, lsn, count};
    generation_.store(play_.generation);
    takeGeneration_ = play_.generation;
    if (!thread_.joinable()) {
      quit_ = false;
      // Reserve resets the counts, so it runs only while no reader thread exists; otherwise old
      // records stay and TakeSector skips them.
      ring_.Reserve(kRecordBytes * kAheadSectors);
      thread_ = std::thread(&CdSectorReader::Run, this);
    }
  }
  wake_.notify_one();
}

void CdSectorReader::Halt() {
  std::lock_guard lock(mutex_);
  // A play of zero sectors under a new generation ends the running read. No wake is needed: a
  // waiting reader has nothing to stop.
  play_ = Play{generation_.load() + 1, play_.path, 0, 0};
  generation_.store(play_.generation);
}

void CdSectorReader::Quit() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    // ReadPlay does not look at quit_; the raised generation gets it out of its loop so that join
    // returns.
    generation_.fetch_add(1);
  }
  wake_.notify_one();
  thread_.join();
}

CdSectorFeed::Next CdSectorReader::TakeSector(uint8_t* out) {
  for (;;) {
    // Looked at first: the sectors read before a failure are in the ring
    // by then.
    const bool failed = failedGeneration_.load(std::memory_order_acquire) == takeGeneration_;
    // Only whole records are put in, so a Take yields one full record or nothing.
    if (ring_.Take(record_, kRecordBytes) == 0) return failed ? Next::Failed : Next::NotYet;
    uint32_t generation = 0;
    std::memcpy(&generation, record_, 4);
    if (generation != takeGeneration_) continue;  // read for an earlier play
    std::memcpy(out, record_ + 4, kCdSectorBytes);
    return Next::Sector;
  }
}

void CdSectorReader::Run() {
  uint32_t taken = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return quit_ || play_.generation != taken; });
    if (quit_) return;
    const Play play = play_;
    taken = play.generation;
    lock.unlock();
    ReadPlay(play);
    lock.lock();
  }
}

bool CdSectorReader::StillWanted(const Play& play) const {
  return generation_.load(std::memory_order_relaxed) == play.generation;
}

void CdSectorReader::ReadPlay(const Play& play) {
  if (play.count <= 0) return;
  CdSource source;
  std::string why;
  if (!source.Open(play.path, why)) {
    failedGeneration_.store(play.generation, std::memory_order_release);
    return;
  }
  std::vector<uint8_t> sectors(size_t(kSectorsPerRead) * kCdSectorBytes);
  std::vector<uint8_t> record(kRecordBytes);
  std::memcpy(record.data(), &play.generation, 4);
  for (int32_t done = 0; done < play.count && StillWanted(play);) {
    const int room = int(ring_.Room() / kRecordBytes);
    if (room == 0) {
      std::this_thread::sleep_for(kFullRingNap);
      continue;
    }
    // Room can only grow while this thread is the producer, so no Put below is dropped. With room
    // 5 and 96 of 100 sectors done, count is 4.
    const int count = std::min({room, kSectorsPerRead, int(play.count - done)});
    const int read = source.ReadAudio(play.lsn + done, count, sectors.data());
    for (int i = 0; i < read; ++i) {
      std::memcpy(record.data() + 4, &sectors[size_t(i) * kCdSectorBytes], kCdSectorBytes);
      ring_.Put(record.data(), kRecordBytes);
    }
    // The sectors before the bad one are already in the ring, and the release store comes after
    // them, so they still get played.
    if (read < count) {
      failedGeneration_.store(play.generation, std::memory_order_release);
      return;
    }
    done += count;
  }
}

}  // namespace platform::host
