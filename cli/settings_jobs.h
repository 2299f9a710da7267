#pragma once

#include "cli/printer_run.h"

#include <memory>

namespace tessaly {

struct SettingsFile;

namespace cli {

// What a settings command asks for.
struct SettingsRequest {
    enum Action { Read, Write, Diff, FactoryDefault };
    Action action = Read;
    std::shared_ptr<const SettingsFile> file; // Write and Diff: the checked settings file
};

// The settings commands. Each reads the printer first as the settings editor
// does (the registry copy of the record as the starting values, then the read
// run of the settings runner's steps); write and factory default then run
// the runner's write or factory-default run on the same link.
std::unique_ptr<PrinterJob> MakeSettingsJob(SettingsRequest request);

} // namespace cli
} // namespace tessaly
