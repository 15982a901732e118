// SPDX-License-Identifier: MIT
#pragma once

#include "DisplayWatch.h"

#include <memory>
#include <string_view>

class QApplication;

namespace vorbelio {

struct ApplicationIdentity {
    // The window class desktops group the program's windows under (the class part of WM_CLASS),
    // matched by the desktop entry's StartupWMClass; the accessibility tree names the program so too.
    std::string_view name;
    std::string_view desktopId;  // the desktop entry's name without ".desktop"
    std::string_view version;
    std::string_view commandName;  // the command that starts the program, which its messages begin with
};

// The connection to the window system and its event loop. It reads nothing from the command line
// but the program's own path, so no toolkit option can change how the program looks or behaves.
// Every window it opens carries the program's icon, compiled into the program from resources/icon.
// When no window can be opened, or the display goes away under one, it asks the program's watch
// over the display servers what happened, says so on the standard error in one line, the
// command's name and the program's words for the failure, and ends the program with status 1.
class Application {
public:
    // The watch and the words are the program's, and must outlive the application.
    Application(const char* programPath, ApplicationIdentity identity, DisplayWatch& displayWatch,
                WindowFailureWording failureWording);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the last window is closed.
    int run();

private:
    // The toolkit keeps references to argc and argv for the application's whole life.
    int argc = 1;
    char* argv[2];
    std::unique_ptr<QApplication> application;
};

}  // namespace vorbelio
