// SPDX-License-Identifier: MIT
#include "VorbelioProgram.h"
#include "platform/Application.h"

int main(int, char* argv[])
{
    using namespace vorbelio;
    Application application(argv[0], {.name = "Vorbelio",
                                      .desktopId = VORBELIO_APP_ID,
                                      .version = VORBELIO_VERSION,
                                      .commandName = "vorbelio"});
    VorbelioProgram program;
    program.show();
    return application.run();
}
