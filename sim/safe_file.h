#pragma once

#include <cstddef>
#include <string>

namespace tessaly::sim {

// The virtual printer program's own files (its state file, the firmware it
// received): read without being led to a link, a FIFO or a device, and
// replaced whole, never written through whatever stands at a guessable name.

enum class ReadOutcome { Read, Missing, Refused };

// Reads the regular file at path when it holds at most maxBytes. A missing
// file is Missing; a symbolic link, a FIFO, a device, a folder or a larger
// file is Refused with the reason in error. The file is opened without
// following a link and without blocking, and checked on the opened
// descriptor, so that nothing can be swapped in between check and read.
ReadOutcome ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);

// Writes bytes to a new file of a unique name in path's folder (created
// exclusively, so a link planted there is never followed), flushes it to
// the disk and renames it over path: path then holds either its old bytes
// or all of the new ones. The new file gets the usual permissions (0666
// less the umask). False with the reason in error; the old file stays.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error);

} // namespace tessaly::sim
