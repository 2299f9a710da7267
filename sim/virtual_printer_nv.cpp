// The virtual printer's NV images: the key-code family (GS ( L) and the
// numbered family (08 5E 4C, 08 5E 37).

#include "sim/printer_limits.h"
#include "sim/recent.h"
#include "sim/virtual_printer.h"

#include <algorithm>

namespace tessaly::sim {

using namespace detail;

namespace {

// A key code is exactly two bytes, each printable ASCII from 0x20 to 0x7E; a one-byte code, or one
// holding a control byte, fails.
bool ValidKeyCode(const std::string& code)
{
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) {
               const auto b = static_cast<unsigned char>(c);
               return b >= 0x20 && b <= 0x7E;
           });
}

} // namespace

// ---- NV images ------------------------------------------------------------

std::vector<std::string> VirtualPrinter::KeyCodes() const
{
    // Definition order holds because DefineKeyCodeImage appends new codes and replaces existing
    // ones in place.
    std::vector<std::string> codes;
    for (const KeyCodeImage& k : state_.keyCodeImages)
        codes.push_back(k.keyCode);
    return codes;
}

const NvImage* VirtualPrinter::ImageByKeyCode(const std::string& keyCode) const
{
    // Linear search; the returned pointer points into the vector and goes stale once keyCodeImages
    // grows, shrinks or is cleared.
    for (const auto& k : state_.keyCodeImages) {
        if (k.keyCode == keyCode)
            return &k.image;
    }
    return nullptr;
}

void VirtualPrinter::DefineKeyCodeImage(const std::string& keyCode, const NvImage& image)
{
    // A redefined code keeps its place in the list. Nothing here checks the code or the capacity;
    // ParseKeyCodeNv does that before calling.
    for (auto& k : state_.keyCodeImages) {
        if (k.keyCode == keyCode) {
            k.image = image;
            return;
        }
    }
    state_.keyCodeImages.push_back({keyCode, image});
}

// Counts only raster data bytes of both families, not widths, heights or key codes.
std::size_t VirtualPrinter::NvBytesUsed() const
{
    std::size_t n = 0;
    for (const auto& k : state_.keyCodeImages)
        n += k.image.data.size();
    for (const auto& image : state_.numberedImages)
        n += image.data.size();
    return n;
}

