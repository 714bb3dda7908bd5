#include "machine/arcade_machine.h"

#include <algorithm>
#include <atomic>

namespace zoop {

namespace {

static_assert(std::atomic_ref<uint8_t>::is_always_lock_free,
              "latch bytes are shared without a lock");

// The latch bytes are shared with the user-interface thread, so every access to one
// goes through an atomic view of that single byte. Addresses wrap into the 64 KB image.
std::atomic_ref<uint8_t> latchByte(uint8_t* memory, int address) {
    return std::atomic_ref<uint8_t>(memory[address & 0xFFFF]);
}

}  // namespace

ArcadeMachine::ArcadeMachine(double clockMHz, BindingLayout layout)
    : Z80(clockMHz), bindingLayout(layout), bindings(static_cast<size_t>(layout.slotCount)) {
    std::fill_n(memory.get(), 0x10000, static_cast<uint8_t>(0xFF));
}

// The unique_ptr slots delete their records before the Z80 part releases the image.
ArcadeMachine::~ArcadeMachine() = default;

bool ArcadeMachine::loadRoms() { return false; }

void ArcadeMachine::addBinding(int key, bool pressSets, int latchAddress, int mask) {
    setBinding(key,
               std::make_unique<InputBinding>(BindingKind::bit, pressSets, latchAddress, mask, 0));
}

void ArcadeMachine::addBindings(std::span<const KeyBinding> table, bool pressSets) {
    for (const KeyBinding& binding : table) {
        addBinding(binding.key, pressSets, binding.latchAddress, binding.mask);
    }
}

void ArcadeMachine::setBinding(int key, std::unique_ptr<InputBinding> binding) {
    const int slot = key - bindingLayout.firstKey;
    if (slot < 0 || slot >= bindingLayout.slotCount) return;
    bindings[static_cast<size_t>(slot)] = std::move(binding);
}

void ArcadeMachine::handleKey(KeyEvent event, int key) {
    const int slot = key - bindingLayout.firstKey;
    if (slot < 0 || slot >= bindingLayout.slotCount) return;
    // The key '1' also drives whatever '3' is bound to, and that binding goes first.
    if (key == kKeyOne) applyBinding(event, kKeyThree);
    applyBinding(event, key);
}

void ArcadeMachine::applyBinding(KeyEvent event, int key) {
    const int slot = key - bindingLayout.firstKey;
    if (slot < 0 || slot >= bindingLayout.slotCount) return;
    const InputBinding* binding = bindings[static_cast<size_t>(slot)].get();
    if (binding == nullptr) return;

    auto latch = latchByte(memory.get(), binding->latchAddress);
    const auto setMask = static_cast<uint8_t>(binding->setMask);
    const auto clearMask = static_cast<uint8_t>(binding->clearMask);
    constexpr auto order = std::memory_order_relaxed;

    if (event == KeyEvent::release) {
        // Whatever the kind, a release undoes the bit sense of the binding.
        if (binding->pressSets) {
            latch.fetch_and(clearMask, order);
        } else {
            latch.fetch_or(setMask, order);
        }
        return;
    }

    switch (binding->kind) {
    case BindingKind::bit:
        if (binding->pressSets) {
            latch.fetch_or(setMask, order);
        } else {
            latch.fetch_and(clearMask, order);
        }
        break;
    case BindingKind::counter: {
        const int step = binding->step & 0xFF;
        uint8_t current = latch.load(order);
        uint8_t next;
        do {
            next = static_cast<uint8_t>(std::min(current + step, 0xFF));
        } while (!latch.compare_exchange_weak(current, next, order, order));
        break;
    }
    case BindingKind::inert: break;
    }
    // A kind outside the enumeration falls through the switch: inert as well.
}

void ArcadeMachine::writeLatch(int address, uint8_t value) {
    latchByte(memory.get(), address).store(value, std::memory_order_relaxed);
}

std::string missingRomMessage(std::string_view programName) {
    std::string text = "One or more of the ROM files could not be found/loaded.\n\n";
    text += programName;
    text +=
        " is an EMULATOR, and requires these ROM files in order to work properly. Due to "
        "copyright reasons, they cannot be supplied with this program.\n\n";
    text += "Please see the README.TXT file for information on how to obtain these files.";
    return text;
}

}  // namespace zoop
