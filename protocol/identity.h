#pragma once

#include <string>

namespace tessaly {

// Model families. ModelT5 is what a CCommonUtil starts with; the model step
// sets ModelT7 or 0 (not accepted). ModelT6 is known only to the version
// parser. The values mean nothing outside this program.
inline constexpr int ModelT5 = 5;
inline constexpr int ModelT6 = 6;
inline constexpr int ModelT7 = 7;

// The checks that judge identification replies. Each takes the reply as
// collected (header byte included, up to and including its NUL or what was
// gathered) and never reads beyond it.

// ModelT7 when a '_' stands among the first 16 characters (before any NUL)
// and the characters 1, 2, 3, 5 and 6 after it are those of "ZMP-T7" at 0, 1,
// 2, 4 and 5 (the hyphen is not compared); otherwise 0.
int ModelCheck(const std::string& reply);

// The firmware VersionNumber of a version reply, by model family (see the
// definition for the three forms).
int VersionParser(const std::string& reply, int modelCode);

// 0 when the first '_' is followed by "QUORVEL" and the text after the header
// byte is exactly those 7 characters; otherwise 107.
int ManufacturerCheck(const std::string& reply);

} // namespace tessaly
