/*
 * Joins the plain text of consecutive lines, handing the same walk from one to the next so that a
 * link left open carries over.
 */
#include "export/article_text.h"

#include <algorithm>

#include "article/line_table.h"
#include "article/text_window.h"
#include "export/save_header.h"

std::string ArticleLinesAsText(int first, int last, const std::vector<uint16_t>& labelLines,
                               PlainTextWalk& walk) {
  std::string text;
  int boxes = 0;
  for (int line = first; line <= last; ++line) {
    text += PlainTextLine(CurrentText(), {LineStart(line), LineEnd(line)}, walk) + "\r\n";
    if (std::find(labelLines.begin(), labelLines.end(), line + 1) != labelLines.end())
      text += LabelBox(++boxes);
  }
  return text;
}
