#pragma once

namespace tessaly {

// The application object of tessaly-hand: shows the main window maximised
// and modally for the whole life of the program.
class CHandApp {
public:
    // Runs the main window until it ends. Returns false: nothing runs after
    // the main window, the program ends.
    bool InitInstance();
};

} // namespace tessaly
