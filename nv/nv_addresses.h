#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// A key code is two characters, each printable ASCII (0x20 to 0x7E).
inline constexpr std::size_t kNvAddressLength = 2;
bool IsNvAddress(const std::string& text);

// The key code typed in an address dialog as the bytes the printer
// receives, or none when the text is not a key code. Each character is
// checked itself, so that none can pass as one byte and reach the printer
// as another.
std::optional<std::string> NvAddressFromText(const QString& text);

// The key codes in use while one download is addressed: the printer's and
// those given to the earlier images of the same download. An image given a
// code in use would silently replace the image the printer (or the same
// download) stores under it.
class NvDownloadAddresses {
public:
    explicit NvDownloadAddresses(std::vector<std::string> printerCodes) : inUse_(std::move(printerCodes)) {}

    bool InUse(const std::string& code) const;
    const std::vector<std::string>& InUse() const { return inUse_; }
    // Marks a code as given to an image of this download.
    void Take(const std::string& code);

    // Automatic addressing: the next code not in use, taken, in the order
    // "10" to "19", then "20" to "29" and so on; none once the first
    // character would pass the last printable one (0x7E).
    std::optional<std::string> NextAutomatic();

private:
    std::vector<std::string> inUse_;
    std::string address_ = "00";
    int counter_ = 0;
};

} // namespace tessaly
