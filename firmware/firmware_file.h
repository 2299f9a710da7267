#pragma once

#include <cstddef>
#include <string>

namespace tessaly {

// The largest firmware file that is sent. Printer firmware images are a few
// hundred kilobytes to a few megabytes; a file beyond this bound is not one,
// and reading it whole would only exhaust memory.
inline constexpr std::size_t kMaxFirmwareBytes = std::size_t{64} << 20;

enum class FirmwareFileStatus {
    Read,       // bytes holds the whole file
    CannotOpen, // missing, unreadable, or not a regular file (a folder, a FIFO, a device)
    Empty,      // nothing to send
    TooLarge,   // more than kMaxFirmwareBytes
};

// Reads a firmware file whole, for reading only, so that a read-only file
// (from an archive, a read-only medium or a system folder) can be sent. Only
// a regular file is read: opening never waits for a FIFO's writer or a
// device. The file is closed before it returns; bytes is left empty unless
// the status is Read.
FirmwareFileStatus ReadFirmwareFile(const std::string& path, std::string& bytes);

} // namespace tessaly
