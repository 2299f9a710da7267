/*
 * Maps COM-style port names onto Linux serial device nodes. The lister scans /dev for four name
 * groups in a fixed order, keeps a ttyS node only when the kernel reports a UART behind it, and
 * orders each group by its number. ComPortNumber parses a COM name. The resolver tries the
 * registry override first, then uses the number as a 1-based index into the lister's list. The
 * list is rebuilt on every Resolve, so the numbering follows the devices present at that moment.
 */
#include "link/port_names.h"

#include "support/registry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tessaly {

namespace {

// Numeric suffix of a device name such as "ttyUSB12", or -1.
long Suffix(const std::string& name, const std::string& prefix)
{
    // The name must be longer than the prefix, so a bare "ttyUSB" gives -1.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return -1;
    long n = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        // Digits stop being accepted once the value passes 1000000, which keeps the sum inside a
        // long.
        if (!std::isdigit(static_cast<unsigned char>(name[i])) || n > 1000000)
            return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// A ttyS node exists for every possible 8250 port; only those with a UART
// behind them are real ports.
bool IsRealSerialPort(const std::string& name)
{
    std::error_code ec;
    if (!std::filesystem::exists("/sys/class/tty/" + name + "/device", ec))
        return false;
    const int fd = ::open(("/dev/" + name).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    serial_struct info{};
    // PORT_UNKNOWN marks a node with no UART behind it; O_NONBLOCK keeps the open from waiting on
    // the line.
    const bool real = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return real;
}

} // namespace

std::vector<std::string> SysfsSerialLister::List()
{
    static const char* const groups[] = {"ttyUSB", "ttyACM", "rfcomm", "ttyS"};
    std::vector<std::string> out;
    std::error_code ec;
    for (const char* prefix : groups) {
        std::vector<std::pair<long, std::string>> found;
        for (std::filesystem::directory_iterator it("/dev", ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            const long n = Suffix(name, prefix);
            if (n < 0)
                continue;
            if (std::string(prefix) == "ttyS" && !IsRealSerialPort(name))
                continue;
            found.emplace_back(n, "/dev/" + name);
        }
        // Pairs sort by number first, so ttyUSB2 comes before ttyUSB10.
        std::sort(found.begin(), found.end());
        for (auto& f : found)
            out.push_back(std::move(f.second));
    }
    return out;
}

SysfsSerialLister& SysfsSerialLister::Instance()
{
    static SysfsSerialLister lister;
    return lister;
}

std::optional<int> ComPortNumber(const std::string& name)
{
    std::string s = name;
    // Strips the device-namespace prefix and one trailing colon, so "\\.\COM3" and "COM3:" both
    // become "COM3".
    if (s.rfind("\\\\.\\", 0) == 0)
        s.erase(0, 4);
    if (!s.empty() && s.back() == ':')
        s.pop_back();
    // Lengths 4 to 8 allow 1 to 5 digits, so n fits in an int. Example: "COM10" gives 10, while
    // "COM0" passes this check and is refused below.
    if (s.size() < 4 || s.size() > 8)
        return std::nullopt;
    for (int i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != "COM"[i])
            return std::nullopt;
    int n = 0;
    for (std::size_t i = 3; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return std::nullopt;
        n = n * 10 + (s[i] - '0');
    }
    if (n < 1)
        return std::nullopt;
    return n;
}

std::string ComPortResolver::Resolve(const std::string& name) const
{
    const auto number = ComPortNumber(name);
    if (!number)
        return name;
    std::string device;
    // An override holding an empty string is ignored, and the lookup falls through to the present
    // devices.
    if (RegReadString(store_ ? *store_ : RegistryStore::Default(), kPortOverrideKey, "COM" + std::to_string(*number), device) && !device.empty())
        return device;
    const auto present = lister_.List();
    // Example: with [/dev/ttyUSB0, /dev/ttyACM0] present, COM2 gives /dev/ttyACM0 and COM3 gives
    // "".
    if (static_cast<std::size_t>(*number) <= present.size())
        return present[static_cast<std::size_t>(*number) - 1];
    return "";
}

const ComPortResolver& ComPortResolver::Default()
{
    // With a null store, each Resolve reads the default store as it is at that moment.
    static const ComPortResolver resolver(nullptr, SysfsSerialLister::Instance());
    return resolver;
}

} // namespace tessaly
