// DOS-style file services. Every operation answers a DOS error number, 0 on
// success: 2 file not found, 3 path not found, 4 too many open files, 5
// access denied, 100 read error, 101 write error, 150 write-protected,
// 160 device write fault (disk full).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum FileError : int {
  kFileOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kReadError = 100,
  kWriteError = 101,
  kFileNotOpen = 103,
  kWriteProtected = 150,
  kDeviceWriteFault = 160,
};

class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();   // closes

  bool IsOpen() const { return fd_ >= 0; }

  int OpenRead(const std::string& path);
  int Create(const std::string& path);       // replaces an existing file
  int OpenAppend(const std::string& path);   // creates when missing
  // Reads up to count bytes; got tells how many came (fewer at the end).
  int Read(void* buffer, uint32_t count, uint32_t& got);
  // Reads exactly count bytes; fewer is a read error (100).
  int ReadExact(void* buffer, uint32_t count);
  int Write(const void* buffer, uint32_t count);
  int Seek(uint32_t position);
  int Size(uint32_t& size);
  int Close();

 private:
  int fd_ = -1;
};

bool FileExists(const std::string& path);
int RemoveFile(const std::string& path);

// The current directory, ending with the path separator.
int CurrentDirectory(std::string& directory);
int ChangeDirectory(const std::string& directory);

// The path separator of the host ('/').
constexpr char kPathSeparator = '/';

// The IssueFile: --issue FILE, or the program's own file.
std::string IssueFilePath();
// For tests: the IssueFile from now on, as --issue would give it (empty:
// back to the options the run started with).
void SetIssueFilePath(std::string path);

}  // namespace platform
