#pragma once

#include <string>

namespace tessaly::test {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Number of descriptors this process has open.
int OpenDescriptorCount();

// The whole contents of a file; empty when it cannot be read.
std::string FileText(const std::string& path);

} // namespace tessaly::test
