#pragma once

#include "sim/printer_state.h"

#include <string>

namespace tessaly::sim {

// A stored NV image as a PNG file: 1-bit greyscale, black where the printer
// prints a dot. Written without compression (stored deflate blocks), so it
// needs no library.
std::string EncodePng(const NvImage& image);
bool WritePngFile(const std::string& path, const NvImage& image);

} // namespace tessaly::sim
