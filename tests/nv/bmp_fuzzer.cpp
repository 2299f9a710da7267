// libFuzzer target for the BMP path: any bytes as a file must give either a
// raster and a preview or a refusal; never a crash, a hang or an allocation
// without bound. Build with clang and -DTESSALY_FUZZ=ON; run for a bounded
// time, e.g. nv_bmp_fuzzer -max_total_time=300 ../shared/bmpsuite/g
#include "nv/bmp_loader.h"
#include "nv/nv_types.h"
#include "nv/preview.h"
#include "nv/raster_conversion.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/nv_bmp_fuzzer." + std::to_string(::getpid()) + ".bmp";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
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
