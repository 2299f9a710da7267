#pragma once

#include "link/usb_discovery.h"
#include "support/os_seam.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tessaly::test {

// What a test puts at one interface index of the USB printer class.
enum class UsbSlot {
    Printer,   // a printer that can be opened
    Busy,      // a printer that another program holds: its open fails
    EnumError, // the index cannot be enumerated
    NoDetail,  // enumerated, but its device path cannot be fetched
};

// USB printers at chosen interface indices. Index i holds present[i]; the
// list ends after the last slot (or never, with endless set: every further
// index then fails to enumerate). A printer's path is "/dev/usb/lp<i>"
// unless paths names another. Records every index that discovery asked for.
class FakeUsbPrinters final : public UsbPrinterEnumerator {
public:
    std::vector<UsbSlot> present;
    std::map<std::size_t, std::string> paths;
    bool endless = false;
    bool unavailable = false; // the system cannot list devices at all
    std::vector<std::size_t> asked;
    int setsMade = 0;
    int setsReleased = 0;

    // Printers that can be opened at the given indices, enumeration errors
    // at every other index up to the last printer.
    static std::vector<UsbSlot> PrintersAt(std::initializer_list<std::size_t> indices)
    {
        std::vector<UsbSlot> s;
        for (std::size_t i : indices) {
            if (s.size() <= i)
                s.resize(i + 1, UsbSlot::EnumError);
            s[i] = UsbSlot::Printer;
        }
        return s;
    }

    std::string PathOf(std::size_t index) const
    {
        const auto it = paths.find(index);
        return it != paths.end() ? it->second : "/dev/usb/lp" + std::to_string(index);
    }
    // Paths of the entries marked Busy, for the seam to refuse.
    std::set<std::string> BusyPaths() const
    {
        std::set<std::string> busy;
        for (std::size_t i = 0; i < present.size(); ++i)
            if (present[i] == UsbSlot::Busy)
                busy.insert(PathOf(i));
        return busy;
    }

    std::unique_ptr<UsbDeviceSet> PresentPrinters() override
    {
        if (unavailable)
            return nullptr;
        ++setsMade;
        return std::make_unique<Set>(*this);
    }

private:
    class Set final : public UsbDeviceSet {
    public:
        explicit Set(FakeUsbPrinters& owner) : owner_(owner) {}
        ~Set() override { ++owner_.setsReleased; }

        UsbEnumResult EnumInterface(std::size_t index, UsbInterfaceData& data) override
        {
            owner_.asked.push_back(index);
            if (index >= owner_.present.size())
                return owner_.endless ? UsbEnumResult::Failed : UsbEnumResult::NoMoreItems;
            if (owner_.present[index] == UsbSlot::EnumError)
                return UsbEnumResult::Failed;
            data.index = index;
            data.node = "slot" + std::to_string(index);
            return UsbEnumResult::Found;
        }

        bool InterfaceDetail(const UsbInterfaceData& data, std::string& path) override
        {
            if (owner_.present.at(data.index) == UsbSlot::NoDetail)
                return false;
            path = owner_.PathOf(data.index);
            return true;
        }

    private:
        FakeUsbPrinters& owner_;
    };
};

// An operating system that has only device nodes: opens succeed except for
// the paths in busy, and every open and close is counted. Nothing can be
// read or written; sockets cannot be made.
class UsbOpenSeam final : public OsSeam {
public:
    std::set<std::string> busy;
    std::vector<std::string> opened;     // every path asked for, in order
    std::vector<bool> openedExclusive;
    std::set<int> open;                  // descriptors not yet closed
    int closes = 0;

    int OpenDevice(const std::string& path, bool exclusive) override
    {
        opened.push_back(path);
        openedExclusive.push_back(exclusive);
        if (busy.count(path))
            return -1;
        open.insert(next_);
        return next_++;
    }
    void CloseDevice(int fd) override
    {
        ++closes;
        open.erase(fd);
    }
    bool GetLineState(int) override { return false; }
    bool SetLineState(int, const LineSettings&) override { return false; }
    bool SetTimeouts(int, const PortTimeouts&) override { return false; }
    bool Purge(int) override { return false; }
    bool GetModemStatus(int, std::uint32_t&) override { return false; }
    bool ClearEventMask(int) override { return false; }
    long WriteDevice(int, const void*, std::size_t) override { return -1; }
    long ReadDevice(int, void*, std::size_t) override { return -1; }
    int OpenSocket() override { return -1; }
    bool ConnectSocket(int, std::uint32_t, std::uint16_t, std::uint32_t) override { return false; }
    long Send(int, const void*, std::size_t) override { return -1; }
    long Recv(int, void*, std::size_t) override { return -1; }
    void CloseSocket(int) override {}
    int WaitReadable(int, std::uint32_t) override { return -1; }
    int WaitWritable(int, std::uint32_t) override { return -1; }

private:
    int next_ = 10;
};

} // namespace tessaly::test
