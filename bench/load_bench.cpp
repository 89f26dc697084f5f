// Load: dlopen + first Convert + dlclose of the units library, each in a fresh process, against
// the same of an empty library. Measurements of the two alternate so that drift in the
// machine's load affects both alike; the first rounds only warm the page cache.
//
//     units_bench_load [--runs=N] [--ratio_out=FILE]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Rounds that run in full but whose samples are dropped.
constexpr int kWarmupRounds = 3;
// Below this number the heading carries a warning; the run still goes ahead.
constexpr int kMinimumRuns = 30;

// What one child process reports.
struct Sample {
    double total = 0;  // ns
    double open = 0;
    double convert = 0;
    double close = 0;
    double heap = 0;  // bytes
    double news = 0;
    double liveBytes = 0;
};

// Starts the child program with the library's path as its argument and parses the one line it
// prints. False means that the pipe, the fork, the child or its output failed, and `sample` must
// then not be used.
bool RunChild(char const* library, Sample& sample) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    pid_t const pid = fork();
    if (pid < 0) {
        return false;
    }
    if (pid == 0) {
        // The pipe becomes the child's standard output. Both original descriptors can then be
        // closed, as the duplicate keeps the write end open across execv.
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        char* const args[] = {
            const_cast<char*>(UNITS_LOAD_CHILD_PATH), const_cast<char*>(library), nullptr};
        execv(UNITS_LOAD_CHILD_PATH, args);
        // Reached only if execv fails. _exit skips the exit handlers and stream buffers inherited
        // from the parent, and the non-zero status makes the parent report failure.
        _exit(127);
    }
    // The parent has to drop its own write end first. While it stayed open, read would never see
    // the end of the data and the loop below would hang.
    close(fds[1]);
    std::string output;
    char chunk[256];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof(chunk))) > 0;) {
        output.append(chunk, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    // Waits only after the pipe is drained: a child blocked on a full pipe could not exit.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    // The child's last field is a result code that must be 0. Starting at -1 keeps a line that
    // lacks it from passing as a success.
    int code = -1;
    std::istringstream line(output);
    line >> sample.total >> sample.open >> sample.convert >> sample.close >> sample.heap >>
        sample.news >> sample.liveBytes >> code;
    return static_cast<bool>(line) && code == 0;
}

// Interpolates linearly between neighbours and needs at least one value. For 10, 20, 30, 40 and q
// = 0.25 the position is 0.75, which gives 10 + (20 - 10) * 0.75 = 17.5.
double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    double const at = q * static_cast<double>(values.size() - 1);
    auto const low = static_cast<std::size_t>(at);
    // Stops at the last element, which matters for q = 1 and for a single value.
    std::size_t const high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

// The member pointer selects the field, so each column gets its own median; the medians of one row
// need not come from the same process.
double Median(std::vector<Sample> const& samples, double Sample::*field) {
    std::vector<double> values;
    for (Sample const& sample : samples) {
        values.push_back(sample.*field);
    }
    return Quantile(values, 0.5);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 51;
    std::string tsvPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0) {
            // atoi yields 0 for text that is no number, which the lower bound below turns into a
            // single run.
            runs = std::atoi(argv[i] + 7);
        } else if (std::strncmp(argv[i], "--ratio_out=", 12) == 0) {
            tsvPath = argv[i] + 12;
        } else {
            std::cerr << "usage: " << argv[0] << " [--runs=N] [--ratio_out=FILE]\n";
            return 2;
        }
    }
    if (runs < 1) {
        runs = 1;
    }

    // Index 0 is the units library and 1 the empty one. `samples`, `labels` and `medians` use the
    // same numbering.
    char const* const libraries[] = {UNITS_LIBRARY_PATH, UNITS_EMPTY_LIBRARY_PATH};
    std::vector<Sample> samples[2];
    // With the default of 51 runs this makes 54 rounds, or 108 child processes.
    for (int round = 0; round < kWarmupRounds + runs; ++round) {
        for (int k = 0; k < 2; ++k) {
            // The order flips each round: units then empty in round 0, empty then units in round
            // 1. Neither library always runs second.
            int const which = (round % 2 == 0) ? k : 1 - k;
            Sample sample;
            // One failed child ends the program, so the medians always rest on the full number of
            // runs.
            if (!RunChild(libraries[which], sample)) {
                std::cerr << "the load of " << libraries[which] << " failed\n";
                return 1;
            }
            if (round >= kWarmupRounds) {
                samples[which].push_back(sample);
            }
        }
    }

    std::ostringstream out;
    out << std::fixed << std::setprecision(3);
    out << "Load: dlopen + first Convert + dlclose, medians of " << runs << " fresh processes each";
    if (runs < kMinimumRuns) {
        out << " (too few for a figure: use at least " << kMinimumRuns << ")";
    }
    out << "\n"
        << std::left << std::setw(16) << "" << std::right << std::setw(11) << "total ms"
        << std::setw(11) << "p25 ms" << std::setw(11) << "p75 ms" << std::setw(11) << "dlopen"
        << std::setw(11) << "convert" << std::setw(11) << "dlclose" << std::setw(11) << "heap KiB"
        << std::setw(11) << "new calls"
        << "\n";
    char const* const labels[] = {"units library", "empty library"};
    // The second index follows the order of `fields`, from 0 for the total to 6 for the live
    // bytes. The output below uses these numbers directly, so a reordered field must be changed
    // there too.
    double medians[2][7] = {};
    double Sample::*const fields[] = {&Sample::total,
                                      &Sample::open,
                                      &Sample::convert,
                                      &Sample::close,
                                      &Sample::heap,
                                      &Sample::news,
                                      &Sample::liveBytes};
    for (int which = 0; which < 2; ++which) {
        std::vector<double> totals;
        for (Sample const& sample : samples[which]) {
            totals.push_back(sample.total);
        }
        for (int f = 0; f < 7; ++f) {
            medians[which][f] = Median(samples[which], fields[f]);
        }
        // Times are divided by 1e6 to turn nanoseconds into milliseconds, and bytes by 1024 to
        // give KiB. The count of calls is printed without decimals, after which the precision goes
        // back to 3 for the next row.
        out << std::left << std::setw(16) << labels[which] << std::right << std::setw(11)
            << medians[which][0] / 1e6 << std::setw(11) << Quantile(totals, 0.25) / 1e6
            << std::setw(11) << Quantile(totals, 0.75) / 1e6 << std::setw(11)
            << medians[which][1] / 1e6 << std::setw(11) << medians[which][2] / 1e6 << std::setw(11)
            << medians[which][3] / 1e6 << std::setw(11) << medians[which][4] / 1024 << std::setw(11)
            << std::setprecision(0) << medians[which][5] << std::setprecision(3) << "\n";
    }
    // The difference of the two medians, not the median of paired differences: 5.2 ms against 1.2
    // ms gives 4.0 ms.
    double const above = (medians[0][0] - medians[1][0]) / 1e6;
    double const heap = (medians[0][4] - medians[1][4]) / 1024;
    // The width of 33 spans three columns of 11. It leaves the two quartile columns blank and puts
    // the dlopen difference under its own heading.
    out << std::left << std::setw(16) << "above empty" << std::right << std::setw(11) << above
        << std::setw(33) << (medians[0][1] - medians[1][1]) / 1e6 << std::setw(11)
        << (medians[0][2] - medians[1][2]) / 1e6 << std::setw(11)
        << (medians[0][3] - medians[1][3]) / 1e6 << std::setw(11) << heap << std::setw(11)
        << std::setprecision(0) << medians[0][5] - medians[1][5] << "\n";
    out << std::setprecision(1) << "operator new: " << medians[0][6] / 1024
        << " KiB asked for by the units library's load and live once it was loaded\n";
    std::cout << out.str();

    if (!tsvPath.empty()) {
        // These rows use the default number format, independent of the fixed precision set for the
        // printed table.
        std::ofstream file(tsvPath);
        file << "Load/units library\tms\t" << medians[0][0] / 1e6 << "\n"
             << "Load/empty library\tms\t" << medians[1][0] / 1e6 << "\n"
             << "Load/above empty\tms\t" << above << "\n"
             << "Load/dlopen above empty\tms\t" << (medians[0][1] - medians[1][1]) / 1e6 << "\n"
             << "Load/dlclose above empty\tms\t" << (medians[0][3] - medians[1][3]) / 1e6 << "\n"
             << "Load/heap held above empty\tKiB\t" << heap << "\n"
             << "Load/operator new calls\tcount\t" << medians[0][5] << "\n"
             << "Load/operator new live\tKiB\t" << medians[0][6] / 1024 << "\n";
        // Covers a failed open as well as a failed write. The table has already been printed by
        // then, so only the exit status and the message tell of the failure.
        if (!file) {
            std::cerr << "cannot write " << tsvPath << "\n";
            return 1;
        }
    }
    return 0;
}
