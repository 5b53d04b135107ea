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
  // Cuts the file to length bytes.
  int Truncate(uint32_t length);
  // The bytes written so far reach the disk.
  int Sync();
  int Close();

 private:
  int fd_ = -1;
};

// A file that takes the place of `path` only once it is complete: the
// bytes go to a temporary file in the same directory, which Commit renames
// over path. Until then path keeps what it held; a ReplacingFile destroyed
// or abandoned before Commit removes its temporary file. A replaced file
// keeps its permissions; a new one gets those the umask allows.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();  // abandons

  int Create(const std::string& path);
  int Write(const void* buffer, uint32_t count);
  // Flushes, closes and renames the temporary file over path.
  int Commit();
  // Removes the temporary file; path is left as it was.
  void Abandon();

 private:
  File file_;
  std::string path_;
  std::string temporary_;
};

// Appends count bytes to path (created when missing) in one write. When
// the write fails the file is cut back to the length it had, so the lines
// already in it stay whole.
int AppendWhole(const std::string& path, const void* bytes, uint32_t count);

// The free space writes of this run may take, as on a nearly full disk
// (--disk-free N): a write beyond it fails with 160 after filling what is
// left. Negative: no limit (the default). For tests as well.
void LimitDiskSpace(int64_t bytes);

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
