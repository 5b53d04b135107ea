// Where the reader has been inside the viewer: a stack of locations (an
// article's opening view, "@" and its number, or a label name) with the
// page shown there, so that Back returns to each in turn.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kHistoryEntries = 100;
constexpr size_t kLocationNameChars = 16;

struct Location {
  std::string name;
  uint16_t page = 1;
};

struct LocationHistory {
  std::array<Location, kHistoryEntries + 1> entries;  // 1-based
  // 1 while the opening view is shown; entries 1 ... depth - 1 are the
  // locations left behind, the newest at depth - 1.
  int depth = 0;
  std::string current;  // the name of the location on screen
};
const LocationHistory& History();

// The name of article n's opening view.
std::string OpeningViewName(uint16_t article);
// The article of an opening-view name, 0 for a label name.
uint16_t OpeningViewArticle(const std::string& name);

// A new article's opening view: depth 1, no locations behind.
void StartHistory(uint16_t article);
// Leaves the current location for another: it goes on the stack with its
// page. A full stack keeps its depth and overwrites its newest entry.
void PushLocation(uint16_t page);
// One step back: the location to return to, or nullptr when the reader
// goes back beyond the opening view (depth 0).
const Location* PopLocation();
// The location on screen is now `name` (an opening-view or a label name).
void SetCurrentLocation(const std::string& name);
// The viewer is left: no location is kept (depth 0).
void EndHistory();
