// SPDX-License-Identifier: MIT
#include "app/DisplayServers.h"
#include "app/FailureMessages.h"
#include "explanations/BindExplanations.h"
#include "platform/Application.h"
#include "window/DiagramWindow.h"
#include "window/MainWindowForm.h"

int main(int, char* argv[])
{
    using namespace vorbelio;
    DisplayServers displays;
    Application application(argv[0], {.name = "Vorbelio",
                                      .desktopId = VORBELIO_APP_ID,
                                      .version = VORBELIO_VERSION,
                                      .commandName = "vorbelio"},
                            displays, failureMessage);
    DiagramWindow w(forms::w);
    bindExplanations(w);
    w.show();
    return application.run();
}
