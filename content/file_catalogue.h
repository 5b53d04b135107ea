// The FileCatalogue: one line per embedded file that has a description,
// "B" + number + ".DAT" and the description after it. Pictures of an
// article, background levels, saved articles and extracted files all look
// their descriptions up here.
#pragma once

#include <string>

// The catalogue's name of embedded file n: "B", n padded with zeros to at
// least three digits, ".DAT" (B007.DAT, B1234.DAT).
std::string CatalogueName(int file);

// The description of embedded file n (at most 255 characters, in its own
// case): the rest of the first catalogue line whose upper-case form holds
// the name, from its 9th character on with spaces and tabs skipped. Empty
// when no complete line (one ended by CR LF) names the file.
std::string FindFileDescription(int file);
