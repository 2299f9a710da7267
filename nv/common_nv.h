#pragma once

#include "nv/nv_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {

class CCommonUtil;

// The registry key of the NV image list and of "Count".
inline constexpr const char* kNvKey = "Software\\Quorvel\\Tessaly\\NV";
inline constexpr const char* kNvCountValue = "Count";

// Outcomes of the item builders beyond the printer's status codes. The
// builders also give 401 (StatusCapacityExceeded) when a file has grown since
// it was added so that the list no longer fits the NV area.
inline constexpr int kNvFileNotLoadable = -2;      // the file no longer loads as a BMP
inline constexpr int kNvTooLargeForKeyCode = 403;  // raster above 65524 bytes: p has 16 bits
inline constexpr int kNvNotScalable = 404;         // scaled height 0 or above 65535 rows
inline constexpr int kNvTooManyImages = 405;       // a numbered download carries at most 255 images

// A sentence the manager can show for a builder's or BeginNumberedDownload's
// failure code; "" for codes that are not theirs.
const char* NvBuildFailureText(int status);

// Printers with a VersionNumber from 21000 to 100999 use the numbered NV
// commands (08 5E ...); every other value, 0 included, the key-code commands
// (GS ( L).
bool UsesNumberedNvCommands(int versionNumber);

// The protocol object of the printer's NV bit images: the manager's working
// lists (the images chosen by the user, the blocks ready for download, the
// key codes found in the printer) and every command that lists, defines,
// prints and deletes NV images, in both command families.
//
// Key-code family (GS ( L, m = 30):
//   list      1D 28 4C 04 00 30 40 4B 43        fn 64 "KC"
//             <== [junk] 37 72 s k1 k2 ... 00   s = 41 "more follows" / 40 last
//             ==> 06 (ACK) after each accepted block, 18 (CAN) on a bad one
//   clear     1D 28 4C 05 00 30 41 43 4C 52     fn 65 "CLR"
//   delete    1D 28 4C 04 00 30 42 k1 k2        fn 66
//   define    1D 28 4C pL pH 30 43 30 k1 k2 01 xL xH yL yH 31 data   fn 67
//   print     1D 28 4C 06 00 30 45 k1 k2 01 01  fn 69, scale 1 x 1
// Numbered family (08 5E):
//   clear     08 5E 4C 01 00 41
//   define    08 5E 37 p0 p1 p2 p3 43 n  then n items 01 xL xH yL yH 31 data
//             p = total item bytes + 2 (the 43 and n), little-endian
//   print     08 5E 4C 04 00 45 i 01 01
// The numbered printer cannot list its images; "Count" in the registry holds
// how many the last numbered download sent.
class CCommonNv {
public:
    explicit CCommonNv(NvEdition edition = NvEdition::Desktop);
    virtual ~CCommonNv();
    CCommonNv(const CCommonNv&) = delete;
    CCommonNv& operator=(const CCommonNv&) = delete;

    // The main window binds the NV object to its printer object each time it
    // starts the NV image manager. Unbound, every printer operation gives 101.
    void Bind(CCommonUtil& util) { printer = &util; }
    NvEdition Edition() const { return edition_; }

    // ---- Printer commands (StatusCode results) --------------------------
    int ReadKeyCodeList();
    int DeleteAllImages();
    int DeleteKeyCode(const std::string& code);
    int PrintKeyCode(const std::string& code);
    int PrintAllKeyCodes();
    int ReadStoredCount();
    int DeleteAllNumbered();
    int BeginNumberedDownload(std::uint32_t itemCount, std::uint32_t total);
    int PrintNumber(int number);
    int PrintAllNumbers();
    int SendItem(const NvDownloadItem& item);
    // One piece of SendItem: the next (up to) 4096 bytes from offset, which
    // advances by what went out. The runner sends one piece per timer event
    // so that its window stays alive during a long item.
    int SendItemPiece(const NvDownloadItem& item, std::uint32_t& offset);

    // ---- Image list (no printer traffic) ---------------------------------
    std::uint32_t TotalImageBytes() const;
    // Takes the entry (leaving the pointer empty) and returns 0, or returns
    // 401 and leaves it with the caller when the NV area would overflow.
    int AddImage(std::unique_ptr<NvImageEntry>& entry);
    // Destroys the first entry with that number and renumbers the rest 1, 2 ...
    void RemoveImage(int number);
    void RemoveAllImages();

    // ---- Conversion -------------------------------------------------------
    // A new entry for the BMP at path, or nothing with error -2 when the file
    // does not load as a bitmap.
    std::unique_ptr<NvImageEntry> CreateImageEntry(int number, const std::string& path, std::uint32_t brightness,
                                                   int& error);
    // Convert the entry's file (read again now) and append a download item.
    // 0 on success; otherwise nothing is appended and the code says why
    // (kNvFileNotLoadable, 401, kNvTooLargeForKeyCode, kNvNotScalable).
    int BuildKeyCodeItem(NvImageEntry& entry, const std::string& keyCode);
    int BuildNumberedItem(NvImageEntry& entry);
    void DestroyDownloadItems() { downloadItems.clear(); }

    // ---- State ------------------------------------------------------------
    std::int32_t imageCount = 0;
    std::uint32_t printerChecked = 0;
    std::vector<std::unique_ptr<NvDownloadItem>> downloadItems;
    std::vector<std::unique_ptr<NvImageEntry>> images;
    std::vector<std::string> keyCodes;
    CCommonUtil* printer = nullptr;

private:
    bool LinkOpen() const;
    // One Write of the whole command; a short write closes the link.
    bool WriteAll(const std::string& bytes);
    int SendCommand(const std::string& bytes);
    // Collects one reply of the key-code list, by the given time at the
    // latest, sending askAgain when the printer stays quiet.
    struct KeyCodeReply;
    KeyCodeReply CollectKeyCodeReply(std::uint64_t deadlineMs, const std::string& askAgain);
    int ConvertEntry(NvImageEntry& entry, std::uint32_t widthLimit, std::uint32_t maxDataBytes,
                     NvRasterImage& raster);
    // The width an item is built with, in the given family, and the one an
    // entry's size is counted at (the printer's family now).
    std::uint32_t BuildWidth(bool numbered) const;
    std::uint32_t EntryWidthLimit() const;

    NvEdition edition_;
};

} // namespace tessaly
