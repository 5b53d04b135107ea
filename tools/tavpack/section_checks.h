// What the contents screen can show of an issue's sections. Its section
// list has rows of 21 pixels centred on y = 246; from the 17th row on they
// reach into the bottom bar, so an issue has at most 16 sections (the last
// one is listed too when the reader's setting Secret_Column is on). A
// section title is drawn in TitleFont3 in the list and in TitleFont1 as the
// caption of the article list; a character either font has no glyph for
// is left blank ("R01" shows as "R").
#pragma once

#include "tools/tavpack/manifest.h"
#include "tools/tavpack/reader_findings.h"

constexpr int kMostListedSections = 16;

// Reports, naming the manifest line of the [section], the 17th section and
// every title with a character the title fonts leave blank.
bool CheckSectionList(const Manifest& manifest, ReaderFindings& findings, SourceError& error);
