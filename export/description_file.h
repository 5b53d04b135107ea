// The lines of "descript.ion", in which file managers find what a file of
// the directory holds: one for each saved article and picture-only article.
#pragma once

#include <string_view>

// With Description_Save on: appends "name title" and CR LF to
// "descript.ion" of the current directory (created when missing) in one
// write, naming the file as it is on disk (its DiskFileName); the title
// stays in the code page, as the saved texts are. A failed append leaves
// the lines before it whole and ends the program through the I/O error
// stop.
void AppendDescription(std::string_view name, std::string_view title);
