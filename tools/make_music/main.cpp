// make_music: writes the demo issue's three modules into a folder.
//   make_music FOLDER [CALM UPBEAT ATMOSPHERIC]
// The file names default to music1.s3m, music2.s3m and music3.s3m.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/make_music/compositions.h"

namespace {

// Composes the three songs one after another, turns each into bytes in memory and saves it under
// the target folder, printing its size or the failure. main checks the arguments and creates the
// folder before it composes a song. The exit code is 2 for wrong usage and 1 for a failed folder
// or file.
bool WriteModule(const std::filesystem::path& path, const S3mSong& song) {
  std::vector<uint8_t> bytes = WriteS3mModule(song);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing flushes the buffer, so a full disk shows up in the test below, as does a failed open.
  out.close();
  if (!out) {
    std::cerr << "make_music: cannot write " << path.string() << "\n";
    return false;
  }
  std::cout << path.string() << ": " << bytes.size() << " bytes\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 5) {
    std::cerr << "usage: make_music FOLDER [CALM UPBEAT ATMOSPHERIC]\n";
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::vector<std::string> names = {"music1.s3m", "music2.s3m", "music3.s3m"};
  if (argc == 5) names = {argv[2], argv[3], argv[4]};
  std::error_code error;
  // For a folder that already exists the call returns false without an error, so the error code is
  // what counts.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "make_music: cannot create " << folder.string() << ": " << error.message() << "\n";
    return 1;
  }
  // The chain stops at the first failure, so later songs are not even composed.
  bool written = WriteModule(folder / names[0], ComposeCalmPiece()) &&
                 WriteModule(folder / names[1], ComposeUpbeatPiece()) &&
                 WriteModule(folder / names[2], ComposeAtmosphericPiece());
  return written ? 0 : 1;
}
