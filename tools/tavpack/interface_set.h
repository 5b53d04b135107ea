// Interface sets: folders holding the fixed-role files every issue needs
// (interface pictures, logos, animations) with the palette and cursors the
// pictures are drawn for. Each file is named after its number or part,
// whatever its extension: 001.lbm ... 015.lbm, 057.ani ... 059.ani,
// palette.pal, cursors.bin. tavpack ships the demo issue's set as the stock
// one and takes from a set whatever a manifest leaves out.
#pragma once

#include <string>

#include "tools/tavpack/manifest.h"
#include "tools/tavpack/source_error.h"

// Where the stock set lies, seen from the directory of tavpack: right there
// in a build tree (build/share/...), one level up once installed
// (bin/../share/...).
constexpr const char* kStockInterfaceDirectory = "share/taviron4/interface";

// The stock set of a tavpack in programDirectory; empty when there is none.
std::string StockInterfaceFolder(const std::string& programDirectory);

// Completes the manifest from its interface set (stockFolder unless it
// names one): the palette, the cursors and every fixed-role file that it
// neither gives nor leaves empty. Refuses, naming the roles, what no set
// fills (interface = none, no stock set, a set without them); also a set
// that is not a folder, two files of a set for one role, and a file that
// file-count leaves no room for.
bool TakeInterfaceFiles(Manifest& manifest, const std::string& stockFolder, SourceError& error);
