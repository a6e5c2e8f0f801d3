// Measures the game and holds the figures against their limits. docs/performance.md explains them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "bench/Measurements.h"
#include "engine/core/Text.h"

namespace {

using bench::Figures;

/// Takes one measurement in this very process and prints its figures; also the way to profile one.
constexpr std::string_view kMeasureOption = "--measure";
constexpr char kProgramVariable[] = "TIDALUNE_BENCH";

/// Every figure so far, as "Measurement/figure".
Figures results;
// Kept apart from the figures: a failed run may leave none, and the verdict skips missing figures.
bool hasFailed = false;

// Prints one name and value per line, the form that `measureInChild` scans. A figure's name must
// therefore contain no spaces and stay below 64 characters.
int measureHere(std::string_view name, double startedAt) {
    for (const bench::Measurement& measurement : bench::measurements()) {
        if (measurement.name != name) continue;
        for (const auto& [figure, value] : measurement.take(startedAt))
            std::cout << figure << ' ' << value << '\n';
        return EXIT_SUCCESS;
    }
    std::cerr << "tidalune-bench: there is no measurement " << name << '\n';
    return EXIT_FAILURE;
}

void measureInChild(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        // The shell expands the quoted variable to this program's path, so spaces in it do no
        // harm, and `exec` puts the program in the shell's place. The clock is read just before
        // the start, which makes the launch time include starting the process.
        const std::string command = engine::format("exec \"$%s\" %s %s %f", kProgramVariable, kMeasureOption.data(),
                                                   name.c_str(), bench::wallSeconds());
        FILE* child = popen(command.c_str(), "r");
        char figure[64];
        // Reading stops at the end of the output or at the first line of another form. The limit
        // of 63 leaves room for the closing zero.
        for (double value; child && std::fscanf(child, "%63s %lf", figure, &value) == 2;) {
            state.counters[figure] = results[name + '/' + figure] = value;
        }
        // `pclose` waits for the child and returns its status, so an exit through `Game::require`
        // is noticed here.
        if (!child || pclose(child) != 0) {
            hasFailed = true;
            state.SkipWithError("the game did not run as planned");
            break;
        }
    }
}

/// Not a number when that measurement was not taken.
double result(const std::string& key) {
    // Looking up a missing key with `[]` would insert a 0, which would then pass its limit as if
    // measured.
    return results.contains(key) ? results[key] : NAN;
}

double worstStage(const std::string& figure) {
    double worst = NAN;
    for (const auto& [key, value] : results) {
        // `fmax` ignores a NaN when the other value is a number, so the first match replaces the
        // initial NaN. With no match the NaN remains and the row is left out.
        if (key.starts_with("Stage") && key.ends_with('/' + figure)) worst = std::fmax(worst, value);
    }
    return worst;
}

double percentChanged(const std::string& figure) {
    // Shrinking counts as much as growth: from 200 early, both 208 and 192 late give 4 percent. A
    // missing figure makes the result NaN.
    return 100 * std::abs(result("Hour/" + figure + "_late") / result("Hour/" + figure + "_early") - 1);
}

/// False when a figure is over its limit.
bool printVerdict() {
    const struct {
        const char* what;
        double value;
        double limit;
    } rows[] = {
        {"busy frame, median (ms)", result("BusyFrame/median_ms"), 0.5},
        {"busy frame, 99th percentile (ms)", result("BusyFrame/p99_ms"), 2},
        {"four times the fish, median (times)", result("FourTimesTheFish/median_ms") / result("BusyFrame/median_ms"),
         4.5},
        {"four times the fish, 99th percentile (times)", result("FourTimesTheFish/p99_ms") / result("BusyFrame/p99_ms"),
         4.5},
        {"drawn frame against the bare loop (times)", result("DrawnFrame/ratio"), 1.25},
        {"draw calls in the busy frame, median", result("BusyFrame/draws_median"), 60},
        {"launch to first frame (s)", result("Launch/seconds"), 0.5},
        {"loading the slowest stage (s)", worstStage("load_seconds"), 0.5},
        {"texture memory in play, most (MiB)", worstStage("texture_MiB"), 96},
        {"an hour of the bot (s)", result("Hour/seconds"), 60},
        {"  nodes against minute 10 (%)", percentChanged("nodes"), 5},
        {"  textures against minute 10 (%)", percentChanged("texture_MiB"), 5},
        {"  resident memory against minute 10 (%)", percentChanged("resident_MiB"), 5},
    };
    bool isWithin = true;
    std::printf("\n%-46s %9s %7s\n", "figure", "measured", "limit");
    for (const auto& [what, value, limit] : rows) {
        // Measurements can be filtered out on the command line. NaN compares false with any limit,
        // so without this check their rows would read OVER.
        if (std::isnan(value)) continue;
        std::printf("%-46s %9.3f %7g  %s\n", what, value, limit, value <= limit ? "ok" : "OVER");
        isWithin &= value <= limit;
    }
    return isWithin;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the benchmark library sees the arguments, as it would reject this option
    // as unrecognized.
    if (argc >= 3 && argv[1] == kMeasureOption) {
        // When no start time is given, as in a run by hand, the clock starts here and the launch
        // figure leaves out the process's own start.
        return measureHere(argv[2], argc > 3 ? std::atof(argv[3]) : bench::wallSeconds());
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    // By way of the environment, the shell takes any path as it is.
    setenv(kProgramVariable, std::filesystem::read_symlink("/proc/self/exe").c_str(), true);
    for (const bench::Measurement& measurement : bench::measurements()) {
        // One iteration is enough, since it starts a whole child process that does its own
        // sampling.
        benchmark::RegisterBenchmark(measurement.name.c_str(), measureInChild, measurement.name)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The verdict stands on the left so that the table is printed even after a failed run.
    return printVerdict() && !hasFailed ? EXIT_SUCCESS : EXIT_FAILURE;
}
