#include "ui/not_available.h"

#include "ui/bottom_bar.h"
#include "ui/message_box.h"

namespace {

constexpr uint8_t kNoticeColour = 184;

// "Ez a funkció még nem érhető el."
constexpr const char* kNotAvailable = "Ez a funkci\xA2 m\x82g nem \x82rhet\x93 el.";

}  // namespace

void ShowNotAvailable() {
  MessageBox(kNotAvailable, kNoticeColour);
  RedrawBottomBar();
}
