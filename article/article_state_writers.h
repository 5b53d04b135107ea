// Writable article records: for article/ itself, which owns them, and for
// the tests and benchmarks that stage a text, a range or a page.
#pragma once

#include <cstdint>

#include "article/location_history.h"
#include "article/page_tables.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "article/viewer_state.h"

TextWindow& WritableTextWindow();
uint16_t& WritableCurrentArticle();
uint16_t& WritableLineCount();
ViewRange& WritableViewRange();
int16_t& WritableSectionBackground();
PageLinkTable& WritablePageLinks();
LocationHistory& WritableHistory();
ViewerState& WritableViewer();
