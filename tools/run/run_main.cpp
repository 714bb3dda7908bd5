#include "tools/run/run_main.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "raster/png_writer.h"
#include "shell/app.h"
#include "shell/host/headless/headless_host.h"
#include "tools/run/icon.h"
#include "tools/run/random_keys.h"
#include "tools/run/run_options.h"

namespace {

namespace fs = std::filesystem;

// A run whose frames stop coming (a board that never draws, say, because its program
// never enables the interrupt) is ended rather than left spinning.
constexpr auto kFrameWatchdog = std::chrono::seconds(10);

// Watches the host's frame count from a second thread for as long as the object lives. The host is
// held by reference and must outlive it.
class FrameWatchdog {
public:
    explicit FrameWatchdog(zoop::HeadlessHost& watched)
        : host(watched), watcher([this] { watch(); }) {}
    ~FrameWatchdog() {
        {
            // The flag is set under the lock so that the watcher cannot test it, find it false and
            // then miss the wake-up, which would hold up the join for the rest of its wait.
            std::lock_guard held(lock);
            finished = true;
        }
        wake.notify_all();
        // The thread uses the members above, so it has to end before they are destroyed;
        // destroying a std::thread that was not joined would also end the process.
        watcher.join();
    }
    bool fired() const { return hasFired; }

private:
    void watch() {
        std::unique_lock held(lock);
        uint64_t seen = host.framesDrawn();
        while (!finished) {
            // The lock is given up while waiting. True means the run is over; false means a full
            // interval has passed, and the frame count is compared with the one from the interval
            // before. A frame drawn 1 s into an interval counts as progress at its end, so a hang
            // right after it is noticed 19 s after that frame.
            if (wake.wait_for(held, kFrameWatchdog, [this] { return finished; })) return;
            const uint64_t now = host.framesDrawn();
            // Before the start timer has fired, the splash's wait is not a hang.
            if (now == seen && host.threadsStarted() > 0) {
                // Set before the quit is posted, so that whoever sees the run end because of it
                // also finds fired() true.
                hasFired = true;
                host.postQuit();
                return;
            }
            seen = now;
        }
    }

    zoop::HeadlessHost& host;
    std::mutex lock;
    std::condition_variable wake;
    bool finished = false;
    // Atomic because fired() reads it without taking the lock.
    std::atomic<bool> hasFired{false};
    // Has to stay the last member: members are initialised in the order they are declared, and the
    // thread starts using the lock, the condition and the flags as soon as it is made.
    std::thread watcher;
};

// Hands back the result it was given, so that a caller can report and return in one statement.
// runMain uses 2 for a wrong command line or board and 1 for a run that failed.
int fail(const std::string& message, int result = 1) {
    std::fprintf(stderr, "zoop-run: %s\n", message.c_str());
    return result;
}

// User and system time of the whole process, all its threads together. The difference between two
// calls is the cost of what ran between them.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string boardNames(std::span<const zoop::BoardDescriptor* const> boards) {
    std::string names;
    for (const zoop::BoardDescriptor* board : boards) {
        if (!names.empty()) names += ", ";
        names += board->name;
    }
    return names;
}

const zoop::BoardDescriptor* findBoard(std::span<const zoop::BoardDescriptor* const> boards,
                                       std::string_view name) {
    for (const zoop::BoardDescriptor* board : boards) {
        if (board->name == name) return board;
    }
    return nullptr;
}

// An output path given relative to where zoop-run started, made absolute before the
// run changes into the ROM folder.
std::string absolute(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const fs::path made = fs::absolute(path, error);
    return error ? path : made.string();
}

// Why an output file cannot be written, or nothing when it can. An existing file is
// opened for writing and left as it is; a new one is made and removed again, so that a
// run that fails later leaves nothing behind.
std::string whyNotWritable(const std::string& path) {
    struct stat info {};
    const bool existed = ::stat(path.c_str(), &info) == 0;
    if (existed && S_ISDIR(info.st_mode)) return "it is a folder";
    // O_NONBLOCK keeps the open from waiting for a reader when the path is a named pipe. O_EXCL
    // makes the open fail if a file has appeared since the stat, so the unlink below cannot remove
    // a file that was not made here.
    const int flags = O_WRONLY | O_CLOEXEC | O_NONBLOCK | (existed ? 0 : O_CREAT | O_EXCL);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    if (!existed) ::unlink(path.c_str());
    return "";
}

}  // namespace

