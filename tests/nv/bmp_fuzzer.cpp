// libFuzzer target for the BMP path: any bytes as a file must give either a
// raster and a preview or a refusal; never a crash, a hang or an allocation
// without bound. The bytes stand in an anonymous memory file, opened by its
// /proc path like any file the user picks, so that a run leaves no file
// behind. Build with clang and -DTESSALY_FUZZ=ON; run for a bounded time,
// e.g. nv_bmp_fuzzer -max_total_time=300 ../shared/bmpsuite/g
#include "nv/bmp_loader.h"
#include "nv/nv_types.h"
#include "nv/preview.h"
#include "nv/raster_conversion.h"

#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One memory file for the whole run, emptied and refilled for each input.
    static const int fd = ::memfd_create("nv_bmp_fuzzer", MFD_CLOEXEC);
    if (fd < 0)
        __builtin_trap();
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        __builtin_trap();
    if (const auto image = tessaly::LoadBmp(path)) {
        const double threshold = size > 0 ? tessaly::MaskThreshold(data[0] % 101, tessaly::NvEdition::Desktop) : 0.0;
        if (auto raster = tessaly::ConvertToRaster(*image, tessaly::kFullPrintWidth, threshold)) {
            const std::size_t expected =
                tessaly::NvRasterImage::RowBytes(raster->width) * std::size_t(raster->height);
            if (raster->data.size() != expected)
                __builtin_trap();
            tessaly::KeyCodeItemBytes(std::move(*raster), '1', '0');
        }
    }
    tessaly::RenderPreview(QSize(120, 90), path, size > 1 ? data[1] % 101 : 0);
    return 0;
}
