// SPDX-License-Identifier: MIT
// Starts like the program, builds and shows its window, and quits as soon as the window's first
// paint is done: the start-up path alone, for counting its instructions under callgrind.
#include "QuitAfterFirstPaint.h"
#include "app/DisplayServers.h"
#include "app/FailureMessages.h"
#include "app/VorbelioProgram.h"
#include "platform/Application.h"

#include <QWidget>

int main(int, char* argv[])
{
    using namespace vorbelio;
    DisplayServers displays;
    Application application(argv[0], {.name = "Vorbelio", .desktopId = "vorbelio-first-paint", .version = "0",
                                      .commandName = "vorbelio-first-paint"},
                            displays, failureMessage);
    VorbelioProgram program;
    QuitAfterFirstPaint quitter;
    program.window().frame().widget().installEventFilter(&quitter);
    program.show();
    return application.run();
}
