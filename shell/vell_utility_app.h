#pragma once

namespace tessaly {

// The application object of tessaly-desk: runs the main window modally for
// the whole life of the program.
class CVellUtilityApp {
public:
    // Runs the main window until it ends. Returns false: nothing runs after
    // the main window, the program ends.
    bool InitInstance();
};

} // namespace tessaly
