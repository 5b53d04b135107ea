// The manifest of a source folder (issue.txt): the header fields, the music
// titles, the sections with their articles and the embedded files by
// number, texts already converted to code-page bytes. docs/issue-sources.md
// describes the format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/tavpack/source_error.h"

constexpr const char* kManifestName = "issue.txt";

enum class ArticleFormat {
  kText,   // UTF-8 paragraphs, wrapped and justified
  kLines,  // UTF-8 lines taken one for one, nothing added
  kRaw,    // the stored bytes as they are
};

enum class FileFormat {
  kPicture,  // an indexed PNG to convert, or an .lbm to check
  kRaw,      // the bytes as they are
};

struct ManifestArticle {
  std::string title;   // code-page bytes
  std::string source;  // path inside the folder
  ArticleFormat format = ArticleFormat::kText;
  int columns = 1;
  int background = 0;  // background picture; 0: none named
  bool hyphenate = true;
  int line = 0;  // the line of its [article] header
};

struct ManifestSection {
  std::string title;
  std::vector<ManifestArticle> articles;
  int line = 0;
};

struct ManifestFile {
  int number = 0;
  std::string source;
  FileFormat format = FileFormat::kRaw;
  std::optional<std::string> catalogueText;  // the FileCatalogue text (code-page bytes)
  int line = 0;
};

// Where the fixed-role files, the palette and the cursors that a manifest
// leaves out come from.
enum class InterfaceSource {
  kStock,   // no 'interface' line: the stock set installed with tavpack
  kFolder,  // interface = FOLDER
  kNone,    // interface = none: the manifest gives everything itself
};

struct Manifest {
  std::string folder;  // where the sources lie
  std::string path;    // of the manifest, for messages
  std::string issueName;
  std::string fileStem;
  std::string issueCaption;
  int sectionListWidth = 0;
  int articleListWidth = 0;
  int centreTitles = 0;
  std::vector<std::string> musicTitles;
  std::vector<ManifestSection> sections;
  std::vector<ManifestFile> files;  // ascending numbers
  std::string palette;              // paths inside the folder
  std::string cursors;
  int paletteLine = 0;
  int cursorsLine = 0;
  int fileCount = 0;  // 0: up to the highest file
  int fileCountLine = 0;
  int musicLine = 0;
  InterfaceSource interfaceSource = InterfaceSource::kStock;
  std::string interfaceFolder;  // kFolder: relative to the folder, or absolute
  int interfaceLine = 0;
  std::vector<int> leftEmpty;  // fixed-role files the issue goes without
  int leftEmptyLine = 0;
  // checks = warn: what the reader shows badly or stops on is reported as
  // a warning, not refused (an unpacked issue); default: refused.
  bool warnOnly = false;
};

// Reads folder/issue.txt (or the manifest file itself when source names a
// file). Refuses, naming the manifest's line: syntax faults, unknown
// blocks and keys, missing required keys, texts too long or empty or
// without a code-page byte, numbers out of range, capacities exceeded,
// articles before the first section, a file number given twice, a
// leave-empty number that is no fixed role or is given as a file.
bool ReadManifest(const std::string& source, Manifest& manifest, SourceError& error);

// The format of an embedded file whose manifest names none: picture for
// .png and .lbm, raw for the rest.
FileFormat FormatOfSource(const std::string& path);

// The path of a file named in the manifest, as messages show it.
std::string SourcePath(const Manifest& manifest, const std::string& relative);