namespace zoop {

int runMain(int argc, char** argv, std::span<const BoardDescriptor* const> boards,
            std::string_view demoFolder) {
    std::string error;
    const auto parsed = zoop::parseRunOptions(std::vector<std::string>(argv + 1, argv + argc),
                                              error);
    if (!parsed) {
        std::fprintf(stderr, "zoop-run: %s\n%s", error.c_str(), zoop::kRunUsage);
        return 2;
    }
    zoop::RunOptions options = *parsed;
    if (options.help) {
        std::fputs(zoop::kRunUsage, stdout);
        std::printf("boards: %s\n", boardNames(boards).c_str());
        return 0;
    }
    const zoop::BoardDescriptor* entry = findBoard(boards, options.board);
    if (!entry) {
        return fail("unknown board '" + options.board + "' (boards: " + boardNames(boards) + ")",
                    2);
    }

    const std::string folder = options.romFolder.empty()
                                   ? std::string(demoFolder) + "/" + std::string(entry->name)
                                   : options.romFolder;
    const std::string pngFile = absolute(options.pngFile);
    const std::string dumpFile = absolute(options.dumpFile);
    for (const std::string& output : {pngFile, dumpFile}) {
        if (output.empty()) continue;
        const std::string why = whyNotWritable(output);
        if (!why.empty()) return fail("cannot write " + output + ": " + why);
    }
    std::error_code cdError;
    fs::current_path(folder, cdError);
    if (cdError) return fail("cannot use the ROM folder " + folder + ": " + cdError.message());

    std::unique_ptr<zoop::ArcadeMachine> board = entry->makeBoard();
    if (options.boundKeys) {
        // The page's on-screen controls are made from this list.
        std::printf("bound keys:");
        for (size_t slot = 0; slot < board->bindings.size(); ++slot) {
            if (board->bindings[slot])
                std::printf(" %d", board->bindingLayout.firstKey + static_cast<int>(slot));
        }
        std::printf("\n");
        return 0;
    }
    zoop::RandomKeys randomKeys(options.randomSeed);
    zoop::HeadlessOptions hostOptions{
        .realTime = options.paced, .frameLimit = options.frames, .quitOnMessageBox = true};
    if (options.randomKeys) {
        hostOptions.afterEachFrame = [&randomKeys](uint64_t frame,
                                                   std::vector<zoop::HostEvent>& events) {
            randomKeys.afterFrame(frame, events);
        };
    }
    zoop::HeadlessHost host(hostOptions);
    // Escape once the splash is shown, well before the start timer's 3000 ms.
    constexpr uint64_t kSplashShotMs = 100;
    if (options.splash) host.postAt(kSplashShotMs, zoop::HeadlessHost::keyDown(zoop::kKeyEscape));
    for (const zoop::ScriptedKey& key : options.keys) {
        host.postAfterFrame(key.frame, key.press ? zoop::HeadlessHost::keyDown(key.virtualKey)
                                                 : zoop::HeadlessHost::keyUp(key.virtualKey));
    }

    const double cpuStart = cpuSeconds();
    bool hung = false;
    {
        FrameWatchdog watchdog(host);
        zoop::runApp(host, *entry->program, entry->resources(), *board,
                     {.probeSheets = options.probeSheets,
                      .zoom = 1,
                      .trueClock = options.trueClock,
                      .prepareSheets =
                          [&board, entry](zoop::Display& display) {
                              if (entry->prepareSheets) entry->prepareSheets(*board, display);
                          },
                      .beforeRelease = {}});
        hung = watchdog.fired();
    }
    const double cpu = cpuSeconds() - cpuStart;
    const double wall = host.emulationWallSeconds();  // the splash's wait not counted

    // The program has already named the missing files on standard error.
    if (!host.messageBoxes().empty()) return 1;
    const uint64_t frames = host.framesDrawn();
    if (hung) {
        fail("no frame drawn for " + std::to_string(kFrameWatchdog.count()) + " s after frame " +
             std::to_string(frames) + ": stopped");
    }
    // One hook call ends each time slice.
    const uint64_t tStates = static_cast<uint64_t>(board->hookCalls) *
                             static_cast<uint64_t>(board->sliceCycles);

    int result = hung ? 1 : 0;
    if (!pngFile.empty()) {
        zoop::Surface picture = host.lastPresented();
        if (options.iconSize > 0) {
            // The part the window shows, fitted to the icon.
            zoop::Surface shown(entry->program->windowWidth, entry->program->windowHeight);
            zoop::blit(shown, 0, 0, shown.width(), shown.height(), picture, 0, 0,
                       zoop::RasterOp::srcCopy);
            picture = zoop::fitIcon(shown, options.iconSize);
        }
        if (!zoop::writePngFile(pngFile, picture, options.scale, error)) result = fail(error);
    }
    if (!dumpFile.empty()) {
        std::ofstream dump(dumpFile, std::ios::binary);
        dump.write(reinterpret_cast<const char*>(board->memory.get()), 0x10000);
        if (!dump) result = fail(dumpFile + ": the memory image could not be written");
    }
    std::printf("frames drawn: %llu\n", static_cast<unsigned long long>(frames));
    std::printf("frames changed: %llu\n", static_cast<unsigned long long>(host.framesChanged()));
    std::printf("longest still: %llu frames\n",
                static_cast<unsigned long long>(host.longestStill()));
    std::printf("T-states run: %llu\n", static_cast<unsigned long long>(tStates));
    std::printf("emulated MHz: %.2f\n", wall > 0 ? static_cast<double>(tStates) / wall / 1e6 : 0.0);
    std::printf("host CPU seconds: %.3f\n", cpu);
    return result;
}

}  // namespace zoop
