// The syntax of the manifest: blocks "[name]" or "[name argument]" holding
// "key = value" lines; blank lines and lines whose first non-blank
// character is '#' are ignored. Values keep their inner spaces and lose the
// outer ones. Every block and entry remembers its line for messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct IniEntry {
  std::string key;
  std::string value;
  int line = 0;
};

struct IniBlock {
  std::string name;
  std::string argument;
  int line = 0;
  std::vector<IniEntry> entries;
};

// False with the line and a message for a line that is neither a block
// header, an entry, a comment nor blank, and for an entry before the first
// block.
bool ParseIniText(std::string_view text, std::vector<IniBlock>& blocks, int& errorLine,
                  std::string& error);

// Splits text into lines at LF, dropping a CR before it and a UTF-8 byte
// order mark at the start. A last line without LF is kept.
std::vector<std::string_view> SplitSourceLines(std::string_view text);
