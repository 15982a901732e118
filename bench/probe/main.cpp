// SPDX-License-Identifier: MIT
// Measures programs from outside, as a user meets them: under a private Xvfb and a private D-Bus
// session bus, it starts each program, waits for its window and first paint, clicks a button, waits
// for the box, dismisses it with Return, closes the window, and prints the medians as a table.
#include "XConnection.h"
#include "Report.h"
#include "Run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <getopt.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* usage =
    "usage: vorbelio-probe [-n RUNS] [-p X,Y] [-k X,Y] [-b TITLE] PROGRAM...\n"
    "       vorbelio-probe -x COMMAND\n"
    "  -n RUNS   counted runs of each program, interleaved, after one warm-up run each (default 40)\n"
    "  -p X,Y    the client pixel that turns yellow at the first paint (default 5,5)\n"
    "  -k X,Y    the client point to click (default 264,384, the button \"Verbo\")\n"
    "  -b TITLE  the title of the box the click opens (default \"IL VERBO\")\n"
    "  -x CMD    run the shell command CMD in the same setting instead, and exit with its status\n";

// The variable that tells a probe it already runs on its own session bus.
constexpr const char* privateBusMark = "VORBELIO_PROBE_PRIVATE_BUS";

bool parsePoint(const char* text, probe::Point& point)
{
    return std::sscanf(text, "%d,%d", &point.x, &point.y) == 2;
}

// A desktop session has a session bus, and Qt talks to it at start-up; the probe gives the programs
// one of their own by running itself again under dbus-run-session.
void runOnPrivateBus(char* argv[])
{
    if (std::getenv(privateBusMark))
        return;
    setenv(privateBusMark, "1", 1);
    const std::string probe = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<char*> arguments{const_cast<char*>("dbus-run-session"), const_cast<char*>("--"),
                                 const_cast<char*>(probe.c_str())};
    for (char** argument = argv + 1; *argument; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    execvp("dbus-run-session", arguments.data());
    std::perror("vorbelio-probe: cannot run dbus-run-session (package dbus-daemon)");
    std::exit(2);
}

// Qt reads these; the programs get the same plain X11 setting whatever the caller's desktop is.
class PrivateSetting {
public:
    PrivateSetting()
    {
        char pattern[] = "/tmp/vorbelio-probe-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("cannot make a runtime directory");
        runtimeDirectory = pattern;
        setenv("XDG_RUNTIME_DIR", pattern, 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        for (const char* name : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
            unsetenv(name);
    }
    ~PrivateSetting() { std::filesystem::remove_all(runtimeDirectory); }
    PrivateSetting(const PrivateSetting&) = delete;
    PrivateSetting& operator=(const PrivateSetting&) = delete;

private:
    std::filesystem::path runtimeDirectory;
};

int runCommand(const std::string& command)
{
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t shell = -1;
    if (posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        return 127;
    int status = 0;
    waitpid(shell, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char* argv[])
{
    int runs = 40;
    probe::RunSettings settings;
    std::string command;
    for (int option; (option = getopt(argc, argv, "n:p:k:b:x:h")) != -1;) {
        bool valid = true;
        switch (option) {
        case 'n': valid = (runs = std::atoi(optarg)) > 0; break;
        case 'p': valid = parsePoint(optarg, settings.paintPoint); break;
        case 'k': valid = parsePoint(optarg, settings.button); break;
        case 'b': settings.boxTitle = optarg; break;
        case 'x': command = optarg; break;
        default: valid = false;
        }
        if (!valid) {
            std::cerr << usage;
            return 2;
        }
    }
    if (command.empty() == (optind == argc)) {
        std::cerr << usage;
        return 2;
    }
    runOnPrivateBus(argv);

    try {
        const PrivateSetting setting;
        const probe::PrivateServer server;
        if (!command.empty())
            return runCommand(command);

        probe::XConnection display;
        std::vector<probe::ProgramRuns> programs;
        for (int program = optind; program < argc; ++program)
            programs.push_back({argv[program], {}});
        // The first run of each program warms the file cache and the bus's services and is not counted.
        for (int run = 0; run <= runs; ++run) {
            for (probe::ProgramRuns& program : programs) {
                const probe::RunFigures figures = probe::measureRun(display, program.program, settings);
                if (run > 0)
                    program.runs.push_back(figures);
            }
        }
        std::cout << runs << " counted runs of each program, interleaved, after one warm-up run each:\n\n";
        probe::printTable(std::cout, programs);
    } catch (const std::exception& error) {
        std::cerr << "vorbelio-probe: " << error.what() << '\n';
        return 1;
    }
}
