#pragma once

#include "nv/nv_operation_steps.h"

#include <string>

namespace tessaly {

// The handheld's texts of the NV progress dialog: the status lines it shows
// and the messages it leaves for its caller. The NV steps are the desktop's
// (NvOperationSteps on a handheld NV object); only the words differ. The
// handheld program is not translated.
std::string HandNvRunText(NvRunText text);

// The progress dialog's window title for an NV operation; "" for a code that
// is none.
const char* HandNvRunTitle(int operation);

} // namespace tessaly
