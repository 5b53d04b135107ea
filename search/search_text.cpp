/*
 * Defines the one shared search text, empty until something sets it.
 */
#include "search/search_text.h"

std::string SearchText;
