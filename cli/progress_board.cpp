/*
 * Writes result lines and notes under one mutex, and keeps a single progress bar for all printers
 * on the bar stream. The bar is erased with a carriage return and an erase-line sequence before
 * any text, then drawn again after it. Each printer has a percent and a done flag; the bar shows
 * their average, with a done printer counting as 100.
 */
#include "cli/progress_board.h"

#include <algorithm>

namespace tessaly::cli {

namespace {
constexpr int kBarWidth = 30;
} // namespace

ProgressBoard::ProgressBoard(std::FILE* lines, std::FILE* bar, bool showBar, std::size_t printers)
    : lines_(lines), bar_(bar), showBar_(showBar), percent_(printers, 0), done_(printers, false)
{
}

ProgressBoard::~ProgressBoard()
{
    Finish();
}

std::string ProgressBoard::BarText(int percent, std::size_t done, std::size_t total, int width)
{
    // At width 30 and 70 percent, filled = 70*30/100 = 21, giving 21 '#', 9 spaces and " 70%". The
    // done count is added only when there is more than one printer.
    percent = std::clamp(percent, 0, 100);
    const int filled = percent * width / 100;
    std::string text = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(width - filled), ' ') + "] ";
    char number[8];
    // %3d%% writes at most four characters and percent is already clamped to 0-100, so the 8-byte
    // buffer holds it.
    std::snprintf(number, sizeof number, "%3d%%", percent);
    text += number;
    if (total > 1)
        text += " " + std::to_string(done) + "/" + std::to_string(total) + " printers done";
    return text;
}

void ProgressBoard::SetProgress(std::size_t printer, int percent)
{
    std::lock_guard lock(mutex_);
    // Indices out of range are ignored.
    if (printer >= percent_.size())
        return;
    percent_[printer] = std::clamp(percent, 0, 100);
    DrawLocked();
}

void ProgressBoard::SetDone(std::size_t printer)
{
    std::lock_guard lock(mutex_);
    if (printer >= done_.size())
        return;
    done_[printer] = true;
    DrawLocked();
}

void ProgressBoard::WriteLines(const std::string& text)
{
    std::lock_guard lock(mutex_);
    ClearLocked();
    std::fwrite(text.data(), 1, text.size(), lines_);
    std::fflush(lines_);
    DrawLocked();
}

void ProgressBoard::WriteNote(const std::string& text)
{
    std::lock_guard lock(mutex_);
    ClearLocked();
    std::fwrite(text.data(), 1, text.size(), bar_);
    std::fflush(bar_);
    DrawLocked();
}

void ProgressBoard::Finish()
{
    std::lock_guard lock(mutex_);
    ClearLocked();
    // Later draws stop at showBar_, so once Finish has run, from the destructor or an explicit
    // call, the bar stays off.
    showBar_ = false;
}

void ProgressBoard::ClearLocked()
{
    if (!drawn_)
        return;
    // \r returns to the line's start and ESC [K erases to its end, so the next text starts on a
    // blank line; nothing is written when no bar is shown.
    std::fputs("\r\033[K", bar_);
    std::fflush(bar_);
    drawn_ = false;
    lastDrawn_.clear();
}

void ProgressBoard::DrawLocked()
{
    // The empty check also keeps the average from dividing by zero.
    if (!showBar_ || percent_.empty())
        return;
    int sum = 0;
    std::size_t done = 0;
    for (std::size_t i = 0; i < percent_.size(); ++i) {
        // With two printers, one done and one at 40, sum is 140, the average is 70 and done is 1
        // of 2.
        sum += done_[i] ? 100 : percent_[i];
        done += done_[i] ? 1 : 0;
    }
    const std::string text =
        BarText(sum / static_cast<int>(percent_.size()), done, percent_.size(), kBarWidth);
    // An unchanged text is not redrawn, so frequent progress calls do not keep rewriting the
    // terminal.
    if (drawn_ && text == lastDrawn_)
        return;
    std::fputs(("\r\033[K" + text).c_str(), bar_);
    std::fflush(bar_);
    drawn_ = true;
    lastDrawn_ = text;
}

} // namespace tessaly::cli
