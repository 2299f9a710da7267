#include "firmware/firmware_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

FirmwareFileStatus ReadFirmwareFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // Non-blocking, so that opening a FIFO does not wait for a writer; the
    // type is checked on the open descriptor before anything is read.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return FirmwareFileStatus::CannotOpen;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return FirmwareFileStatus::CannotOpen;
    if (static_cast<unsigned long long>(info.st_size) > kMaxFirmwareBytes)
        return FirmwareFileStatus::TooLarge;

    // Read to the end rather than trusting the size: the file may grow or
    // shrink while it is read. One byte beyond the bound tells a file that
    // grew past it.
    std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == content.size()) {
            if (content.size() > kMaxFirmwareBytes)
                return FirmwareFileStatus::TooLarge;
            content.resize(std::min(content.size() * 2, kMaxFirmwareBytes + 1));
        }
        const ssize_t n = ::read(file.get(), content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FirmwareFileStatus::CannotOpen;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (done == 0)
        return FirmwareFileStatus::Empty;
    content.resize(done);
    bytes = std::move(content);
    return FirmwareFileStatus::Read;
}

} // namespace tessaly
