// BMP files into NV download items, measured beside the same job done the
// usual Qt way in the same run:
//   ours: the steps of CCommonNv::BuildNumberedItem (decode, AND stretch row
//         by row, mask, dark test, packing, item);
//   Qt:   QImageReader decode, QImage::scaled to the target size with
//         Qt::SmoothTransformation, convertToFormat(Format_Mono,
//         Qt::ThresholdDither), rows copied into an item.
// Inputs: a 4000 x 3000 24-bit BMP (scaled to 832 x 624) and an 832 x 2400
// 1-bit BMP (not scaled).
//
// Qt scales and converts images on several threads, so the CPU column is
// the whole process's CPU time (MeasureProcessCPUTime), which is what the
// job costs the machine; the Time column is wall time.
//
// Besides time, each benchmark reports peak_MiB: how far the process's peak
// resident memory rose above its resident memory before one conversion
// (large blocks are kept out of the heap so that they are really returned
// between runs), and decoded_MiB, the size of the decoded image alone.
#include "nv/bmp_loader.h"
#include "nv/raster_conversion.h"
#include "nv/nv_types.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace tessaly;

// ---- Inputs ------------------------------------------------------------------

struct Inputs {
    QTemporaryDir dir;
    std::string photo;  // 4000 x 3000, 24 bits
    std::string scan;   // 832 x 2400, 1 bit

    Inputs()
    {
        photo = (dir.path() + "/photo.bmp").toStdString();
        scan = (dir.path() + "/scan.bmp").toStdString();
        {
            QImage image(4000, 3000, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    line[x] = qRgb((x * 255) / 4000, (y * 255) / 3000, ((x ^ y) * 37) & 0xFF);
            }
            image.save(QString::fromStdString(photo), "BMP"); // Qt writes 24 bits
        }
        {
            QImage image(832, 2400, QImage::Format_Mono);
            image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, ((x / 13 + y / 7) % 3 == 0) ? 1 : 0);
            }
            image.save(QString::fromStdString(scan), "BMP"); // 1 bit
        }
    }

    static Inputs& Get()
    {
        static Inputs inputs;
        return inputs;
    }
};

// ---- The two ways -----------------------------------------------------------------

// The builder's own steps. (BuildNumberedItem itself would refuse the
// photo: its list size, 104 x 3000 bytes, is above the NV area although
// its raster, 832 x 624, is not.)
std::size_t Ours(const std::string& path)
{
    const std::optional<QImage> image = LoadBmp(path);
    if (!image)
        return 0;
    std::optional<NvRasterImage> raster = ConvertToRaster(*image, kFullPrintWidth, 0.0);
    if (!raster)
        return 0;
    auto item = std::make_unique<NvDownloadItem>();
    item->name = "bench.bmp";
    item->bytes = NumberedItemBytes(std::move(*raster));
    return item->Length();
}

std::size_t QtWay(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path), "bmp");
    QImage image;
    if (!reader.read(&image))
        return 0;
    const int w = std::min(image.width(), int(kFullPrintWidth));
    const int h = int(std::uint64_t(w) * image.height() / image.width());
    const QImage scaled = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage mono = scaled.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // Qt's 1-bit rows have the printer's bit order; a set bit prints when
    // its palette colour is the dark one.
    const bool invert = mono.colorCount() > 1 && qGray(mono.color(1)) > qGray(mono.color(0));
    const int rowBytes = (w + 7) / 8;
    auto item = std::make_unique<NvDownloadItem>();
    item->bytes.reserve(6 + std::size_t(rowBytes) * h);
    for (int b : {0x01, w & 0xFF, w >> 8, h & 0xFF, h >> 8, 0x31})
        item->bytes.push_back(static_cast<std::uint8_t>(b));
    for (int y = 0; y < h; ++y) {
        const uchar* line = mono.constScanLine(y);
        for (int i = 0; i < rowBytes; ++i)
            item->bytes.push_back(invert ? std::uint8_t(~line[i]) : line[i]);
    }
    return item->Length();
}

// ---- Peak memory --------------------------------------------------------------------

long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, n, field) == 0)
            return std::stol(line.substr(n + 1));
    }
    return -1;
}

// Peak resident memory above the level before the job, in MiB; -1 when the
// kernel cannot reset the peak.
double PeakMiB(const std::function<void()>& job)
{
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
    reset.close();
    if (!reset)
        return -1;
    const long before = StatusKb("VmRSS:");
    job();
    const long peak = StatusKb("VmHWM:");
    return (peak - before) / 1024.0;
}

void Run(benchmark::State& state, const std::string& path, std::size_t (*way)(const std::string&))
{
    std::size_t length = 0;
    const double peak = PeakMiB([&] { length = way(path); });
    if (length == 0) {
        state.SkipWithError("conversion failed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(way(path));
    QImageReader reader(QString::fromStdString(path));
    const QSize size = reader.size();
    const int depth = reader.imageFormat() == QImage::Format_Mono ? 1 : 32;
    state.counters["peak_MiB"] = peak;
    state.counters["decoded_MiB"] = double(size.width()) * size.height() * depth / 8 / 1024 / 1024;
    state.counters["out_KiB"] = length / 1024.0;
}

// Decoding alone, the part both ways share.
std::size_t DecodeOnly(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path), "bmp");
    QImage image;
    return reader.read(&image) ? std::size_t(image.sizeInBytes()) : 0;
}

void BM_DecodeOnly_4000x3000_24bit(benchmark::State& state)
{
    Run(state, Inputs::Get().photo, DecodeOnly);
}
void BM_DecodeOnly_832x2400_1bit(benchmark::State& state)
{
    Run(state, Inputs::Get().scan, DecodeOnly);
}

void BM_Ours_4000x3000_24bit(benchmark::State& state)
{
    Run(state, Inputs::Get().photo, Ours);
}
void BM_Qt_4000x3000_24bit(benchmark::State& state)
{
    Run(state, Inputs::Get().photo, QtWay);
}
void BM_Ours_832x2400_1bit(benchmark::State& state)
{
    Run(state, Inputs::Get().scan, Ours);
}
void BM_Qt_832x2400_1bit(benchmark::State& state)
{
    Run(state, Inputs::Get().scan, QtWay);
}

// The part after decoding, on an image decoded once: our stretch, mask and
// packing against Qt's smooth scaling and threshold conversion.
const QImage& DecodedPhoto()
{
    static const QImage image(QString::fromStdString(Inputs::Get().photo), "bmp");
    return image;
}

void BM_OursAfterDecode_4000x3000_24bit(benchmark::State& state)
{
    const QImage& image = DecodedPhoto();
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertToRaster(image, kFullPrintWidth, 0.0));
}
void BM_QtAfterDecode_4000x3000_24bit(benchmark::State& state)
{
    const QImage& image = DecodedPhoto();
    const int w = int(kFullPrintWidth);
    const int h = int(std::uint64_t(w) * image.height() / image.width());
    for (auto _ : state) {
        const QImage scaled = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
    }
}

BENCHMARK(BM_OursAfterDecode_4000x3000_24bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QtAfterDecode_4000x3000_24bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DecodeOnly_4000x3000_24bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DecodeOnly_832x2400_1bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Ours_4000x3000_24bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Qt_4000x3000_24bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Ours_832x2400_1bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Qt_832x2400_1bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    // Large blocks always come from mmap and go back at free, so the peak
    // of one conversion is not hidden by memory kept from the one before.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Inputs::Get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
