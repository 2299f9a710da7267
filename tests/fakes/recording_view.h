#pragma once

#include "support/ui/step_runner.h"

#include <string>
#include <vector>

namespace tessaly::test {

// Stands in for a runner's window: remembers every progress line and how
// the sequence ended.
class RecordingView final : public TransferView {
public:
    void ShowProgress(int progress, const std::string& line) override
    {
        progresses.push_back(progress);
        lines.push_back(line);
    }
    void EndTransfer(bool ok) override
    {
        ++ends;
        endedOk = ok;
    }
    std::vector<int> progresses;
    std::vector<std::string> lines;
    int ends = 0;
    bool endedOk = false;
};

// Hand-written commands, joined the way Hex() writes bytes.
inline std::string Join(const std::vector<std::string>& commands)
{
    std::string all;
    for (const auto& c : commands)
        all += (all.empty() ? "" : " ") + c;
    return all;
}

} // namespace tessaly::test
