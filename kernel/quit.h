// The normal quit and the boss-key quit: the ways out of the running
// magazine after graphics started, and the end of every fatal error that
// has told the reader what went wrong.
//
// The normal quit fades the picture and the music out together, shows the
// banner, the closing animation and a prompt line with the current
// directory, "/home/olvaso/magazin>", and ends that line so that the
// shell's own prompt follows below it. A key, a click or another close
// request during the fade or the animation ends them at once. The boss-key
// quit turns the screen black at once and ends in Boss_Key_Dir (the root
// directory when that does not exist), without banner or animation: the
// directory is the program's own, since no program can change the
// directory of the shell that started it.
#pragma once

#include <string>

// Gives the machine back and ends the program with exit code 0: what the
// screens' Quit (input/quit_handler.h) carries out. The releases the
// modules registered run in their stages, the pointer's images before the
// fade, the memory, the tick and the music after the closing, the keyboard
// handler after the boss key's directory change.
[[noreturn]] void QuitMagazine(bool bossKey);

// The prompt line for a current directory that ends with the separator:
// the directory with that separator turned into ">" ("/" stays at the
// root).
std::string PromptLine(const std::string& directory);
