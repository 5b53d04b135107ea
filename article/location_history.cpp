#include "article/location_history.h"

#include <algorithm>

#include "article/article_state_writers.h"

namespace {
LocationHistory history;
}  // namespace

const LocationHistory& History() { return history; }
LocationHistory& WritableHistory() { return history; }

std::string OpeningViewName(uint16_t article) { return "@" + std::to_string(article); }

uint16_t OpeningViewArticle(const std::string& name) {
  if (name.size() < 2 || name[0] != '@') return 0;
  uint32_t article = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || article > 9999) return 0;
    article = article * 10 + static_cast<uint32_t>(name[i] - '0');
  }
  return static_cast<uint16_t>(article);
}

void StartHistory(uint16_t article) {
  history.depth = 1;
  history.current = OpeningViewName(article);
}

void PushLocation(uint16_t page) {
  // Depth can reach kHistoryEntries + 1, when every entry holds a location;
  // from then on the newest entry is reused, so Back still finds the page
  // just left.
  const int slot = history.depth < 1 ? 1 : std::min(history.depth, kHistoryEntries);
  history.entries[slot] = {history.current.substr(0, kLocationNameChars), page};
  history.depth = std::min(slot + 1, kHistoryEntries + 1);
}

const Location* PopLocation() {
  if (history.depth > 0) --history.depth;
  if (history.depth == 0) return nullptr;
  return &history.entries[history.depth];
}

void SetCurrentLocation(const std::string& name) { history.current = name; }

void EndHistory() { history.depth = 0; }
