/*
 * Converts between a 1-based list position and its settings value name, and between an image's
 * path and brightness and the stored "path,brightness" text.
 */
#include "nv/stored_image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tessaly {

namespace {
constexpr long kMaxBrightness = 100;
constexpr std::size_t kBrightnessDigits = 3;
} // namespace

std::string StoredImageName(int position)
{
    char name[16];
    std::snprintf(name, sizeof name, "image%03d", position);
    return name;
}

StoredImage ParseStoredImage(const std::string& value)
{
    StoredImage stored;
    const auto comma = value.rfind(',');
    if (comma == std::string::npos) {
        stored.path = value;
        return stored;
    }
    stored.path = value.substr(0, comma);
    // Example: "a,b.bmp,050" gives path "a,b.bmp" and 50; "x,abc" gives 0, and "x,250" is held at
    // 100.
    const std::string digits = value.substr(comma + 1, kBrightnessDigits);
    const long number = std::strtol(digits.c_str(), nullptr, 10);
    stored.brightness = static_cast<std::uint32_t>(std::clamp<long>(number, 0, kMaxBrightness));
    return stored;
}

std::string StoredImageValue(const std::string& path, std::uint32_t brightness)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03u", brightness);
    return path + "," + text;
}

} // namespace tessaly
