/*
 * Checks key codes (two printable ASCII bytes) and hands out free ones: NvDownloadAddresses holds
 * the codes in use, and NextAutomatic walks address_ and counter_ past every used code, taking the
 * one it returns.
 */
#include "nv/nv_addresses.h"

#include <algorithm>

namespace tessaly {

namespace {
constexpr char kFirstPrintable = 0x20;
constexpr char kLastPrintable = 0x7E;
} // namespace

bool IsNvAddress(const std::string& text)
{
    return text.size() == kNvAddressLength && std::all_of(text.begin(), text.end(), [](char c) {
               return c >= kFirstPrintable && c <= kLastPrintable;
           });
}

std::optional<std::string> NvAddressFromText(const QString& text)
{
    // Each character is range-checked before toLatin1, which cannot represent characters outside
    // Latin-1.
    const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= static_cast<char16_t>(kFirstPrintable) &&
               c.unicode() <= static_cast<char16_t>(kLastPrintable);
    });
    if (!printable)
        return std::nullopt;
    std::string bytes = text.toLatin1().toStdString();
    if (!IsNvAddress(bytes))
        return std::nullopt;
    return bytes;
}

bool NvDownloadAddresses::InUse(const std::string& code) const
{
    return std::find(inUse_.begin(), inUse_.end(), code) != inUse_.end();
}

void NvDownloadAddresses::Take(const std::string& code)
{
    if (!InUse(code))
        inUse_.push_back(code);
}

std::optional<std::string> NvDownloadAddresses::NextAutomatic()
{
    do {
        // Every tenth step moves the first character on and restarts the digit: from "00" the
        // first call gives "10", the tenth "19", the eleventh "20".
        if (counter_ % 10 == 0) {
            if (address_[0] == kLastPrintable)
                return std::nullopt;
            ++address_[0];
            counter_ = 0;
        }
        address_[1] = static_cast<char>('0' + counter_);
        ++counter_;
    } while (InUse(address_));
    Take(address_);
    return address_;
}

} // namespace tessaly
