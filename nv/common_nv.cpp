#include "nv/common_nv.h"

#include "nv/image_file.h"
#include "nv/raster_conversion.h"
#include "protocol/common_util.h"
#include "protocol/exchange.h"
#include "protocol/status_code.h"
#include "protocol/version_gates.h"
#include "support/diagnostics.h"
#include "support/registry.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>

namespace tessaly {

namespace {

// ---- Commands ---------------------------------------------------------------
const std::string kListKeyCodes("\x1D\x28\x4C\x04\x00\x30\x40\x4B\x43", 9); // fn 64 "KC"
const std::string kClearKeyCodes("\x1D\x28\x4C\x05\x00\x30\x41\x43\x4C\x52", 10); // fn 65 "CLR"
const std::string kDeleteKeyCodeHead("\x1D\x28\x4C\x04\x00\x30\x42", 7); // fn 66, then k1 k2
const std::string kPrintKeyCodeHead("\x1D\x28\x4C\x06\x00\x30\x45", 7);  // fn 69, then k1 k2 01 01
const std::string kClearNumbered("\x08\x5E\x4C\x01\x00\x41", 6);
const std::string kDefineNumberedHead("\x08\x5E\x37", 3);                // then p0..p3 43 n
const std::string kPrintNumberHead("\x08\x5E\x4C\x04\x00\x45", 6);       // then i 01 01
constexpr char kScaleOne = 0x01;
constexpr char kAck = 0x06;
constexpr char kCan = 0x18;
const std::string kAckByte(1, kAck);
static_assert(sizeof("\x1D\x28\x4C\x04\x00\x30\x40\x4B\x43") - 1 == 9);

// ---- The key-code list reply ----------------------------------------------
//   ==> 1D 28 4C 04 00 30 40 4B 43
//   <== 37 72 40 31 30 31 31 00      '7' 'r', last block, codes "10" "11"
//   ==> 06
// A block with status 41 ('A') is followed by the next one after the ACK.
constexpr std::uint8_t kReplyHeader = 0x37;      // '7'
constexpr std::uint8_t kKeyCodeListId = 0x72;    // 'r'
constexpr std::uint8_t kMoreBlocksFollow = 0x41; // 'A'
// The printer needs a moment before each block.
constexpr std::uint32_t kKeyCodeBlockWaitMs = 150;
// One reply is collected in 1024 bytes, one Read takes at most 255.
constexpr std::size_t kKeyCodeReplyCapacity = 1024;
constexpr int kKeyCodeReadSize = 255;
// The shortest acceptable block: 37 72 status 00.
constexpr std::size_t kShortestKeyCodeReply = 4;
// A printer that keeps announcing further blocks beyond this is not
// answering sensibly (at the usual few dozen codes a block this is
// thousands of images); the list is rejected rather than read for ever.
constexpr int kMaxKeyCodeBlocks = 100;
// The NV area holds 262144 bytes: 1024 images would leave 256 bytes (a
// 32 x 64-dot picture) for each. A longer list is not a printer's answer.
constexpr std::size_t kMaxKeyCodes = 1024;
// Time bounds, so that a printer that sends a byte now and then cannot keep
// the list (and the window waiting on it) going. One block is at most 1024
// bytes, which take 4.3 s on a line at 2400 baud, the slowest rate of a
// key-code printer; a silent printer's resends take well under a second.
constexpr std::uint32_t kKeyCodeBlockTimeoutMs = 5000;
// The whole list: up to 100 blocks, each after its 150 ms wait (15 s), and
// the 2 KiB of the longest list allowed at 2400 baud (9 s).
constexpr std::uint32_t kKeyCodeListTimeoutMs = 30000;

// ---- Downloads and printing -------------------------------------------------
// Items go out in pieces of this size.
constexpr std::uint32_t kSendChunkBytes = 4096;
// "Print all" of the numbered family when no count is known.
constexpr int kNumberedPrintAllFallback = 78;
// Image numbers are one byte on the wire.
constexpr std::uint32_t kMaxNumberedImages = 255;
constexpr int kNumberedNumberRange = 256;

std::string TitleOf(const std::string& path)
{
    // The manager shows the file name; Windows-style and POSIX separators
    // both end a folder name.
    const auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string LittleEndian32(std::uint32_t value)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

} // namespace

const char* NvBuildFailureText(int status)
{
    switch (status) {
    case kNvFileNotLoadable:
        return QT_TRANSLATE_NOOP("CNVDlg", "The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.");
    case StatusCapacityExceeded:
        return QT_TRANSLATE_NOOP("CNVDlg", "NV image area too small!");
    case kNvTooLargeForKeyCode:
        return QT_TRANSLATE_NOOP("CNVDlg",
                                 "The image is too large to be stored under one key code (at most 65524 bytes, "
                                 "for example 630 rows at the full width of 832 dots).");
    case kNvNotScalable:
        return QT_TRANSLATE_NOOP(
            "CNVDlg", "The image cannot be scaled to the print width (it would have no rows, or more than 65535).");
    case kNvTooManyImages:
        return QT_TRANSLATE_NOOP("CNVDlg", "Too many images for one download (at most 255).");
    default:
        return "";
    }
}

bool UsesNumberedNvCommands(int versionNumber)
{
    return ProtocolFamilyOf(versionNumber) == ProtocolFamily::Legacy;
}

CCommonNv::CCommonNv(NvEdition edition) : edition_(edition) {}

CCommonNv::~CCommonNv() = default;

bool CCommonNv::LinkOpen() const
{
    return printer != nullptr && printer->link.connected == 1;
}

bool CCommonNv::WriteAll(const std::string& bytes)
{
    if (printer == nullptr)
        return false;
    const int n = printer->link.Write(bytes.data(), static_cast<int>(bytes.size()));
    if (n != static_cast<int>(bytes.size())) {
        printer->link.Close();
        return false;
    }
    return true;
}

int CCommonNv::SendCommand(const std::string& bytes)
{
    if (!LinkOpen())
        return StatusNotConnected;
    return WriteAll(bytes) ? StatusOk : StatusWriteFailed;
}

// ---- Key-code family ----------------------------------------------------------

struct CCommonNv::KeyCodeReply {
    // The collected bytes, with zeroed room after the capacity so that the
    // fixed offsets behind the header can always be read.
    std::array<std::uint8_t, kKeyCodeReplyCapacity + 4> bytes{};
    std::size_t length = 0;
    bool overflow = false;
    bool timedOut = false;
    bool writeFailed = false;
    int resends = 0;          // how often the collection asked again
    std::uint64_t lastAskMs = 0; // when it last did
};

// Reads until a NUL has been appended. An empty Read discards what has been
// gathered; from the third empty Read on each one asks again (askAgain), and
// the tenth time ends the collection (with an empty reply). A reply
// that fills the 1024 bytes without its NUL is not a key-code list: it is
// marked overflowed and rejected like any malformed reply. A reply still
// unfinished at the deadline (of the block or of the whole list) is marked
// timed out and rejected likewise: bytes that come now and then do not
// renew the wait.
CCommonNv::KeyCodeReply CCommonNv::CollectKeyCodeReply(std::uint64_t deadlineMs, const std::string& askAgain)
{
    KeyCodeReply reply;
    Clock& clock = printer->GetClock();
    int emptyReads = 0;
    while (reply.resends < kMaxResends) {
        if (clock.NowMs() >= deadlineMs) {
            reply.timedOut = true;
            return reply;
        }
        std::array<std::uint8_t, kKeyCodeReadSize> readBuffer{};
        const int n = printer->link.Read(readBuffer.data(), kKeyCodeReadSize);
        if (n <= 0) {
            reply.bytes.fill(0);
            reply.length = 0;
            if (++emptyReads > kQuietReadsBeforeResend) {
                reply.lastAskMs = clock.NowMs();
                if (!WriteAll(askAgain)) {
                    reply.writeFailed = true;
                    return reply;
                }
                ++reply.resends;
            }
            continue;
        }
        for (int i = 0; i < n && i < kKeyCodeReadSize; ++i) {
            if (reply.length == kKeyCodeReplyCapacity) {
                reply.overflow = true;
                return reply;
            }
            reply.bytes[reply.length++] = readBuffer[static_cast<std::size_t>(i)];
            if (readBuffer[static_cast<std::size_t>(i)] == 0x00)
                return reply;
        }
    }
    return reply;
}

// A list that fails leaves no codes behind: neither those of an earlier
// list nor those of the blocks read before the failure.
int CCommonNv::ReadKeyCodeList()
{
    if (!LinkOpen())
        return StatusNotConnected;
    Clock& clock = printer->GetClock();
    const std::uint64_t listDeadline = clock.NowMs() + kKeyCodeListTimeoutMs;
    const auto failed = [this](int status) {
        keyCodes.clear();
        return status;
    };
    // Rejects the list: CAN, and the link is closed.
    const auto rejected = [&](const char* why, std::size_t bytes) {
        DebugLog("key-code list rejected (%s), %zu bytes", why, bytes);
        WriteAll(std::string(1, kCan));
        printer->link.Close();
        return failed(StatusUnexpectedReply);
    };
    const std::uint64_t askedMs = clock.NowMs();
    if (!WriteAll(kListKeyCodes))
        return failed(StatusWriteFailed);
    std::vector<std::string> codes;
    for (int block = 0; block < kMaxKeyCodeBlocks; ++block) {
        clock.SleepMs(kKeyCodeBlockWaitMs);
        // The printer starts its list afresh for every copy of the request,
        // so only the first block is asked for again with the request; a
        // later one with the ACK that asked for it (an ACK too many only
        // makes the printer send its next blocks sooner, in their order).
        const KeyCodeReply reply = CollectKeyCodeReply(
            std::min(clock.NowMs() + kKeyCodeBlockTimeoutMs, listDeadline), block == 0 ? kListKeyCodes : kAckByte);
        if (reply.writeFailed)
            return failed(StatusWriteFailed);
        if (reply.timedOut)
            return rejected("too slow", reply.length);

        // The header is the first 37 (or the terminating 00).
        std::size_t h = 0;
        while (h < reply.length && reply.bytes[h] != kReplyHeader && reply.bytes[h] != 0x00)
            ++h;
        if (reply.overflow || reply.length < kShortestKeyCodeReply || reply.bytes[h] != kReplyHeader
            || reply.bytes[h + 1] != kKeyCodeListId)
            return rejected("malformed", reply.length);
        // Codes run from h + 3 to the NUL, two characters each; a lone last
        // character makes no code.
        std::size_t end = h + 3;
        while (end < reply.length && reply.bytes[end] != 0x00)
            ++end;
        if (codes.size() + (end - h - 3) / 2 > kMaxKeyCodes)
            return rejected("too many codes", reply.length);
        // Each further copy of the request brings the first block once more:
        // those copies are dropped before the ACK asks for the next block,
        // lest one be taken for it.
        if (block == 0 && reply.resends > 0)
            DropLateBytes(printer->link, clock, static_cast<std::size_t>(reply.resends) * reply.length,
                          reply.lastAskMs - askedMs + kLateAnswerMarginMs);
        if (!WriteAll(kAckByte))
            return failed(StatusWriteFailed);
        for (std::size_t i = h + 3; i + 1 < end; i += 2)
            codes.emplace_back(reinterpret_cast<const char*>(&reply.bytes[i]), 2);
        if (reply.bytes[h + 3] == 0x00) {
            keyCodes = std::move(codes);
            return StatusNothingStored;
        }
        if (reply.bytes[h + 2] != kMoreBlocksFollow) {
            keyCodes = std::move(codes);
            return StatusOk;
        }
    }
    // Still "more follows" after the last block allowed: stop the listing.
    return rejected("endless", 0);
}

int CCommonNv::DeleteAllImages()
{
    return SendCommand(kClearKeyCodes);
}

int CCommonNv::DeleteKeyCode(const std::string& code)
{
    if (!LinkOpen())
        return StatusNotConnected;
    if (code.size() < 2)
        return StatusKeyCodeTooShort;
    return SendCommand(kDeleteKeyCodeHead + code.substr(0, 2));
}

int CCommonNv::PrintKeyCode(const std::string& code)
{
    if (!LinkOpen())
        return StatusNotConnected;
    if (code.size() < 2)
        return StatusKeyCodeTooShort;
    return SendCommand(kPrintKeyCodeHead + code.substr(0, 2) + kScaleOne + kScaleOne);
}

int CCommonNv::PrintAllKeyCodes()
{
    if (!LinkOpen())
        return StatusNotConnected;
    if (keyCodes.empty())
        return StatusNothingStored;
    for (const std::string& code : keyCodes) {
        // Codes of the list are two characters; a shorter one (set by hand)
        // is padded with NUL rather than read past its end.
        std::string kc = code.substr(0, 2);
        kc.resize(2, '\0');
        if (!WriteAll(kPrintKeyCodeHead + kc + kScaleOne + kScaleOne))
            return StatusWriteFailed;
    }
    return StatusOk;
}

// ---- Numbered family ------------------------------------------------------------

int CCommonNv::ReadStoredCount()
{
    if (!LinkOpen())
        return StatusNotConnected;
    std::uint32_t count = 0;
    RegReadDword(kNvKey, kNvCountValue, count); // a missing value reads as 0
    // A download carries its image count in one byte: a larger stored count
    // is damage, not a count, and would make a list without bound.
    if (count > kMaxNumberedImages)
        count = 0;
    imageCount = static_cast<std::int32_t>(count);
    if (imageCount == 0)
        return StatusNothingStored;
    keyCodes.clear();
    for (std::int32_t i = 0; i < imageCount; ++i) {
        char code[12];
        std::snprintf(code, sizeof code, "%02d", static_cast<int>(i));
        keyCodes.emplace_back(code);
    }
    return StatusOk;
}

int CCommonNv::DeleteAllNumbered()
{
    const int status = SendCommand(kClearNumbered);
    if (status != StatusOk)
        return status;
    imageCount = 0;
    RegWriteDword(kNvKey, kNvCountValue, 0);
    return StatusOk;
}

int CCommonNv::BeginNumberedDownload(std::uint32_t itemCount, std::uint32_t total)
{
    if (!LinkOpen())
        return StatusNotConnected;
    if (itemCount > kMaxNumberedImages)
        return kNvTooManyImages; // n is one byte; nothing is sent
    return SendCommand(kDefineNumberedHead + LittleEndian32(total + 2) + '\x43' + static_cast<char>(itemCount));
}

int CCommonNv::PrintNumber(int number)
{
    // No open check: a closed link fails the write (300).
    if (printer == nullptr)
        return StatusNotConnected;
    const std::string command = kPrintNumberHead + static_cast<char>(number & 0xFF) + kScaleOne + kScaleOne;
    return WriteAll(command) ? StatusOk : StatusWriteFailed;
}

int CCommonNv::PrintAllNumbers()
{
    if (!LinkOpen())
        return StatusNotConnected;
    // Numbers are one byte: more than 256 would only print the same again.
    const int n = imageCount >= 1 ? std::min<int>(imageCount, kNumberedNumberRange) : kNumberedPrintAllFallback;
    for (int i = 0; i < n; ++i) {
        if (PrintNumber(i) != StatusOk)
            return StatusWriteFailed;
    }
    return StatusOk;
}

int CCommonNv::SendItem(const NvDownloadItem& item)
{
    std::uint32_t offset = 0;
    while (offset != item.Length()) {
        const int status = SendItemPiece(item, offset);
        if (status != StatusOk)
            return status;
    }
    return StatusOk;
}

int CCommonNv::SendItemPiece(const NvDownloadItem& item, std::uint32_t& offset)
{
    if (printer == nullptr)
        return StatusNotConnected;
    const std::uint32_t length = item.Length();
    if (offset >= length)
        return StatusOk;
    const std::uint32_t piece = std::min(length - offset, kSendChunkBytes);
    const int n = printer->link.Write(item.bytes.data() + offset, static_cast<int>(piece));
    if (n != static_cast<int>(piece)) {
        printer->link.Close();
        return StatusWriteFailed;
    }
    offset += piece;
    return StatusOk;
}

// ---- Image list -------------------------------------------------------------------

std::uint32_t CCommonNv::TotalImageBytes() const
{
    std::uint64_t total = 0;
    for (const auto& entry : images)
        total += entry->size;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(total, 0xFFFFFFFFu));
}

int CCommonNv::AddImage(std::unique_ptr<NvImageEntry>& entry)
{
    if (!entry)
        return StatusCapacityExceeded;
    if (std::uint64_t(TotalImageBytes()) + entry->size > kNvCapacityBytes)
        return StatusCapacityExceeded;
    images.push_back(std::move(entry));
    return StatusOk;
}

void CCommonNv::RemoveImage(int number)
{
    const auto it = std::find_if(images.begin(), images.end(),
                                 [number](const auto& entry) { return entry->number == number; });
    if (it != images.end())
        images.erase(it);
    std::uint8_t next = 1;
    for (auto& entry : images)
        entry->number = next++;
}

void CCommonNv::RemoveAllImages()
{
    images.clear();
}

// ---- Conversion ---------------------------------------------------------------------

// Each image is counted against the NV area at the width its item will be
// built with: key-code items up to the full 832 dots, the handheld's
// numbered items up to 384. (Counting a handheld key-code image at the
// printer's paper width, 576 or 384 dots, would let the list take more than
// the NV area holds once the items are built at 832.)
std::uint32_t CCommonNv::BuildWidth(bool numbered) const
{
    return edition_ == NvEdition::Handheld && numbered ? kHandheldWidth : kFullPrintWidth;
}

std::uint32_t CCommonNv::EntryWidthLimit() const
{
    return BuildWidth(printer != nullptr && UsesNumberedNvCommands(printer->VersionNumber));
}

std::unique_ptr<NvImageEntry> CCommonNv::CreateImageEntry(int number, const std::string& path,
                                                          std::uint32_t brightness, int& error)
{
    const std::optional<QImage> image = LoadImageFile(path);
    if (!image) {
        error = kNvFileNotLoadable;
        return nullptr;
    }
    auto entry = std::make_unique<NvImageEntry>();
    entry->number = static_cast<std::uint8_t>(number);
    entry->size = EntrySizeFor(static_cast<std::uint32_t>(image->width()), static_cast<std::uint32_t>(image->height()),
                               EntryWidthLimit());
    entry->title = TitleOf(path);
    entry->path = path;
    entry->brightness = brightness;
    return entry;
}

// The file is read again now. When it has changed since it was added, the
// entry takes its new size, as long as the list still fits the NV area; a
// file that no longer loads, or that outgrew the area, stops the build with
// nothing appended, so that the manager can stop the download before
// anything is sent.
int CCommonNv::ConvertEntry(NvImageEntry& entry, std::uint32_t widthLimit, std::uint32_t maxDataBytes,
                            NvRasterImage& raster)
{
    const std::optional<QImage> image = LoadImageFile(entry.path);
    if (!image)
        return kNvFileNotLoadable;
    const std::uint32_t size = EntrySizeFor(static_cast<std::uint32_t>(image->width()),
                                            static_cast<std::uint32_t>(image->height()), widthLimit);
    const bool listed = std::any_of(images.begin(), images.end(), [&entry](const auto& e) { return e.get() == &entry; });
    const std::uint64_t others = std::uint64_t(TotalImageBytes()) - (listed ? entry.size : 0);
    if (others + size > kNvCapacityBytes)
        return StatusCapacityExceeded;
    entry.size = size;

    RasterFault fault = RasterFault::None;
    std::optional<NvRasterImage> converted =
        ConvertToRaster(*image, widthLimit, MaskThreshold(entry.brightness, edition_), &fault);
    if (!converted)
        return kNvNotScalable;
    if (converted->data.size() > maxDataBytes)
        return kNvTooLargeForKeyCode;
    raster = std::move(*converted);
    return StatusOk;
}

int CCommonNv::BuildKeyCodeItem(NvImageEntry& entry, const std::string& keyCode)
{
    NvRasterImage raster;
    const int status = ConvertEntry(entry, BuildWidth(false), kMaxKeyCodeDataBytes, raster);
    if (status != StatusOk)
        return status;
    // A missing key-code character counts as byte 00.
    const auto k1 = static_cast<std::uint8_t>(keyCode.size() > 0 ? keyCode[0] : 0);
    const auto k2 = static_cast<std::uint8_t>(keyCode.size() > 1 ? keyCode[1] : 0);
    auto item = std::make_unique<NvDownloadItem>();
    item->name = entry.title;
    item->bytes = KeyCodeItemBytes(std::move(raster), k1, k2);
    downloadItems.push_back(std::move(item));
    return StatusOk;
}

int CCommonNv::BuildNumberedItem(NvImageEntry& entry)
{
    NvRasterImage raster;
    const int status = ConvertEntry(entry, BuildWidth(true), 0xFFFFFFFFu, raster);
    if (status != StatusOk)
        return status;
    auto item = std::make_unique<NvDownloadItem>();
    item->name = entry.title;
    item->bytes = NumberedItemBytes(std::move(raster));
    downloadItems.push_back(std::move(item));
    return StatusOk;
}

} // namespace tessaly
