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

}  // namespace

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
  while (done < count) {
    ssize_t n = write(fd_, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return DosError(errno, kWriteError);
    }
    done += static_cast<uint32_t>(n);
  }
  return kFileOk;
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
  size = st.st_size > static_cast<off_t>(UINT32_MAX) ? UINT32_MAX
                                                     : static_cast<uint32_t>(st.st_size);
  return kFileOk;
}

int File::Close() {
  if (fd_ < 0) return kFileOk;
  int result = close(fd_);
  fd_ = -1;
  return result == 0 ? kFileOk : DosError(errno, kWriteError);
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
  return errno == ENOENT ? kPathNotFound : DosError(errno, kPathNotFound);
}

namespace {
std::string issueFileOverride;
}  // namespace

void SetIssueFilePath(std::string path) { issueFileOverride = std::move(path); }

std::string IssueFilePath() {
  if (!issueFileOverride.empty()) return issueFileOverride;
  const std::string& given = ActiveOptions().issueFile;
  if (!given.empty()) return given;
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ProgramArguments().empty() ? std::string() : ProgramArguments()[0];
  return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace platform
