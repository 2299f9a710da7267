// One slider step of the NV image manager's preview on a 4000 x 3000 24-bit
// BMP, beside a full reload in the same run:
//   slider step: PreviewCache::Render with the picture already decoded and
//                scaled for the box (what a repaint costs while the slider
//                moves);
//   full reload: RenderPreview, which decodes the file, scales it and
//                lightens it (what every repaint cost before the cache).
// The box is the manager's preview frame, 240 x 180. The report's last line
// gives the ratio of the two.
#include "nv/preview.h"

#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tessaly;

const QSize kBox(240, 180);

struct Photo {
    QTemporaryDir dir;
    std::string path;
    Photo()
    {
        path = (dir.path() + "/photo.bmp").toStdString();
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb((x * 255) / 4000, (y * 255) / 3000, ((x ^ y) * 37) & 0xFF);
        }
        image.save(QString::fromStdString(path), "BMP"); // Qt writes 24 bits
    }
    static Photo& Get()
    {
        static Photo photo;
        return photo;
    }
};

void SliderStep(benchmark::State& state)
{
    PreviewCache cache;
    cache.Render(kBox, Photo::Get().path, 0);
    int slider = 0;
    for (auto _ : state) {
        slider = (slider + 1) % 101;
        benchmark::DoNotOptimize(cache.Render(kBox, Photo::Get().path, slider));
    }
    state.counters["loads"] = cache.Loads();
}
BENCHMARK(SliderStep)->Unit(benchmark::kMillisecond);

void FullReload(benchmark::State& state)
{
    int slider = 0;
    for (auto _ : state) {
        slider = (slider + 1) % 101;
        benchmark::DoNotOptimize(RenderPreview(kBox, Photo::Get().path, slider));
    }
}
BENCHMARK(FullReload)->Unit(benchmark::kMillisecond);

// Collects the two times and prints their ratio after the usual report.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_name.function_name == "SliderStep")
                step_ = run.GetAdjustedRealTime();
            else if (run.run_name.function_name == "FullReload")
                reload_ = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (step_ > 0 && reload_ > 0)
            std::printf("slider step / full reload: %.5f (%.3f ms / %.1f ms, goal 16 ms a repaint)\n", step_ / reload_,
                        step_, reload_);
    }

private:
    double step_ = 0;
    double reload_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
