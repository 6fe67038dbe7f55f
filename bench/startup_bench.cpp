// Start-up of gravon2014 against the barest Qt program with the same kind of main window
// (startup_bare: a QMainWindow around a QMdiArea) and against the same with a menu bar and
// the program's background picture (startup_bare_menus). All run with GRAVON_QUIT_AFTER_PAINT set, so each ends right after
// the first paint of its main window. They are started in turn, N times each after one
// unmeasured start of each, and the bench prints the median time from start to that end,
// the median peak memory (max RSS) and the ratios of gravon2014 to each yardstick (the
// median of the rounds' ratios); the median CPU time beside them shows what a busy
// machine does to the times.
//
//   startup_bench [runs [program [bare [bare-with-menus]]]]      (runs: 15 unless given)
//
// All draw offscreen unless QT_QPA_PLATFORM says otherwise (QT_QPA_PLATFORM=xcb: on the
// display).
//
// Plain POSIX on purpose: fork, exec and wait4 give each child's own rusage, and a small
// parent keeps the child's max RSS its own (the kernel counts the larger of the two).

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kGoal = 1.15;  // both ratios should stay at or below this
constexpr unsigned kTimeoutSeconds = 60;

struct Run {
    double ms = 0;
    double cpuMs = 0;  // user and system time: what a busy machine blurs least
    double maxRssMiB = 0;
};

volatile sig_atomic_t timedOut = 0;
void OnAlarm(int) { timedOut = 1; }

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Start `program` once and wait for it; false with a message when it could not be run,
// did not end in time, or ended with an error.
bool RunOnce(const std::string& program, Run& run) {
    const double start = Now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::fprintf(stderr, "startup_bench: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
        return false;
    }
    if (pid == 0) {
        // The programs' own chatter (platform notes) would only blur the table.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    timedOut = 0;
    alarm(kTimeoutSeconds);
    int status = 0;
    rusage usage{};
    pid_t got;
    while ((got = wait4(pid, &status, 0, &usage)) < 0 && errno == EINTR) {
        if (timedOut) kill(pid, SIGKILL);
    }
    alarm(0);
    run.ms = Now() - start;
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.maxRssMiB = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    if (got < 0) {
        std::fprintf(stderr, "startup_bench: lost %s: %s\n", program.c_str(), std::strerror(errno));
        return false;
    }
    if (timedOut) {
        std::fprintf(stderr, "startup_bench: %s did not end within %u s of its start (no first paint?)\n",
                     program.c_str(), kTimeoutSeconds);
        return false;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        std::fprintf(stderr, "startup_bench: cannot run %s\n", program.c_str());
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: %s ended with %s %d; run it by hand to see why\n", program.c_str(),
                     WIFEXITED(status) ? "exit code" : "signal",
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        return false;
    }
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    if (argc > 1) {
        char* end = nullptr;
        const long n = std::strtol(argv[1], &end, 10);
        if (!end || *end || n < 1 || n > 1000) {
            std::fprintf(stderr, "usage: %s [runs (1 to 1000) [program [bare [bare-with-menus]]]]\n", argv[0]);
            return 2;
        }
        runs = static_cast<int>(n);
    }
    constexpr int kPrograms = 3;
    const std::string programs[kPrograms] = {argc > 3 ? argv[3] : GRAVON_BARE_PROGRAM,
                                             argc > 4 ? argv[4] : GRAVON_BARE_MENUS_PROGRAM,
                                             argc > 2 ? argv[2] : GRAVON_PROGRAM};
    const char* names[kPrograms] = {"bare Qt MDI program", "the same, menus and picture", "gravon2014"};

    struct sigaction onAlarm{};
    onAlarm.sa_handler = OnAlarm;  // no SA_RESTART: the wait is interrupted
    sigaction(SIGALRM, &onAlarm, nullptr);
    setenv("GRAVON_QUIT_AFTER_PAINT", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    std::vector<double> ms[kPrograms], cpu[kPrograms], rss[kPrograms];
    Run run;
    for (int round = -1; round < runs; ++round) {  // round -1 fills the caches, unmeasured
        for (int p = 0; p < kPrograms; ++p) {
            if (!RunOnce(programs[p], run)) return 1;
            if (round < 0) continue;
            ms[p].push_back(run.ms);
            cpu[p].push_back(run.cpuMs);
            rss[p].push_back(run.maxRssMiB);
        }
    }

    std::printf("Start-up to the first paint of the main window, median of %d starts each, taken in turn "
                "(platform %s)\n",
                runs, getenv("QT_QPA_PLATFORM"));
    std::printf("  %-30s %10s %14s %14s\n", "", "time (ms)", "max RSS (MiB)", "(CPU time, ms)");
    double time[kPrograms], memory[kPrograms], cpuTime[kPrograms];
    for (int p = 0; p < kPrograms; ++p) {
        time[p] = Median(ms[p]);
        memory[p] = Median(rss[p]);
        cpuTime[p] = Median(cpu[p]);
        std::printf("  %-30s %10.1f %14.1f %14.1f\n", names[p], time[p], memory[p], cpuTime[p]);
    }
    // Each ratio is the median of the rounds' own ratios: the three starts of a round follow
    // each other closely, so a machine that speeds up or slows down over the run moves
    // both sides of a round's ratio alike.
    const int program = kPrograms - 1;
    auto medianRatio = [&](const std::vector<double>* values, int bare) {
        std::vector<double> ratios;
        for (int round = 0; round < runs; ++round) ratios.push_back(values[program][round] / values[bare][round]);
        return Median(ratios);
    };
    for (int bare = 0; bare < program; ++bare) {
        const double timeRatio = medianRatio(ms, bare);
        const double memoryRatio = medianRatio(rss, bare);
        const std::string label = std::string("ratio to the ") + (bare == 0 ? "bare program" : "one with picture");
        std::printf("  %-30s %10.3f %14.3f %14.3f   goal (both at most %.2f): %s\n", label.c_str(), timeRatio,
                    memoryRatio, medianRatio(cpu, bare), kGoal,
                    timeRatio <= kGoal && memoryRatio <= kGoal ? "met" : "not met");
    }
    return 0;
}
