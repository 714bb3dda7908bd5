// ArcadeMachine — the machine base between the Z80 and a board.
//
// It adds the keyboard bindings that turn key presses into bit changes of input
// latch bytes in the memory image, the virtual loadRoms() a board overrides, the
// ROM chunk loader, the slice end every board's interrupt hook runs (a frame on every
// renderDivisor-th call it counts, then the interrupt) and the Display a board draws into.
//
//     class SomeBoard final : public ArcadeMachine { ... bool loadRoms() override; };
//     machine.handleKey(KeyEvent::press, kKeyUp); // user-interface thread
//     uint8_t inputs = readLatch(0xF100);         // board, emulation thread
//     int interruptCheck() override { return endSliceNonMaskable(*this, irqEnable); }
//
// Latch bytes are shared between the two threads: handleKey() changes them with
// single-byte atomic read-modify-writes, and boards read them with readLatch().
#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/z80.h"
#include "machine/input_binding.h"
#include "machine/virtual_keys.h"

namespace zoop {

class RomSources;  // machine/rom_sources.h: where one load finds its files
struct Display;    // raster/display.h: the surfaces a board's renderFrame draws into

enum class KeyEvent { press, release };

// Which virtual-key codes a machine can bind: firstKey + i is bound in bindings[i].
struct BindingLayout {
    int firstKey;
    int slotCount;
};
inline constexpr BindingLayout kArrowDigitLayout{37, 17};  // keys 37..53
inline constexpr BindingLayout kFullKeyLayout{0, 256};     // keys 0..255

class ArcadeMachine : public Z80 {
public:
    // One row of a board's key table: the key's bit in a latch byte.
    struct KeyBinding {
        int key;  // virtual-key code
        int latchAddress;
        int mask;
    };
    // One file of a board's ROM set and where in the memory image it goes.
    struct RomChunk {
        const char* fileName;
        int loadAddress;
        int size;
    };

    ArcadeMachine(double clockMHz, BindingLayout layout);
    ~ArcadeMachine() override;

    // A board loads its ROM set here; true only when every file was read whole. The
    // base has no ROM set and returns false.
    virtual bool loadRoms();

    // Creates a bit binding (no counter step) in the key's slot, replacing any other.
    void addBinding(int key, bool pressSets, int latchAddress, int mask);
    // addBinding for every row of a board's key table, in table order.
    void addBindings(std::span<const KeyBinding> table, bool pressSets);
    // Stores a record built by the board in the key's slot.
    void setBinding(int key, std::unique_ptr<InputBinding> binding);
    // Applies a press or release of a virtual-key code; '1' applies '3' first.
    void handleKey(KeyEvent event, int key);

    // Reads size bytes of fileName (relative to the current directory, found whatever the
    // case of its name; when no readable file of that name is there, from an entry of
    // that name in the folder's zip archives, machine/rom_sources.h) into the memory
    // image at loadAddress. True only when exactly size bytes were read. A failed
    // chunk's name, as given, is added to missingFiles(); why (a short file or entry, an
    // archive or entry refused, a name passed over), to romProblems.
    bool loadChunk(const char* fileName, int loadAddress, int size);
    const std::vector<std::string>& missingFiles() const { return missingFileNames; }
    // loadChunk for every file of a ROM table, in table order, the folder listed and
    // each archive's directory read once for all of them. Every file is attempted, even
    // after one has failed; true only when all were read whole. A stop request ends the
    // load early (it then fails).
    bool loadRomTable(std::span<const RomChunk> chunks);
    // What was wrong with the files and zip archives tried, one line each, naming the
    // file, or the archive and the entry, control characters escaped.
    std::vector<std::string> romProblems;

    // Atomic read of a latch byte, safe while the user-interface thread changes it.
    uint8_t readLatch(int address) const {
        return std::atomic_ref<uint8_t>(memory[address & 0xFFFF]).load(std::memory_order_relaxed);
    }
    // Atomic store of a latch byte (construction and tests).
    void writeLatch(int address, uint8_t value);

    // Counts one interrupt hook call (endSlice calls it) and says
    // whether a frame is due: true on every renderDivisor-th call. The phase is kept
    // apart from hookCalls, so the cadence stays exact when hookCalls wraps at 2^32,
    // whatever the divisor.
    bool countHookCall() {
        ++hookCalls;
        if (++framePhase < renderDivisor) return false;
        framePhase = 0;
        return true;
    }

    // The end of a time slice, as every board's interruptCheck runs it. While `gate` (the
    // board's interrupt-enable latch; kUngated on a board without one) holds 0 nothing
    // happens: no frame, no interrupt, and the call is not counted. Otherwise the call is
    // counted, every renderDivisor-th one draws a frame (board.renderFrame, once a Display
    // is attached), and the interrupt is taken: by `takeInterrupt`, the board's own
    // maskable acceptance, which returns the T-states it took (0 when refused) ...
    template <class Board, class TakeInterrupt>
    int endSliceMaskable(Board& board, int32_t gate, TakeInterrupt takeInterrupt) {
        if (gate == 0) return 0;
        const bool frameDue = countHookCall();
        if ((frameDue || drawsBetweenFrames) && display != nullptr) board.renderFrame(*display);
        return takeInterrupt();
    }
    // ... or non-maskable, whatever IFF1 and the interrupt mode say.
    template <class Board>
    int endSliceNonMaskable(Board& board, int32_t gate) {
        return endSliceMaskable(board, gate, [this] { return acceptNonMaskableInterrupt(); });
    }
    static constexpr int32_t kUngated = 1;
    // Set by a program whose every time slice takes its 20 ms of real time (--true-clock):
    // the slice end also draws at the counted calls between the renderDivisor-th, so the
    // picture moves as smoothly as when frames are paced. Drawing only reads the memory
    // image and the latches: the machine runs as it does without.
    bool drawsBetweenFrames = false;

    // Runs the processor until the stop request, as run() does: through playLoop when
    // the program has set one (usePlayLoopOf in machine/play_loop.h: the loop
    // compiled for the board's own class), else through run().
    void play() {
        if (playLoop != nullptr) {
            playLoop(*this);
        } else {
            run();
        }
    }
    void (*playLoop)(ArcadeMachine&) = nullptr;

    // The shell attaches its Display on the user-interface thread before the
    // emulation thread starts; a board draws frames only once one is attached.
    void attachDisplay(Display& target) { display = &target; }

    int renderDivisor = 1;
    // Interrupt hook calls since start, one per time slice; wraps after 2^32.
    uint32_t hookCalls = 0;
    // Hook calls since the last frame was due, 0 .. renderDivisor - 1.
    int framePhase = 0;
    Display* display = nullptr;
    const BindingLayout bindingLayout;
    std::vector<std::unique_ptr<InputBinding>> bindings;  // one slot per bindable key

private:
    void applyBinding(KeyEvent event, int key);
    bool loadChunkFrom(RomSources& sources, const char* fileName, int loadAddress, int size);
    std::vector<std::string> missingFileNames;
};

// The missing-ROM message of a program ("Zoop Quarble", ...): three paragraphs
// separated by one empty line.
std::string missingRomMessage(std::string_view programName);

}  // namespace zoop