// 1D 28 4C pL pH m fn ...: NV graphics by key code.
VirtualPrinter::Parse VirtualPrinter::ParseKeyCodeNv()
{
    const auto at = [this](std::size_t i) { return In(i); };
    if (Avail() < 5)
        return Parse::NeedMore;
    // p is little-endian and counts every byte after pH (m, fn and the parameters): pL=0x04,
    // pH=0x00 gives p=4 and a 9-byte command, such as 1D 28 4C 04 00 30 40 'K' 'C'.
    const std::size_t p = at(3) + 256u * at(4);
    const std::size_t total = 5 + p;
    // With p below 2 there is no room for m and fn. The bytes already here are consumed and
    // discardLeft_ holds the rest: p=1 with 5 bytes buffered consumes 5 and leaves 1 to skip.
    if (p < 2) {
        Consume(std::min(Avail(), total), "Malformed GS ( L", Format("length %d", int(p)));
        discardLeft_ = total - std::min(Avail(), total);
        return Parse::Done;
    }
    // m and fn must be present before the command can be classified.
    if (Avail() < 7)
        return Parse::NeedMore;
    const std::uint8_t m = at(5);
    const std::uint8_t fn = at(6);
    const bool known = m == 0x30 && (fn == 0x40 || fn == 0x41 || fn == 0x42 || fn == 0x43 || fn == 0x45);
    // Only fn 0x43 may carry more than kMaxSmallParams. Unknown functions and oversized others are
    // dropped as soon as the header is here, without waiting for all p bytes.
    if (!known || (fn != 0x43 && p > kMaxSmallParams)) {
        const std::size_t have = std::min(Avail(), total);
        Consume(have, "Unknown GS ( L function", Format("m=0x%02X fn=0x%02X, length %d skipped", m, fn, int(p)));
        discardLeft_ = total - have;
        return Parse::Done;
    }
    // Accepted commands, including a define of up to 65535 parameter bytes, are handled only once
    // they are fully buffered.
    if (Avail() < total)
        return Parse::NeedMore;
    // The parameters exclude m and fn: p-2 bytes from offset 7.
    const std::string params = Sub(7, p - 2);

    switch (fn) {
    case 0x40: // key-code list
        if (params != "KC") {
            Consume(total, "Malformed key-code list request", Printable(params) + " (not \"KC\"), ignored");
            break;
        }
        // The listing works on a copy of the codes taken now. listingActive_ is set before the
        // first block, and SendKeyCodeBlock clears it when that block is the last.
        listingLeft_ = KeyCodes();
        listingActive_ = true;
        Consume(total, "List key codes", Format("%d key codes", int(listingLeft_.size())));
        SendKeyCodeBlock();
        break;
    case 0x41: // delete all
        if (params == "CLR") {
            const int n = static_cast<int>(state_.keyCodeImages.size());
            state_.keyCodeImages.clear();
            Consume(total, "Delete all NV images", Format("%d deleted", n));
        } else {
            Consume(total, "Malformed delete-all", Printable(params) + " (not \"CLR\"), ignored");
        }
        break;
    case 0x42: { // delete one
        const std::string code = params.substr(0, 2);
        auto& images = state_.keyCodeImages;
        const auto it = std::find_if(images.begin(), images.end(), [&](const auto& k) { return k.keyCode == code; });
        // Deletion needs exactly two parameter bytes. Longer parameters are logged as "not stored"
        // even when their first two bytes name a stored code.
        const bool found = params.size() == 2 && it != images.end();
        if (found)
            images.erase(it);
        Consume(total, "Delete NV image", "key code " + Printable(code) + (found ? "" : " (not stored)"));
        break;
    }
    case 0x45: { // print
        PrintRecord r;
        r.keyCode = params.substr(0, 2);
        // Missing scale bytes read as 0.
        r.scaleX = params.size() > 2 ? static_cast<std::uint8_t>(params[2]) : 0;
        r.scaleY = params.size() > 3 ? static_cast<std::uint8_t>(params[3]) : 0;
        // Found needs exactly four parameter bytes and a stored image, yet the attempt is recorded
        // either way.
        r.found = params.size() == 4 && ImageByKeyCode(r.keyCode) != nullptr;
        RecordPrint(r);
        Consume(total, "Print NV image",
                "key code " + Printable(r.keyCode) + Format(", scale %d x %d", r.scaleX, r.scaleY) +
                    (r.found ? "" : " (not stored, nothing printed)"));
        break;
    }
    case 0x43: { // define a raster image
        // a kc1 kc2 b xL xH yL yH c data
        std::string problem;
        NvImage image;
        std::string code;
        if (params.size() < 9) {
            problem = "too short";
        } else {
            code = params.substr(1, 2);
            // Width and height are little-endian: xL=0x40, xH=0x01 gives 320 dots.
            image.width = static_cast<std::uint8_t>(params[4]) + 256 * static_cast<std::uint8_t>(params[5]);
            image.height = static_cast<std::uint8_t>(params[6]) + 256 * static_cast<std::uint8_t>(params[7]);
            image.data = params.substr(9);
            // The size of the image this code already holds is subtracted in the capacity check,
            // so a redefinition counts only its net change. With 1000 bytes used, 200 of them this
            // code's, a 300-byte image is checked as 1100.
            const std::size_t existing = ImageByKeyCode(code) ? ImageByKeyCode(code)->data.size() : 0;
            // The checks run in order, and only the first failure is reported. The data must be
            // exactly RowBytes() times height bytes.
            if (params[0] != 0x30 || params[3] != 0x01 || params[8] != 0x31)
                problem = "not a one-colour raster (a, b or c)";
            else if (!ValidKeyCode(code))
                problem = "key code outside 20-7E";
            else if (image.width == 0 || image.height == 0)
                problem = "empty image";
            else if (image.data.size() != image.RowBytes() * static_cast<std::size_t>(image.height))
                problem = Format("data is %d bytes, %d x %d needs ", int(image.data.size()), image.width,
                                 image.height) +
                          std::to_string(image.RowBytes() * static_cast<std::size_t>(image.height));
            else if (NvBytesUsed() - existing + image.data.size() > kNvCapacityBytes)
                problem = "NV memory full";
        }
        // A refused define leaves stored images untouched, but the whole command is still consumed
        // and logged.
        if (problem.empty())
            DefineKeyCodeImage(code, image);
        Consume(total, "Define NV image",
                "key code " + Printable(code) + Format(", %d x %d dots", image.width, image.height) +
                    (problem.empty() ? "" : " (refused: " + problem + ")"));
        break;
    }
    default:
        break;
    }
    return Parse::Done;
}

