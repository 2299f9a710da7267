#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace tessaly::cli {

// The lines the tool writes while its printers work: documents and result
// lines, and, when standard error is a terminal, one progress bar for all
// printers that is redrawn in place. Every printer's thread writes through
// it, so lines never mix and the bar is cleared before a line and drawn again
// after it. Without a terminal nothing but the lines is written.
class ProgressBoard {
public:
    // The bar shows when showBar is true (the caller passes isatty(stderr)).
    ProgressBoard(std::FILE* lines, std::FILE* bar, bool showBar, std::size_t printers);
    ~ProgressBoard();
    ProgressBoard(const ProgressBoard&) = delete;
    ProgressBoard& operator=(const ProgressBoard&) = delete;

    // Printer index moved to percent (0 to 100).
    void SetProgress(std::size_t printer, int percent);
    // Printer index has ended (its bar share counts as full).
    void SetDone(std::size_t printer);
    // Writes text (one or more whole lines) to the lines stream.
    void WriteLines(const std::string& text);
    // Writes text to the other stream (standard error), e.g. a warning.
    void WriteNote(const std::string& text);
    // Takes the bar away for good.
    void Finish();

    // The bar as it is drawn, e.g. "[#####     ]  50% 1/2 done", width characters for the bar.
    static std::string BarText(int percent, std::size_t done, std::size_t total, int width);

private:
    void ClearLocked();
    void DrawLocked();

    std::mutex mutex_;
    std::FILE* lines_;
    std::FILE* bar_;
    bool showBar_;
    bool drawn_ = false;
    std::vector<int> percent_;
    std::vector<bool> done_;
    std::string lastDrawn_;
};

} // namespace tessaly::cli
