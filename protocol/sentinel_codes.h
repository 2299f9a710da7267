#pragma once

#include <array>
#include <optional>
#include <string>

namespace tessaly {

// The MSR sentinel codes as the user enters them: either the characters
// themselves or hexadecimal byte pairs ("0A 1F 10 4C").

// Converts hexadecimal byte pairs into bytes. Leading and trailing white
// space is ignored, blanks between pairs are skipped; a character left over
// without a partner empties the whole result (that is no failure: the length
// check decides). Nothing when a pair holds a character that is no
// hexadecimal digit, and also for a digit left without its partner when
// unpairedDigitFails is set.
std::optional<std::string> HexPairsToBytes(const std::string& text, bool unpairedDigitFails = false);

// Failure texts of the sentinel checks.
// The sentinel dialog shows them translated (context "CDlg_MsrAdvance");
// the marker lets the language packs' source scan find them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
inline constexpr const char* kInvalidHexText = QT_TRANSLATE_NOOP("CDlg_MsrAdvance", "Invalid HEXA Format!!");
inline constexpr const char* kSentinelLengthText =
    QT_TRANSLATE_NOOP("CDlg_MsrAdvance", "Sentinel length is over 10 ( length range : 1~10 )");
inline constexpr const char* kSentinelRangeText =
    QT_TRANSLATE_NOOP("CDlg_MsrAdvance", "Sentinel is invalid value (0x20~0x7F)");

inline constexpr std::size_t kMaxSentinelLength = 10;

// Checks one code: a start code holds 1 to 10 bytes, an end code 0 to 10,
// each byte from 0x20 to 0x7F. Returns the failure text, or nullptr.
const char* CheckSentinelCode(const std::string& code, bool isStartCode);

// What the sentinel dialogs do on OK: in hexadecimal entry, convert the six
// codes (start codes of tracks 1-3, then end codes of tracks 1-3) in place,
// the first that fails stopping with kInvalidHexText; then check them in
// the same order. Returns the first failure text, or nullptr.
const char* ConvertAndCheckSentinels(std::array<std::string, 3>& startCodes, std::array<std::string, 3>& endCodes,
                                     bool hexEntry, bool unpairedDigitFails = false);

} // namespace tessaly
