// Files that are not loadable bitmaps give no entry and error -2: never a
// crash, a hang or an allocation without bound. The BMP Suite's good images
// all convert; its questionable and bad ones either convert or are refused.
#include "bmp_fixtures.h"
#include "fakes/temp_dir.h"
#include "nv/common_nv.h"
#include "nv/preview.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

void ExpectRefused(CCommonNv& nv, const std::string& path, const char* what)
{
    int error = 0;
    auto entry = nv.CreateImageEntry(1, path, 0, error);
    EXPECT_FALSE(entry) << what;
    EXPECT_EQ(error, -2) << what;
}

std::string Put32(std::uint32_t v)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

TEST(BadInput, FilesThatAreNotLoadableBitmaps)
{
    test::TempDir dir;
    CCommonNv nv;
    const std::string good = test::Bmp24Bytes(20, 20, std::vector<std::uint32_t>(400, 0x123456));

    test::WriteFile(dir.File("text.bmp"), "This is not a bitmap at all.\n");
    ExpectRefused(nv, dir.File("text.bmp"), "text");

    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::black);
    ASSERT_TRUE(png.save(QString::fromStdString(dir.File("png.bmp")), "PNG"));
    ExpectRefused(nv, dir.File("png.bmp"), "PNG named .bmp");

    test::WriteFile(dir.File("empty.bmp"), "");
    ExpectRefused(nv, dir.File("empty.bmp"), "empty");

    test::WriteFile(dir.File("cut.bmp"), good.substr(0, good.size() / 2));
    ExpectRefused(nv, dir.File("cut.bmp"), "truncated pixel rows");
    test::WriteFile(dir.File("cuthead.bmp"), good.substr(0, 30));
    ExpectRefused(nv, dir.File("cuthead.bmp"), "truncated header");

    std::string planes = good;
    planes[26] = 7; // planes must be 1
    planes[28] = 0; // bit count 0
    test::WriteFile(dir.File("damaged.bmp"), planes);
    ExpectRefused(nv, dir.File("damaged.bmp"), "damaged header");

    // A header claiming 100000 x 100000 pixels: uncompressed, the file is far
    // too short; as RLE8 (no size known beforehand) Qt's allocation limit
    // refuses the 10 GB image.
    std::string huge = good;
    huge.replace(18, 8, Put32(100000) + Put32(100000));
    test::WriteFile(dir.File("huge.bmp"), huge);
    ExpectRefused(nv, dir.File("huge.bmp"), "enormous uncompressed");
    std::string hugeRle = test::Bmp8Bytes(4, 4, std::vector<std::uint8_t>(16, 0), {0, 0xFFFFFF});
    hugeRle.replace(18, 8, Put32(100000) + Put32(100000));
    hugeRle.replace(30, 4, Put32(1)); // BI_RLE8
    test::WriteFile(dir.File("hugerle.bmp"), hugeRle);
    ExpectRefused(nv, dir.File("hugerle.bmp"), "enormous RLE");

    ExpectRefused(nv, dir.File("missing.bmp"), "missing file");
    ExpectRefused(nv, dir.Path(), "directory");
    ExpectRefused(nv, "", "empty path");

    // A FIFO would block an open until a writer comes: it must be refused
    // without opening it.
    ASSERT_EQ(::mkfifo(dir.File("fifo.bmp").c_str(), 0600), 0);
    ExpectRefused(nv, dir.File("fifo.bmp"), "fifo");
    ExpectRefused(nv, "/dev/zero", "device");

    EXPECT_TRUE(nv.images.empty());
}

TEST(BadInput, UnreadableFile)
{
    test::TempDir dir;
    CCommonNv nv;
    test::WriteSolidBmp24(dir.File("locked.bmp"), 4, 4, 0);
    fs::permissions(dir.File("locked.bmp"), fs::perms::none);
    std::string path = dir.File("locked.bmp");
    if (::geteuid() == 0) {
        // Root reads every file whatever its permissions; a write-only
        // kernel setting is a regular file that not even root can read.
        path = "/proc/sys/vm/compact_memory";
        if (!fs::exists(path))
            GTEST_SKIP() << "no file here that root cannot read";
    }
    ExpectRefused(nv, path, "unreadable");
}

std::string SuiteDir(const char* group)
{
    return fs::path(test::SuiteFile(group, "")).parent_path().string();
}

std::vector<std::string> SuiteFiles(const char* group)
{
    std::vector<std::string> files;
    const fs::path dir = SuiteDir(group);
    if (!fs::is_directory(dir))
        return files;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() == ".bmp")
            files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every step the manager takes with a file: entry, both items, preview.
int RunAllSteps(const std::string& path)
{
    CCommonNv nv;
    int error = 0;
    auto entry = nv.CreateImageEntry(1, path, 50, error);
    if (!entry)
        return error;
    int status = nv.BuildKeyCodeItem(*entry, "10");
    if (status == 0)
        status = nv.BuildNumberedItem(*entry);
    RenderPreview(QSize(300, 200), path, 30);
    return status;
}

TEST(BmpSuite, EveryGoodImageConverts)
{
    const auto files = SuiteFiles("g");
    if (files.empty())
        GTEST_SKIP() << "BMP Suite not found at " << SuiteDir("g");
    for (const auto& path : files) {
        CCommonNv nv;
        int error = 0;
        auto entry = nv.CreateImageEntry(1, path, 0, error);
        ASSERT_TRUE(entry) << path;
        EXPECT_GT(entry->size, 0u) << path;
        ASSERT_EQ(nv.BuildKeyCodeItem(*entry, "10"), 0) << path;
        ASSERT_EQ(nv.BuildNumberedItem(*entry), 0) << path;
        // The suite's pictures are mostly dark colours: something prints.
        const auto& bytes = nv.downloadItems[1]->bytes;
        EXPECT_TRUE(std::any_of(bytes.begin() + 6, bytes.end(), [](std::uint8_t b) { return b != 0; })) << path;
        const QImage preview = RenderPreview(QSize(300, 200), path, 0);
        EXPECT_NE(preview.pixel(5, 5), qRgb(255, 255, 255)) << path;
    }
}

TEST(BmpSuite, QuestionableAndBadImagesConvertOrAreRefused)
{
    auto files = SuiteFiles("q");
    const auto bad = SuiteFiles("b");
    files.insert(files.end(), bad.begin(), bad.end());
    if (files.empty())
        GTEST_SKIP() << "BMP Suite not found";
    for (const auto& path : files) {
        const int status = RunAllSteps(path);
        EXPECT_TRUE(status == 0 || status == -2) << path << " gave " << status;
    }
    // The files that must be refused: a header claiming an enormous size and
    // a file cut short.
    for (const char* name : {"reallybig.bmp", "shortfile.bmp", "badbitcount.bmp", "badplanes.bmp"})
        EXPECT_EQ(RunAllSteps(SuiteDir("b") + "/" + name), -2) << name;
}

} // namespace
} // namespace tessaly
