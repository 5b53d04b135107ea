#include "article/text_error.h"

#include "input/quit_handler.h"
#include "ui/message_box.h"

namespace {
constexpr uint8_t kErrorColour = 68;
}

void ReportTextError(const std::string& message) {
  MessageBox(message, kErrorColour);
  FatalExit();
}
