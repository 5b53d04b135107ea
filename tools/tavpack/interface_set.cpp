/*
 * Fills the gaps of a manifest from a folder of interface files. The folder is chosen and its
 * files are indexed by stem, then each role the manifest neither gives nor leaves empty is looked
 * up and added to the manifest itself. Roles without a file are gathered on the way, so that a
 * single message at the end can name them together with the reason.
 */
#include "tools/tavpack/interface_set.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "tools/tavpack/file_roles.h"
#include "tools/tavpack/host_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPalettePart = "palette";
constexpr const char* kCursorsPart = "cursors";

std::string Number3(int n) { return std::to_string(1000 + n).substr(1); }

std::string RoleName(int number) {
  return "file " + std::to_string(number) + " (" + FileRole(number) + ")";
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

// Serves one Run. Its methods return false only after a fault has been written to error_; a part
// that is merely absent goes to missing_ and returns true.
class SetFiller {
 public:
  SetFiller(Manifest& manifest, SourceError& error) : m_(manifest), error_(error) {}

  bool Fault(int line, const std::string& message) { return Fail(error_, m_.path, line, message); }

  bool Given(int number) const {
    // The files are searched one by one because TakeFile appends to the list, which is out of
    // order until Run sorts it. The binary search needs leftEmpty in ascending order.
    return std::any_of(m_.files.begin(), m_.files.end(),
                       [number](const ManifestFile& f) { return f.number == number; }) ||
           std::binary_search(m_.leftEmpty.begin(), m_.leftEmpty.end(), number);
  }

  // The set's folder, or the reason there is none.
  bool ChooseSet(const std::string& stockFolder) {
    // Having no set is not a fault yet: the reason is kept in noSet_ and matters only if the
    // manifest turns out to lack something.
    if (m_.interfaceSource == InterfaceSource::kNone) {
      noSet_ = "the manifest takes no interface set (interface = none)";
    } else if (m_.interfaceSource == InterfaceSource::kStock) {
      folder_ = stockFolder;
      if (folder_.empty())
        noSet_ = std::string("the stock interface set is not installed with tavpack (") +
                 kStockInterfaceDirectory + " beside it or one level up)";
    } else {
      folder_ = fs::absolute(SourcePath(m_, m_.interfaceFolder)).lexically_normal().string();
      if (!IsDirectory(folder_))
        return Fault(m_.interfaceLine, "interface: " + folder_ + " is not a folder");
    }
    std::error_code ec;
    if (!folder_.empty())
      for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec))
        if (entry.is_regular_file(ec))
          parts_[entry.path().stem().string()].push_back(entry.path().string());
    // A directory is listed in no fixed order; sorting keeps the messages the same from run to
    // run.
    for (auto& [part, paths] : parts_) std::sort(paths.begin(), paths.end());
    return true;
  }

  // The set's file for a part; empty when the set has none.
  bool Find(const std::string& part, std::string& path) {
    // True with an empty path means the set has no such file; false means two files compete for
    // the part.
    path.clear();
    auto found = parts_.find(part);
    if (found == parts_.end()) return true;
    if (found->second.size() > 1)
      return Fault(m_.interfaceLine, "the interface set " + folder_ + " has " +
                                         Listed(found->second) + "; it takes one file for " + part);
    path = found->second.front();
    return true;
  }

  // A path from the manifest wins. One taken from the set gets the line of the interface entry, so
  // later faults about it point there.
  bool Take(std::string& path, int& line, const std::string& part, const std::string& what) {
    if (!path.empty()) return true;
    if (!Find(part, path)) return false;
    if (path.empty()) missing_.push_back(what);
    line = m_.interfaceLine;
    return true;
  }

  bool TakeFile(int number) {
    std::string path;
    if (!Find(Number3(number), path)) return false;
    if (path.empty()) {
      missing_.push_back(RoleName(number));
      return true;
    }
    // A fileCount of 0 means no limit was given. With a limit of 30, file 57 of the set is refused
    // here, and the user can raise the limit or leave the file empty.
    if (m_.fileCount && number > m_.fileCount)
      return Fault(m_.fileCountLine, "file-count is " + std::to_string(m_.fileCount) +
                                         ", which leaves no room for " + RoleName(number) +
                                         " of the interface set");
    m_.files.push_back({number, path, FormatOfSource(path), std::nullopt, m_.interfaceLine});
    return true;
  }

  bool Run(const std::string& stockFolder) {
    if (!ChooseSet(stockFolder)) return false;
    for (int number : InterfaceRoles())
      if (!Given(number) && !TakeFile(number)) return false;
    if (!Take(m_.palette, m_.paletteLine, kPalettePart, "the palette") ||
        !Take(m_.cursors, m_.cursorsLine, kCursorsPart, "the cursors"))
      return false;
    // Restores ascending numbers, on which the issue assembly relies when it takes the last file's
    // number as the highest.
    std::sort(m_.files.begin(), m_.files.end(),
              [](const ManifestFile& a, const ManifestFile& b) { return a.number < b.number; });
    if (missing_.empty()) return true;
    const std::string them = missing_.size() == 1 ? "it" : "them";
    std::string reason =
        noSet_.empty() ? "the interface set " + folder_ + " lacks " + them + " too" : noSet_;
    // Reached only when something is missing. noSet_ is filled when no folder was chosen,
    // otherwise the folder is blamed.
    return Fault(m_.interfaceLine,
                 "the manifest does not give " + Listed(missing_) + ", and " + reason + "; give " +
                     them +
                     " in the manifest, name a set with 'interface = FOLDER', or leave "
                     "files out with 'leave-empty = NUMBERS'");
  }

 private:
  Manifest& m_;
  SourceError& error_;
  std::string folder_;
  std::string noSet_;
  std::map<std::string, std::vector<std::string>> parts_;  // the set's files by name
  std::vector<std::string> missing_;
};

}  // namespace

std::string StockInterfaceFolder(const std::string& programDirectory) {
  if (programDirectory.empty()) return {};
  // The empty first step looks in the program's own directory, so a set there wins over one a
  // level up.
  for (const char* up : {"", ".."}) {
    fs::path candidate =
        (fs::path(programDirectory) / up / kStockInterfaceDirectory).lexically_normal();
    if (IsDirectory(candidate.string())) return candidate.string();
  }
  return {};
}

bool TakeInterfaceFiles(Manifest& manifest, const std::string& stockFolder, SourceError& error) {
  return SetFiller(manifest, error).Run(stockFolder);
}
