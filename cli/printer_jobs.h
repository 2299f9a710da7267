#pragma once

#include "cli/printer_run.h"

#include <memory>
#include <string>
#include <vector>

namespace tessaly::cli {

// Identification: model, firmware text and version number, manufacturer,
// double-byte font and MSR set value. The result's document is the identity
// as a JSON object.
std::unique_ptr<PrinterJob> MakeIdentifyJob();

// What an NV command asks for.
struct NvRequest {
    enum Action { List, Add, Print, Delete };
    Action action = List;
    std::vector<std::string> files; // Add
    int brightness = 0;             // Add
    std::string key;                // Add (--key), Print, Delete; "" for --auto / --all
    bool all = false;               // Print, Delete
};

// The NV commands: the printer is identified (its firmware version decides
// the NV command family), its image list read as the NV image manager's
// start reads it, and the operation run by the NV runner's steps.
std::unique_ptr<PrinterJob> MakeNvJob(NvRequest request);

// The firmware file sent by the firmware send loop.
std::unique_ptr<PrinterJob> MakeFirmwareJob(std::string path);

// The texts of the printer's identity in the result line.
std::string PrintableText(const std::string& bytes);

} // namespace tessaly::cli
