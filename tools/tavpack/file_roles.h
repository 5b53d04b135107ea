// What the reader uses an embedded file of a fixed number for ("frame",
// "hypertext database", "music 1", ...); empty for the numbers that
// articles refer to.
#pragma once

#include <string>

std::string FileRole(int number);
