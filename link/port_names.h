#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class RegistryStore;

// Where a user may point a COM name at a device node: REG_SZ values named
// "COM1", "COM2", ... holding a device path.
inline constexpr const char* kPortOverrideKey = "Software\\Quorvel\\Tessaly\\Ports";

// Lists the serial device nodes present on this machine, in the order that
// COM numbers are given out: /dev/ttyUSB*, /dev/ttyACM*, /dev/rfcomm*, then
// the /dev/ttyS* backed by real hardware, each group in numeric order.
class SerialDeviceLister {
public:
    virtual ~SerialDeviceLister() = default;
    virtual std::vector<std::string> List() = 0;
};

class SysfsSerialLister final : public SerialDeviceLister {
public:
    std::vector<std::string> List() override;
    static SysfsSerialLister& Instance();
};

// The COM number of a name "\\.\COMn", "COMn" or "COMn:" (any case), or
// nothing when the name is not a COM name.
std::optional<int> ComPortNumber(const std::string& name);

// Turns a port name into the device node to open. COM names go to their
// override when there is one, else to the n-th present serial device; they
// resolve to "" when there is no such device. Any other name is a path and
// is returned unchanged.
class ComPortResolver {
public:
    // A null store means the default store at the time of each lookup.
    ComPortResolver(RegistryStore* store, SerialDeviceLister& lister) : store_(store), lister_(lister) {}
    std::string Resolve(const std::string& name) const;
    // The resolver of the programs: the default store and the real devices.
    static const ComPortResolver& Default();

private:
    RegistryStore* store_;
    SerialDeviceLister& lister_;
};

} // namespace tessaly
