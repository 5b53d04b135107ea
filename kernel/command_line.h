// The program's own DOS-style switches (the platform's "--" options are
// taken out before). Only the first argument selects a mode; switches are
// compared in upper case, except "/nologo", which must be given exactly so.
//
//   /Vfile [/LARGE] [label]   view an external text file in the article engine
//   /LOAD                     resume the saved reading state
//   /nologo                   skip the logo pictures
//   /SETUP, /S                the setup program (handled by the settings)
#pragma once

#include <string>
#include <vector>

constexpr size_t kExternalFileNameChars = 50;
constexpr size_t kStartLabelChars = 20;

struct Switches {
  bool external = false;     // "/V" followed by the file name
  std::string fileName;      // behind "/V", cut to 50 characters; may be empty
  bool large = false;        // "/LARGE" as the second argument of "/V"
  std::string label;         // the label to open the file at, at most 20 characters
  bool load = false;         // "/LOAD"
  bool noLogo = false;       // "/nologo"
};

// Reads args, the program's arguments without the program's own path.
// With "/V": two arguments take the second as the label unless it is
// "/LARGE"; three or more take the third only after "/LARGE".
Switches ParseSwitches(const std::vector<std::string>& args);

// The program's arguments as the platform passed them.
Switches ReadProgramSwitches();
