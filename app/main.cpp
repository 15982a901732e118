// SPDX-License-Identifier: MIT
#include "app/DisplayServers.h"
#include "app/FailureMessages.h"
#include "app/VorbelioProgram.h"
#include "platform/Application.h"

int main(int, char* argv[])
{
    using namespace vorbelio;
    // Built before the application, so the environment is read and the X host looked up before Qt
    // connects to a display.
    DisplayServers displays;
    Application application(argv[0], {.name = "Vorbelio",
                                      .desktopId = VORBELIO_APP_ID,
                                      .version = VORBELIO_VERSION,
                                      .commandName = "vorbelio"},
                            displays, failureMessage);
    // Made only once the application exists, as the program class requires.
    VorbelioProgram program;
    program.show();
    return application.run();
}
