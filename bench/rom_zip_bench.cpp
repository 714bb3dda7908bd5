// Loading a ROM set out of one very large zip archive: 1,000,000 entries in zip64 form,
// the set's four 4 KB files written last, after 999,996 others.
//   LoadSet     — the whole set loaded by loadRomTable; counters: rss_kept_MB, the
//                 resident memory the load left behind (after it less before it).
//   StopDuringLoad — the load stopped 20 ms in from another thread, as the shell's
//                 Escape does; counter stop_ms, the time from the request to the end.
//
//   build/bench/rom_zip_bench      (the archive, about 150 MB, is written once to /tmp)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "machine/arcade_machine.h"
#include "tests/support/zip_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 1000000;
constexpr int kRomSize = 0x1000;
const zoop::ArcadeMachine::RomChunk kTable[] = {{"game.1a", 0x0000, kRomSize},
                                                {"game.1b", 0x1000, kRomSize},
                                                {"game.1c", 0x2000, kRomSize},
                                                {"game.1d", 0x3000, kRomSize}};

class BenchMachine final : public zoop::ArcadeMachine {
public:
    BenchMachine() : ArcadeMachine(3.0, zoop::kArrowDigitLayout) {}
};

// The folder holding the archive, made current; written on first use.
void enterArchiveFolder() {
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() /
                              ("zoop-rom-zip-bench-" + std::to_string(::getuid()));
        fs::create_directories(path);
        const fs::path archive = path / "huge.zip";
        if (!fs::exists(archive)) {
            const fs::path partial = path / "huge.zip.part";
            {
                zoop::testing::ZipWriter zip(partial.string(), /*zip64=*/true);
                for (int i = 0; i < kEntries - 4; ++i) {
                    zip.add("filler/" + std::to_string(i), "x", /*stored=*/true);
                }
                for (const auto& chunk : kTable) {
                    zip.add(std::string("set/") + chunk.fileName, std::string(kRomSize, 'Z'));
                }
            }
            fs::rename(partial, archive);
        }
        return path;
    }();
    fs::current_path(folder);
}

double residentMB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void LoadSet(benchmark::State& state) {
    enterArchiveFolder();
    double kept = 0;
    for (auto _ : state) {
        const double before = residentMB();
        {
            BenchMachine machine;
            if (!machine.loadRomTable(kTable)) state.SkipWithError("the set did not load");
        }
        kept = residentMB() - before;
    }
    state.counters["rss_kept_MB"] = kept;
}
BENCHMARK(LoadSet)->Unit(benchmark::kMillisecond)->Iterations(3);

void StopDuringLoad(benchmark::State& state) {
    enterArchiveFolder();
    double stopMs = 0;
    for (auto _ : state) {
        BenchMachine machine;
        std::chrono::steady_clock::time_point ended;
        std::thread loader([&] {
            machine.loadRomTable(kTable);
            ended = std::chrono::steady_clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto asked = std::chrono::steady_clock::now();
        machine.requestStop();
        loader.join();
        stopMs = std::chrono::duration<double, std::milli>(ended - asked).count();
        if (stopMs < 0) stopMs = 0;  // the load ended before the request
    }
    state.counters["stop_ms"] = stopMs;
}
BENCHMARK(StopDuringLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
