#pragma once

#include <string>
#include <vector>

namespace tessaly {

// A key code is two characters, each printable ASCII (0x20 to 0x7E).
inline constexpr std::size_t kNvAddressLength = 2;
bool IsNvAddress(const std::string& text);

// The key codes of automatic addressing, in the order a download takes
// them: "10" to "19", then "20" to "29" and so on, passing over every code
// the printer already holds.
class NvAutoAddresses {
public:
    explicit NvAutoAddresses(std::vector<std::string> taken) : taken_(std::move(taken)) {}
    std::string Next();

private:
    std::vector<std::string> taken_;
    std::string address_ = "00";
    int counter_ = 0;
};

} // namespace tessaly
