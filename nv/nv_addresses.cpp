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

std::string NvAutoAddresses::Next()
{
    do {
        if (counter_ % 10 == 0) {
            ++address_[0];
            counter_ = 0;
        }
        address_[1] = static_cast<char>('0' + counter_);
        ++counter_;
    } while (!taken_.empty() && std::find(taken_.begin(), taken_.end(), address_) != taken_.end());
    return address_;
}

} // namespace tessaly
