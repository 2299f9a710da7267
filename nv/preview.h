#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>

namespace tessaly {

// The colour preview of the NV image manager for a box of the given size:
// white with a one-pixel black border; when path names a loadable image
// (W x H), the image scaled with the AND stretch to pw x ph, where pw is
// box width x W / 832 for an image narrower than the box and the box width
// otherwise, and ph = H x pw / W, every colour part c lightened to
// min(255, c + slider x 255 / 100), drawn at the top-left corner and clipped
// to the box. An empty path, or a file that no longer loads, shows the empty
// box. Only the visible rows are computed.
QImage RenderPreview(QSize box, const std::string& path, int slider);

// The same preview, keeping the decoded and scaled picture of the last path
// and box: moving the slider only lightens it again. The file is read again
// when the path or the box changes, or when the file changed on disk (its
// modification time, size or inode).
class PreviewCache {
public:
    QImage Render(QSize box, const std::string& path, int slider);
    // How often a file has been decoded (for tests and measurements).
    int Loads() const { return loads_; }
    void Clear();

private:
    struct FileStamp {
        std::int64_t modifiedNs = -1;
        std::int64_t size = -1;
        std::uint64_t inode = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const std::string& path);

    std::string path_;
    QSize box_;
    FileStamp stamp_;
    bool valid_ = false;
    QImage scaled_; // visible part, not lightened; null when nothing shows
    int loads_ = 0;
};

} // namespace tessaly
