#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tessaly::cli {

// The whole tool: reads the arguments (without the program name), works on
// the printers and returns the exit status. Result lines and documents go to
// out, messages and the progress bar to err; the bar only when errIsTerminal.
// Needs a QCoreApplication.
int RunTessaly(const std::vector<std::string>& args, std::FILE* out, std::FILE* err, bool errIsTerminal);

// A printer's name as a part of a file name: characters other than letters,
// digits, '.', '-' and '_' become '_'.
std::string FileNamePart(const std::string& label);

} // namespace tessaly::cli
