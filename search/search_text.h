// The text a search or the find in an article is looking for, as the page
// renderer highlights it. The searches that set it come later; the renderer
// honours it already.
#pragma once

#include <string>

// The upper-case form of the text searched for (at most 50 characters);
// empty while no search or find runs. Every page drawn while it is not
// empty shows its first occurrence in each line highlighted.
extern std::string SearchText;
