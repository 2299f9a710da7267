#pragma once

#include "link/port_names.h"

#include <string>
#include <vector>

namespace tessaly::test {

// Serial devices "present" for a test, in COM order.
class FakeLister final : public SerialDeviceLister {
public:
    std::vector<std::string> devices;
    std::vector<std::string> List() override { return devices; }
};

} // namespace tessaly::test
