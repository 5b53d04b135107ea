/*
 * Compares the free conventional memory with a request and, when it falls short, prints a red
 * message and ends the run; a request exactly equal to the free amount passes.
 */
#include "kernel/conventional_memory.h"

#include "platform/console.h"
#include "platform/conventional_memory.h"
#include "platform/exit.h"

void CheckConventionalMemory(uint32_t bytes, bool largeMode) {
  if (platform::FreeConventionalBytes() < bytes) StopForConventionalMemory(largeMode);
}

void StopForConventionalMemory(bool largeMode) {
  platform::ConsoleTextColour(platform::kLightRed);
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(
      largeMode ? "Nincs el\x82g konvencion\xA0lis mem\xA2ria a \"large mode\"-hoz."
                : "Nincs el\x82g konvencion\xA0lis mem\xA2ria a program futtat\xA0s\xA0hoz.");
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ExitProgram(0);
}
