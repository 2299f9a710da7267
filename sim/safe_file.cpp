#include "sim/safe_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tessaly::sim {

namespace {

std::string Reason(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now; false when the close reports an error (a write that did
    // not reach the file).
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

ReadOutcome ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; a regular file
    // reads the same with it.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT)
            return ReadOutcome::Missing;
        error = errno == ELOOP ? "it is a symbolic link" : Reason("cannot open it");
        return ReadOutcome::Refused;
    }
    struct stat st{};
    if (::fstat(fd.Get(), &st) != 0) {
        error = Reason("cannot examine it");
        return ReadOutcome::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        return ReadOutcome::Refused;
    }
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = tooLarge;
        return ReadOutcome::Refused;
    }
    // Reads up to one byte more than allowed, so that a file that grew since
    // the check is refused too.
    std::string read(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got <= maxBytes) {
        if (got == read.size())
            read.resize(std::min(read.size() * 2, maxBytes + 1));
        const ssize_t n = ::read(fd.Get(), read.data() + got, read.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Reason("cannot read it");
            return ReadOutcome::Refused;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        error = tooLarge;
        return ReadOutcome::Refused;
    }
    read.resize(got);
    text = std::move(read);
    return ReadOutcome::Read;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error)
{
    std::string name = path + ".tmp-XXXXXX";
    Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        error = Reason("cannot create a new file beside it");
        return false;
    }
    // mkostemp makes the file private (0600); give it the mode any new file
    // of this user gets. The program has a single thread, so reading the
    // umask by setting it back is safe.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd.Get(), 0666 & ~mask) == 0;
    if (!ok)
        error = Reason("cannot set the new file's permissions");
    if (ok && !WriteAll(fd.Get(), bytes)) {
        ok = false;
        error = Reason("cannot write the new file");
    }
    if (ok && ::fsync(fd.Get()) != 0) {
        ok = false;
        error = Reason("cannot flush the new file to the disk");
    }
    if (!fd.Close() && ok) {
        ok = false;
        error = Reason("cannot close the new file");
    }
    if (ok && ::rename(name.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Reason("cannot put the new file in its place");
    }
    if (!ok) {
        ::unlink(name.c_str());
        return false;
    }
    // The rename itself lasts once the folder is on the disk too.
    Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
        ::fsync(folder.Get());
    return true;
}

} // namespace tessaly::sim
