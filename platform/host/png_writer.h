// Writes a screen image as an RGB PNG file.
#pragma once

#include <string>

#include "platform/host/screen_image.h"

namespace platform::host {

bool WritePng(const std::string& path, const ScreenImage& image);

}  // namespace platform::host