void VirtualPrinter::SendKeyCodeBlock()
{
    // Takes up to keyCodesPerBlock_ codes from the front of the listing. The setter never lets
    // this count be 0, so each block makes progress.
    const std::size_t n = std::min(keyCodesPerBlock_, listingLeft_.size());
    std::string codes;
    for (std::size_t i = 0; i < n; ++i)
        codes += listingLeft_[i];
    listingLeft_.erase(listingLeft_.begin(), listingLeft_.begin() + static_cast<long>(n));
    const bool more = !listingLeft_.empty();
    // Block layout: 37 72, then 'A' when more codes remain or '@' for the last block, the two-byte
    // codes back to back, and a NUL. With 45 codes and 40 per block, the first block is 'A' with
    // 80 code bytes and the second is '@' with 10. With no codes, a single '@' block is sent.
    const std::string reply = std::string("\x37\x72", 2) + (more ? 'A' : '@') + codes + '\0';
    Reply(reply);
    log_.Add(clock_.NowMs(), "Key-code block", Format("%d codes, ", int(n)) + (more ? "more follow" : "last"),
             std::string(), reply);
    listingActive_ = more;
}

void VirtualPrinter::RecordPrint(const PrintRecord& record)
{
    state_.printed.push_back(record);
    // KeepNewest trims the list to the newest records; printedDropped_ grows by the count it
    // removes.
    printedDropped_ += KeepNewest(state_.printed, kKeptPrintRecords);
}

// 08 5E 4C pL pH fn ...: numbered NV images.
VirtualPrinter::Parse VirtualPrinter::ParseNumberedNv()
{
    const auto at = [this](std::size_t i) { return In(i); };
    if (Avail() < 5)
        return Parse::NeedMore;
    // Here p counts fn and its parameters. p=0 has no fn, and anything above kMaxSmallParams is
    // skipped from the header on, with the unreceived part left in discardLeft_.
    const std::size_t p = at(3) + 256u * at(4);
    const std::size_t total = 5 + p;
    if (p == 0 || p > kMaxSmallParams) {
        const std::size_t have = std::min(Avail(), total);
        Consume(have, "Malformed numbered NV command", Format("length %d skipped", int(p)));
        discardLeft_ = total - have;
        return Parse::Done;
    }
    if (Avail() < total)
        return Parse::NeedMore;
    const std::uint8_t fn = at(5);
    // The parameters are the p-1 bytes after fn.
    const std::string params = Sub(6, p - 1);
    // Delete-all must carry no parameters (p=1), and print exactly three: number, scaleX, scaleY.
    // Other shapes are logged as unknown.
    if (fn == 0x41 && params.empty()) {
        const int n = static_cast<int>(state_.numberedImages.size());
        state_.numberedImages.clear();
        Consume(total, "Delete all numbered images", Format("%d deleted", n));
    } else if (fn == 0x45 && params.size() == 3) {
        PrintRecord r;
        r.numbered = true;
        r.number = static_cast<std::uint8_t>(params[0]);
        r.scaleX = static_cast<std::uint8_t>(params[1]);
        r.scaleY = static_cast<std::uint8_t>(params[2]);
        // The number is a zero-based index, so with three images stored, numbers 0 to 2 are found
        // and 3 is not.
        r.found = static_cast<std::size_t>(r.number) < state_.numberedImages.size();
        RecordPrint(r);
        Consume(total, "Print numbered image",
                Format("number %d, scale %d x %d", r.number, r.scaleX, r.scaleY) +
                    (r.found ? "" : " (not stored, nothing printed)"));
    } else {
        Consume(total, "Unknown numbered NV function", Format("fn=0x%02X, length %d, ignored", fn, int(p)));
    }
    return Parse::Done;
}

