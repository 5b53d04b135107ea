/*
 * Wraps POSIX file calls so that failures come back as DOS-style error codes. File owns one
 * descriptor, -1 when none is open; opening closes what it held, and moving hands it over.
 * ReplacingFile writes to a temporary beside the target and puts it in place on Commit, so Create,
 * Write and Commit must come in that order; destruction without Commit discards it. The rest are
 * path helpers and AppendWhole, which adds to a file in one call.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <utility>

#include "platform/options.h"

namespace platform {
namespace {

// The DOS error number closest to a host error.
int DosError(int error, int fallback) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST: return kAccessDenied;
    case EBADF: return kInvalidHandle;
    case EROFS: return kWriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDeviceWriteFault;
    default: return fallback;
  }
}

// A missing directory on the way to a file is "path not found", as on DOS.
int OpenError(const std::string& path, int error) {
  // For save/a.dat, ENOENT becomes kPathNotFound when save is missing or no directory, and
  // kFileNotFound when only the file is missing.
  if (error == ENOENT) {
    auto slash = path.rfind(kPathSeparator);
    if (slash != std::string::npos && slash > 0) {
      struct stat st{};
      if (stat(path.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return kPathNotFound;
    }
  }
  return DosError(error, kAccessDenied);
}

// What writes may still take (LimitDiskSpace); negative: no limit.
int64_t diskFree = -1;

// The mode a new file gets: rw for all, less the umask.
mode_t NewFileMode() {
  // The call gives the old mask only by setting a new one, so it is put back at once; 022 gives
  // mode 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void LimitDiskSpace(int64_t bytes) { diskFree = bytes; }

File::File(File&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

File::~File() { Close(); }

int File::OpenRead(const std::string& path) {
  Close();
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return OpenError(path, errno);
  struct stat st{};
  // Opening a directory for reading succeeds on Linux, so it takes fstat to tell it apart.
  if (fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    Close();
    return kAccessDenied;
  }
  return kFileOk;
}

int File::Create(const std::string& path) {
  Close();
  fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  return fd_ < 0 ? OpenError(path, errno) : kFileOk;
}

int File::OpenAppend(const std::string& path) {
  Close();
  fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  return fd_ < 0 ? OpenError(path, errno) : kFileOk;
}

int File::Read(void* buffer, uint32_t count, uint32_t& got) {
  got = 0;
  if (fd_ < 0) return kFileNotOpen;
  auto* out = static_cast<char*>(buffer);
  // A read may return less than asked, so it is repeated until count is reached or 0 marks the
  // end. Running out is no error here: with 60 bytes left, asking for 100 gives 60 and kFileOk,
  // which ReadExact turns into kReadError.
  while (got < count) {
    ssize_t n = read(fd_, out + got, count - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return DosError(errno, kReadError);
    }
    if (n == 0) break;
    got += static_cast<uint32_t>(n);
  }
  return kFileOk;
}

int File::ReadExact(void* buffer, uint32_t count) {
  uint32_t got = 0;
  int error = Read(buffer, count, got);
  if (error != kFileOk) return error;
  return got == count ? kFileOk : kReadError;
}

int File::Write(const void* buffer, uint32_t count) {
  if (fd_ < 0) return kFileNotOpen;
  const auto* in = static_cast<const char*>(buffer);
  uint32_t done = 0;
  uint32_t allowed = count;
  // The allowance is shared by all File objects and charged before writing. With 100 bytes left, a
  // write of 150 puts down 100, leaves 0 and returns kDeviceWriteFault.
  if (diskFree >= 0 && diskFree < count) allowed = static_cast<uint32_t>(diskFree);
  if (diskFree >= 0) diskFree -= allowed;
  while (done < allowed) {
    ssize_t n = write(fd_, in + done, allowed - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return DosError(errno, kWriteError);
    }
    done += static_cast<uint32_t>(n);
  }
  return allowed < count ? kDeviceWriteFault : kFileOk;
}

int File::Seek(uint32_t position) {
  if (fd_ < 0) return kFileNotOpen;
  return lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0 ? DosError(errno, kReadError)
                                                                : kFileOk;
}

int File::Size(uint32_t& size) {
  size = 0;
  if (fd_ < 0) return kFileNotOpen;
  struct stat st{};
  if (fstat(fd_, &st) != 0) return DosError(errno, kReadError);
  // Larger files report the 32-bit maximum instead of wrapping to a small size.
  size = st.st_size > static_cast<off_t>(UINT32_MAX) ? UINT32_MAX
                                                     : static_cast<uint32_t>(st.st_size);
  return kFileOk;
}

int File::Truncate(uint32_t length) {
  if (fd_ < 0) return kFileNotOpen;
  return ftruncate(fd_, static_cast<off_t>(length)) == 0 ? kFileOk : DosError(errno, kWriteError);
}

int File::Sync() {
  if (fd_ < 0) return kFileNotOpen;
  return fsync(fd_) == 0 ? kFileOk : DosError(errno, kWriteError);
}

int File::Close() {
  if (fd_ < 0) return kFileOk;
  int result = close(fd_);
  // The descriptor is given up even when close reports an error; closing it again could hit a
  // number reused by another open.
  fd_ = -1;
  return result == 0 ? kFileOk : DosError(errno, kWriteError);
}

ReplacingFile::~ReplacingFile() { Abandon(); }

int ReplacingFile::Create(const std::string& path) {
  Abandon();
  const size_t slash = path.rfind(kPathSeparator);
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The same directory keeps the later rename within one file system, where it replaces the target
  // in one step; a.dat becomes .a.dat. and six characters.
  std::string pattern = directory + "." + name + ".XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return OpenError(path, errno);
  struct stat existing{};
  // The temporary starts out open to its owner alone, so it gets the target's mode, or a new
  // file's if there is no target.
  const mode_t mode = stat(path.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
  fchmod(fd, mode);
  close(fd);
  // Set before the reopening, so that Abandon can remove the file if that fails.
  temporary_ = pattern;
  path_ = path;
  const int error = file_.OpenAppend(temporary_);
  if (error != kFileOk) Abandon();
  return error;
}

int ReplacingFile::Write(const void* buffer, uint32_t count) { return file_.Write(buffer, count); }

int ReplacingFile::Commit() {
  if (temporary_.empty()) return kFileNotOpen;
  // The data is synced before the rename, so that the target's name does not come to stand for
  // unwritten content; until then the old file is untouched.
  int error = file_.Sync();
  if (error == kFileOk) error = file_.Close();
  if (error == kFileOk && rename(temporary_.c_str(), path_.c_str()) != 0)
    error = OpenError(path_, errno);
  if (error != kFileOk) {
    Abandon();
    return error;
  }
  // The temporary name is gone after the rename; clearing it keeps Abandon from unlinking it and
  // makes a second Commit return kFileNotOpen.
  temporary_.clear();
  return kFileOk;
}

void ReplacingFile::Abandon() {
  file_.Close();
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

int AppendWhole(const std::string& path, const void* bytes, uint32_t count) {
  File file;
  int error = file.OpenAppend(path);
  if (error != kFileOk) return error;
  uint32_t length = 0;
  // A failed write is cut back to this length: 300 bytes plus 20 of 50 written become 300 again.
  error = file.Size(length);
  if (error == kFileOk) error = file.Write(bytes, count);
  if (error != kFileOk) {
    // Should the cut fail too, the write's error is still the one to report.
    file.Truncate(length);
    return error;
  }
  return file.Close();
}

bool FileExists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int RemoveFile(const std::string& path) {
  return unlink(path.c_str()) == 0 ? kFileOk : OpenError(path, errno);
}

int CurrentDirectory(std::string& directory) {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return DosError(errno, kPathNotFound);
  directory = buffer;
  if (directory.empty() || directory.back() != kPathSeparator) directory += kPathSeparator;
  return kFileOk;
}

int ChangeDirectory(const std::string& directory) {
  if (chdir(directory.c_str()) == 0) return kFileOk;
  // DosError would call ENOENT a missing file; here it is the path that is missing.
  return errno == ENOENT ? kPathNotFound : DosError(errno, kPathNotFound);
}

namespace {
std::string issueFileOverride;
}  // namespace

void SetIssueFilePath(std::string path) { issueFileOverride = std::move(path); }

std::string IssueFilePath() {
  // The first of these wins: the path set by call, the option, the running executable, the first
  // program argument.
  if (!issueFileOverride.empty()) return issueFileOverride;
  const std::string& given = ActiveOptions().issueFile;
  if (!given.empty()) return given;
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ProgramArguments().empty() ? std::string() : ProgramArguments()[0];
  // The link's text comes without a terminator, so n gives the length.
  return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace platform
