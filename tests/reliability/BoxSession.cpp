// SPDX-License-Identifier: MIT
// A session for memory checking: builds the main window, then ROUNDS times opens every
// explanation box with a click on its button and dismisses it, and closes the window. Exits 1 if a
// click opened no box or the wrong one; memcheck looks for the rest.
#include "ModalBoxes.h"
#include "app/DisplayServers.h"
#include "app/FailureMessages.h"
#include "app/VorbelioProgram.h"
#include "explanations/ExplanationTable.h"
#include "platform/Application.h"

#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace vorbelio;

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    DisplayServers displays;
    Application application(argv[0], {.name = "Vorbelio", .desktopId = "vorbelio-box-session", .version = "0",
                                      .commandName = "vorbelio-box-session"},
                            displays, failureMessage);
    VorbelioProgram program;
    program.show();
    QWidget& frame = program.window().frame().widget();
    if (!QTest::qWaitForWindowExposed(&frame))
        return EXIT_FAILURE;
    for (int round = 1; round <= rounds; ++round) {
        for (const ExplanationEntry& entry : ExplanationTable) {
            auto* button = frame.findChild<QPushButton*>(QString::fromUtf8(entry.button));
            const auto seen = testing::runWithModalBoxes([button] { QTest::mouseClick(button, Qt::LeftButton); });
            if (seen.size() != 1 || seen[0].title != QString::fromUtf8(entry.title)) {
                std::fprintf(stderr, "round %d, %s: %zu boxes, the first titled \"%s\"\n", round,
                             button ? qPrintable(button->objectName()) : "no button", seen.size(),
                             seen.empty() ? "" : qPrintable(seen[0].title));
                return EXIT_FAILURE;
            }
        }
    }
    frame.close();
    return EXIT_SUCCESS;
}
