#include "kernel/startup.h"

#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/issue_file.h"
#include "content/label_table.h"
#include "graphics/palette.h"
#include "kernel/machine_release.h"
#include "kernel/run_flags.h"
#include "kernel/shared_buffers.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "settings/settings_file.h"
#include "settings/setup_program.h"

namespace {

constexpr const char* kBannerTitle = " TAVIRON #4  okt\xA2" "ber  (kernel v2.11)";
constexpr const char* kPublisherCredit = "Kiadja a Taviron szerkeszt\x93s\x82ge ";

void WriteHeading() {
  platform::ConsoleTextColour(platform::kWhite);
  platform::ConsoleWriteLine("Starting Taviron...");
  platform::ConsoleWriteLine(std::string(18, '\xC4') + "-");
  platform::ConsoleWriteLine();
  platform::ConsoleTextColour(platform::kLightGreen);
}

}  // namespace

std::string BannerText() {
  std::string line = kBannerTitle;
  std::string credit = kPublisherCredit;
  line.append(80 - line.size() - credit.size(), ' ');
  return line + credit;
}

void WriteBanner() {
  platform::ConsoleTextAttribute(0x07);
  platform::ConsoleClear();
  platform::ConsoleTextAttribute(0x20);
  platform::ConsoleWrite(BannerText());
  platform::ConsoleTextAttribute(0x07);
}

void RunProgram() {
  RunSetup();
  keyboardHandlerInstalled = false;
  soundErrorRaised = false;
  Brightness = settings.Background_Light_Intensity;
  WriteBanner();
  WriteHeading();
  SetContentOffset();
  ReserveSharedBuffers();
  ReserveLineTables(false);
  StartExtendedStore();
  LoadContent();
  CopyFileCatalogue();
  if (externalMode)
    ReserveExternalLabelTable();
  else
    LoadLabelTable();
  GiveMachineBack();
  platform::ExitProgram(0);
}
