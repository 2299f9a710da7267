/*
 * Maps the NV run's status and message codes to the handheld's fixed English strings, and maps NV
 * operation codes to progress window titles. Both are plain lookups with no state. A code outside
 * the listed cases yields an empty string.
 */
#include "handheld/hand_nv_texts.h"

namespace tessaly {

std::string HandNvRunText(NvRunText text)
{
    switch (text) {
    case NvRunText::Stopped: return "Download process is stoped...";
    case NvRunText::PortOpenError: return "Port Open Error!!!";
    case NvRunText::ModelNotMatched: return "Printer Model name not matched...!!";
    case NvRunText::VersionFailed: return "Failed to get Printer version..!!";
    case NvRunText::ReadAddressFailed: return "Failed to read NV Image address!";
    case NvRunText::NotSupported: return " Not supported operation!";
    // Deletes and prints say it with a leading blank, the download without.
    case NvRunText::WriteFailed: return " Failed to write data!\r\nPlease Check your printer!";
    case NvRunText::DownloadWriteFailed: return "Failed to write data!\r\nPlease Check your printer!";
    case NvRunText::Progressing: return "Processing...";
    case NvRunText::OpeningPort: return "Open Port..";
    case NvRunText::CheckingPrinter: return "Check Printer...";
    case NvRunText::ReadingAddresses: return "Get NV Address";
    case NvRunText::DeleteSelected: return "Delete Selected NV Image";
    case NvRunText::DeleteAll: return "Delete all NV Image";
    case NvRunText::DownloadStart: return "Download Start....";
    case NvRunText::Downloading: return " Downloading...";
    case NvRunText::FinishDownload: return "Finish Downloading....";
    case NvRunText::PrintAll: return "Print All NV image";
    case NvRunText::PrintSelected: return "Print selected NV Image";
    case NvRunText::WaitingForDownload: return "Stopping once the printer has the whole download...";
    case NvRunText::FamilyChanged:
        return "The printer uses other NV commands than the images were prepared for.\r\n"
               "Nothing was sent; please download again.";
    }
    // Reached only for a value that is not one of the listed enumerators, such as one cast from an
    // integer; the caller then gets an empty std::string.
    return {};
}

// Takes a plain int rather than the enum, so an unknown code lands in default and gives an empty C
// string, never a null pointer.
const char* HandNvRunTitle(int operation)
{
    switch (operation) {
    case NvReadKeyCodes: return "Get Nv Address list";
    case NvDeleteOne: return "Delete seleted Nv address";
    case NvDeleteAll: return "Delete All Nv address area";
    case NvDownload: return "Download Image....";
    case NvPrintAll: return "Print NV All Image...";
    case NvPrintOne: return "Print selected NV Image...";
    default: return "";
    }
}

} // namespace tessaly