// 08 5E 37 p0 p1 p2 p3 43 n, then n images back to back, each
// 01 xL xH yL yH 31 data. p counts the bytes after it (43, n and the images).
VirtualPrinter::Parse VirtualPrinter::ParseNumberedDefine()
{
    const auto at = [this](std::size_t i) { return In(i); };
    if (Avail() < 7)
        return Parse::NeedMore;
    // A four-byte little-endian length, widened to 64 bits before shifting. The bytes 0A 00 00 00
    // give p=10 and a total of 17.
    const std::uint64_t p = at(3) | (std::uint64_t(at(4)) << 8) | (std::uint64_t(at(5)) << 16) |
                            (std::uint64_t(at(6)) << 24);
    // Only the 7 header bytes are consumed here.
    if (p < 2) {
        Consume(7, "Malformed numbered define", Format("length %d", int(p)));
        return Parse::Done;
    }
    if (p > kMaxNumberedDefineBytes) {
        Consume(7, "Numbered define refused", "announces " + std::to_string(p) + " bytes, more than the NV area");
        // Only the header is consumed; discardLeft_ then skips the whole announced body, so none
        // of it is buffered.
        discardLeft_ = p;
        return Parse::Done;
    }
    const std::size_t total = 7 + static_cast<std::size_t>(p);
    if (Avail() < total)
        return Parse::NeedMore;
    // n sits at offset 8 and the images start at 9. Each image has a 6-byte header (01, xL xH, yL
    // yH, 31) followed by RowBytes() times height data bytes.
    const int count = at(8);
    std::string problem;
    std::vector<NvImage> images;
    if (at(7) != 0x43)
        problem = "byte after the length is not 43";
    std::size_t off = 9;
    // Stops at the first bad image. One image of s data bytes needs total = 9+6+s, that is p =
    // 8+s.
    for (int i = 0; problem.empty() && i < count; ++i) {
        if (off + 6 > total) {
            problem = Format("image %d header missing", i);
            break;
        }
        NvImage image;
        image.width = at(off + 1) + 256 * at(off + 2);
        image.height = at(off + 3) + 256 * at(off + 4);
        if (at(off) != 0x01 || at(off + 5) != 0x31) {
            problem = Format("image %d is not a one-colour raster", i);
            break;
        }
        const std::size_t size = image.RowBytes() * static_cast<std::size_t>(image.height);
        if (image.width == 0 || image.height == 0) {
            problem = Format("image %d is empty", i);
            break;
        }
        if (off + 6 + size > total) {
            problem = Format("image %d runs past the announced length", i);
            break;
        }
        image.data = Sub(off + 6, size);
        images.push_back(std::move(image));
        off += 6 + size;
    }
    // Trailing bytes are refused. With n=0, p must be exactly 2.
    if (problem.empty() && off != total)
        problem = std::to_string(total - off) + " bytes left over after the images";
    std::size_t bytes = 0;
    for (const auto& image : images)
        bytes += image.data.size();
    // Only key-code images count against the capacity, because a define replaces every numbered
    // image.
    std::size_t keyCodeBytes = 0;
    for (const auto& k : state_.keyCodeImages)
        keyCodeBytes += k.image.data.size();
    if (problem.empty() && keyCodeBytes + bytes > kNvCapacityBytes)
        problem = "NV memory full";
    // All or nothing: the numbered set is replaced only when every image parsed and fits;
    // otherwise the old set stays.
    if (problem.empty())
        state_.numberedImages = std::move(images);
    // The count logged is n as announced; the byte total covers only the images parsed before any
    // problem.
    Consume(total, "Define numbered images",
            Format("%d images, %d data bytes", count, int(bytes)) + (problem.empty() ? "" : " (refused: " + problem + ")"));
    return Parse::Done;
}

} // namespace tessaly::sim
