/*
 * Wraps the file system calls of the tool and turns failures into a false result with a short
 * reason. Both writers first build their output under an unused name beside the target, remove it
 * when a step fails, and rename it as the last step.
 */
#include "tools/tavpack/host_files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool WriteBytes(const fs::path& path, const char* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(data, static_cast<std::streamsize>(size));
  // Closing flushes the buffer, so a disk that fills up only then still makes the stream test
  // below fail.
  out.close();
  return static_cast<bool>(out);
}

// A name beside path that no other file holds.
fs::path TemporaryBeside(const fs::path& path) {
  std::error_code ec;
  // The same folder keeps the later rename on one file system. On an error exists also returns
  // false, so the loop ends and the write reports the trouble.
  for (int i = 0;; ++i) {
    fs::path candidate = path;
    candidate += ".tavpack-" + std::to_string(i);
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& problem) {
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    problem = "no such file";
    return false;
  }
  // On Linux a folder can be opened for reading and fails only later, so it gets its own message
  // here.
  if (fs::is_directory(path, ec)) {
    problem = "is a folder, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot be opened";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    problem = "cannot be read";
    return false;
  }
  return true;
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, bool executable,
                        std::string& problem) {
  fs::path target(path);
  fs::path temporary = TemporaryBeside(target);
  std::error_code ec;
  if (!WriteBytes(temporary, reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
    fs::remove(temporary, ec);
    problem = "cannot write " + temporary.string();
    return false;
  }
  using fs::perms;
  perms mode = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
  if (executable) mode |= perms::owner_exec | perms::group_exec | perms::others_exec;
  // The mode is set before the rename, so the target never appears with the wrong one. ec carries
  // a failure of either step to the cleanup below.
  fs::permissions(temporary, mode, ec);
  if (!ec) fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    problem = "cannot write " + path;
    return false;
  }
  return true;
}

bool WriteFolder(const std::string& dir, const std::map<std::string, std::string>& files,
                 std::string& problem) {
  fs::path target = fs::path(dir).lexically_normal();
  // "out/" has no file name; without this step the temporary folder would be "out/.tavpack-0",
  // inside the target.
  if (!target.has_filename()) target = target.parent_path();
  std::error_code ec;
  if (fs::exists(target, ec) && !(fs::is_directory(target, ec) && fs::is_empty(target, ec))) {
    problem = dir + " already exists and is not an empty folder";
    return false;
  }
  fs::path temporary = TemporaryBeside(target);
  auto giveUp = [&](const std::string& why) {
    fs::remove_all(temporary, ec);
    problem = why;
    return false;
  };
  // The name was unused, so false here means failure and not that the folder was already there.
  if (!fs::create_directories(temporary, ec)) return giveUp("cannot create " + temporary.string());
  for (const auto& [relative, bytes] : files) {
    fs::path path = temporary / relative;
    fs::create_directories(path.parent_path(), ec);
    if (!WriteBytes(path, bytes.data(), bytes.size()))
      return giveUp("cannot write " + path.string());
  }
  // Only an empty folder can have passed the check above, and remove does not delete a filled one.
  if (fs::exists(target, ec)) fs::remove(target, ec);
  fs::rename(temporary, target, ec);
  if (ec) return giveUp("cannot create " + dir);
  return true;
}

std::string OwnDirectory() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.parent_path().string();
}
