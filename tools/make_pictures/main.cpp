// make_pictures: paints the demo issue's content pictures and writes them
// into a folder as NNN.lbm (the embedded-file number, three digits).
//   make_pictures FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "picture/lbm_encoder.h"
#include "tools/make_pictures/picture_families.h"

namespace {

bool WritePicture(const std::filesystem::path& folder, const IndexedPicture& picture) {
  std::vector<uint8_t> lbm;
  std::string message;
  char name[16];
  // Number 8 becomes 008.lbm; the largest 16-bit number has five digits and still fits the buffer.
  std::snprintf(name, sizeof name, "%03u.lbm", unsigned{picture.number});
  // Encoding to memory first means that a picture that fails to encode neither creates a file nor
  // empties an existing one.
  if (!EncodePicture(picture.width, picture.height, picture.pixels, picture.palette, lbm,
                     message)) {
    std::cerr << "make_pictures: " << name << ": " << message << "\n";
    return false;
  }
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(lbm.data()), std::streamsize(lbm.size()));
  out.close();
  // A failed open, write or final flush all leave the stream in a failed state, so one test after
  // close covers them.
  if (!out) {
    std::cerr << "make_pictures: cannot write " << (folder / name).string() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_pictures FOLDER\n";
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The error code is tested, not the result, which is also false when the folder already exists.
  if (error) {
    std::cerr << "make_pictures: cannot create " << folder.string() << ": " << error.message()
              << "\n";
    return 1;
  }
  std::vector<IndexedPicture> pictures = MakeDemoPictures();
  // The first failure ends the run with 1; files written before it stay in the folder.
  for (const IndexedPicture& picture : pictures)
    if (!WritePicture(folder, picture)) return 1;
  std::cout << "make_pictures: " << pictures.size() << " pictures in " << folder.string() << "\n";
  return 0;
}
