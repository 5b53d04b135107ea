// The names of files the reader creates: which code-page names may be
// created in the current directory, and the UTF-8 name each gets on disk.
#include <gtest/gtest.h>

#include <string>

#include "export/disk_file_name.h"
#include "platform/console.h"

namespace {

TEST(SafeFileNameTest, PlainNamesInTheDirectoryAreAccepted) {
  for (const char* name : {"NOTES.TXT", "a", "README", "x.", "a b.c", "K\x82P.LBM", "-x"})
    EXPECT_TRUE(SafeFileName(name)) << name;
}

TEST(DiskFileNameTest, HungarianLettersAreWrittenInUtf8) {
  struct Case {
    std::string name, onDisk;
  } cases[] = {
      {"NOTES.TXT", "NOTES.TXT"},
      {"\x8FRV\x8DZ.TXT", "ÁRVÍZ.TXT"},
      {"t\x81k\x94rf\xA3r\xA2g\x82p.txt", "tükörfúrógép.txt"},
      {"\xA7SZ \x98R_\x93s\x96.DAT", "ŐSZ ŰR_ősű.DAT"},
      {"\x90\x95\x99\x97\x9A\xA0\xA1", "ÉÓÖÚÜáí"},
  };
  for (const Case& c : cases) EXPECT_EQ(DiskFileName(c.name), c.onDisk) << c.onDisk;
}

// Every byte a safe name may hold gets a character of its own, so that two
// names never meet in one file, and none becomes a path separator or a
// control character on the way.
TEST(DiskFileNameTest, EverySafeNameKeepsItsOwnName) {
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const std::string name = std::string("a") + static_cast<char>(byte);
    if (!SafeFileName(name)) continue;
    const std::string onDisk = DiskFileName(name);
    EXPECT_EQ(platform::Utf8ToCp437(onDisk), name) << "byte " << byte;
    for (char c : onDisk) {
      EXPECT_NE(c, '/') << "byte " << byte;
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << "byte " << byte;
    }
  }
}

}  // namespace
