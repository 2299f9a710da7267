#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// The image list in the settings store: "image001" ... "image254" under the
// NV key, each "path,brightness" with the brightness as "%03d".
inline constexpr int kMaxStoredImages = 254;

// "image%03d" of a 1-based position.
std::string StoredImageName(int position);

// Splits a stored image value at its last comma (a path may hold commas); a
// value without a comma is all path with brightness 0. The brightness is the
// number in the (up to) three characters after the comma, 0 when they hold
// none, at most 100.
struct StoredImage {
    std::string path;
    std::uint32_t brightness = 0;
};
StoredImage ParseStoredImage(const std::string& value);

// The value that ParseStoredImage reads back.
std::string StoredImageValue(const std::string& path, std::uint32_t brightness);

} // namespace tessaly
