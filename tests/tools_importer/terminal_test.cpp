/* The default use on a terminal: the rows on standard output and the
 * progress line on standard error, both the terminal. No row shares a
 * line with the progress text (the line was left open, and the next row
 * written after it: "... 0 s elapsed0.2,1.6374589196181044"), whichever
 * descriptor the rows go through. Run on a pseudo-terminal. */
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <pty.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* What a terminal shows after `output`: its lines, a carriage return
 * going back to the line's start and ESC [ K erasing to its end. */
std::vector<std::string> screen(const std::string& output) {
    std::vector<std::string> lines(1);
    size_t column = 0;
    for (size_t i = 0; i < output.size(); ++i) {
        std::string& line = lines.back();
        if (output.compare(i, 3, "\033[K") == 0) {
            line.resize(column);
            i += 2;
        } else if (output[i] == '\r') {
            column = 0;
        } else if (output[i] == '\n') {
            lines.emplace_back();
            column = 0;
        } else {
            if (column < line.size()) {
                line[column] = output[i];
            } else {
                line += output[i];
            }
            ++column;
        }
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

/* What two terminals got from a run. */
struct Shown {
    std::string rows_terminal, errors_terminal;
};

/* Runs the importer with `args` on a new pseudo-terminal, its standard
 * input, output and error; with `own_error_terminal`, its standard error
 * on a second one. Answers what each got (the second empty without it),
 * and the exit status in `status`. */
Shown run_on_terminal(const std::vector<std::string>& args, int& status,
                      bool own_error_terminal = false) {
    int rows = -1, rows_side = -1, errors = -1, errors_side = -1;
    EXPECT_EQ(openpty(&rows, &rows_side, nullptr, nullptr, nullptr), 0) << strerror(errno);
    if (own_error_terminal) {
        EXPECT_EQ(openpty(&errors, &errors_side, nullptr, nullptr, nullptr), 0) << strerror(errno);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        default_signals();
        setsid();
        dup2(rows_side, STDIN_FILENO);
        dup2(rows_side, STDOUT_FILENO);
        dup2(own_error_terminal ? errors_side : rows_side, STDERR_FILENO);
        std::vector<std::string> words = args;
        words.insert(words.begin(), QEL_IMPORT);
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(&w[0]);
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(rows_side);
    if (own_error_terminal) close(errors_side);
    /* Read while the run goes on, so that it never blocks on a full
     * terminal. */
    Shown shown;
    const auto drain = [&]() {
        char buffer[4096];
        for (ssize_t n; (n = read(rows, buffer, sizeof buffer)) > 0;) {
            shown.rows_terminal.append(buffer, (size_t)n);
        }
        for (ssize_t n; errors >= 0 && (n = read(errors, buffer, sizeof buffer)) > 0;) {
            shown.errors_terminal.append(buffer, (size_t)n);
        }
    };
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    fcntl(rows, F_SETFL, O_NONBLOCK);
    if (errors >= 0) fcntl(errors, F_SETFL, O_NONBLOCK);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        drain();
        if (seconds_since(began) > 60) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the run hung";
            break;
        }
        usleep(1000);
    }
    drain();
    close(rows);
    if (errors >= 0) close(errors);
    return shown;
}

const char kProgress[] = "qel_import: t = ";

TEST(ImporterTool, OnATerminalNoRowSharesALineWithTheProgress) {
    const std::regex row("-?[0-9.]+,[-0-9.e+]+");
    const std::regex progress(
        "qel_import: t = [0-9.]+ s of 1\\.0 s \\([0-9]+ %\\), [0-9]+ s elapsed");
    const std::vector<std::string> kTimes = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5",
                                             "0.6", "0.7", "0.8", "0.9", "1.0"};
    /* Standard output, and the same terminal through a descriptor of its
     * own. */
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{QEL_DECAY_FMU, "--step", "0.1"},
          std::vector<std::string>{QEL_DECAY_FMU, "--step", "0.1", "--csv", "/dev/stdout"}}) {
        int status = 0;
        const std::string shown = run_on_terminal(args, status).rows_terminal;
        const std::string what = args.back() + ":\n" + shown;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << what;
        const std::vector<std::string> lines = screen(shown);
        std::vector<std::string> times;
        bool progress_shown = false;
        for (const std::string& line : lines) {
            if (std::regex_match(line, row)) {
                times.push_back(line.substr(0, line.find(',')));
            } else if (std::regex_match(line, progress)) {
                progress_shown = true;
            } else {
                EXPECT_EQ(line, "time,y") << "neither a row nor the progress\n" << what;
            }
        }
        EXPECT_EQ(times, kTimes) << what;
        EXPECT_TRUE(progress_shown) << what;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().rfind("qel_import: t = 1.0 s of 1.0 s (100 %)", 0), 0u) << what;
        /* Once shown, the progress stays in view: the terminal shows it
         * again after each row, before the next. */
        const size_t first = shown.find(kProgress);
        for (size_t at = shown.find("\n", first); at != std::string::npos;) {
            const size_t next_row = shown.find(",", at);
            if (next_row == std::string::npos) break;
            EXPECT_LT(shown.find(kProgress, at), next_row)
                << "no progress before the row " << shown.substr(at + 1, next_row - at) << "\n"
                << what;
            at = shown.find("\n", next_row);
        }
    }
}

/* Rows on a terminal of their own leave the progress line on the other
 * alone: it is drawn as often as the run reports it, not again after
 * every row (in a run this short, at its first point and its last). */
TEST(ImporterTool, RowsOnAnotherTerminalLeaveTheProgressLineAlone) {
    int status = 0;
    const Shown shown = run_on_terminal({QEL_DECAY_FMU, "--step", "0.1"}, status, true);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown.errors_terminal;
    size_t draws = 0;
    for (size_t at = 0; (at = shown.errors_terminal.find(kProgress, at)) != std::string::npos;
         ++at) {
        ++draws;
    }
    EXPECT_GE(draws, 2u) << shown.errors_terminal;
    EXPECT_LE(draws, 6u) << "drawn again after the rows of the other terminal\n"
                         << shown.errors_terminal;
    EXPECT_EQ(screen(shown.rows_terminal).size(), 12u) << shown.rows_terminal;
}

/* Where the unit ends the process while the progress line stands, the
 * importer's message takes the line away first and stands on a line of
 * its own (it ran onto the progress: "... 0 s elapsedqel_import: the unit
 * ended the process ..."). */
TEST(ImporterTool, TheSupervisorsMessageStandsOnALineOfItsOwn) {
    Folder dir;
    std::vector<std::string> args = stand_in_library(dir.path());
    args.insert(args.end(), {"--set", "exit_at=3"});
    int status = 0;
    const std::string shown = run_on_terminal(args, status).rows_terminal;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status << "\n" << shown;
    EXPECT_NE(shown.find(kProgress), std::string::npos) << "no progress line stood\n" << shown;
    const std::vector<std::string> lines = screen(shown);
    ASSERT_FALSE(lines.empty()) << shown;
    EXPECT_EQ(lines.back(),
              "qel_import: the unit ended the process during fmi2DoStep at t = 0.2 (exit status 0)")
        << shown;
}

}  // namespace
}  // namespace qel_import_test
