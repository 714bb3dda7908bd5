// Key presses and releases through the machine's binding table.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "machine/arcade_machine.h"

namespace zoop {
namespace {

constexpr int kLatch = 0xF100;
constexpr int kKeyFive = digitKey(5);

class TestMachine : public ArcadeMachine {
public:
    explicit TestMachine(BindingLayout layout = kArrowDigitLayout) : ArcadeMachine(3.0, layout) {}
};

std::vector<uint8_t> image(const ArcadeMachine& m) {
    return std::vector<uint8_t>(m.memory.get(), m.memory.get() + 0x10000);
}

TEST(MachineBase, StartsWithImageFilledEmptySlotsAndDivisorOne) {
    for (BindingLayout layout : {kArrowDigitLayout, kFullKeyLayout}) {
        TestMachine m(layout);
        EXPECT_EQ(m.renderDivisor, 1);
        EXPECT_EQ(m.bindings.size(), static_cast<size_t>(layout.slotCount));
        EXPECT_TRUE(std::all_of(m.bindings.begin(), m.bindings.end(),
                                [](const auto& b) { return b == nullptr; }));
        const auto bytes = image(m);
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0xFF; }));
        EXPECT_FALSE(m.loadRoms());
    }
}

struct BitCase {
    bool pressSets;
    uint8_t before;
    int mask;
    uint8_t afterPress;
    uint8_t afterRelease;
};

TEST(BitBinding, PressAndReleaseChangeOnlyTheMaskedBits) {
    const BitCase cases[] = {
        {false, 0xFF, 0x04, 0xFB, 0xFF},   // active low, idle byte
        {false, 0x5A, 0x42, 0x18, 0x5A},   // active low, mixed neighbours
        {true, 0x00, 0x10, 0x10, 0x00},    // active high, idle byte
        {true, 0xA5, 0x1A, 0xBF, 0xA5},    // active high, mixed neighbours
        {false, 0xFF, 0x104, 0xFB, 0xFF},  // mask reduced to 8 bits
    };
    for (const BitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressSets " << c.pressSets << " mask " << c.mask);
        TestMachine m;
        m.addBinding(kKeyUp, c.pressSets, kLatch, c.mask);
        m.writeLatch(kLatch, c.before);
        m.handleKey(KeyEvent::press, kKeyUp);
        EXPECT_EQ(m.readLatch(kLatch), c.afterPress);
        m.handleKey(KeyEvent::press, kKeyUp);  // key repeat
        EXPECT_EQ(m.readLatch(kLatch), c.afterPress);
        m.handleKey(KeyEvent::release, kKeyUp);
        EXPECT_EQ(m.readLatch(kLatch), c.afterRelease);
        EXPECT_EQ(m.readByte(kLatch + 1), 0xFF);
        EXPECT_EQ(m.readByte(kLatch - 1), 0xFF);
    }
}

TEST(BitBinding, ATableBindsEveryRowWithOneSense) {
    const ArcadeMachine::KeyBinding table[] = {
        {kKeyUp, kLatch, 0x01},
        {kKeyDown, kLatch + 1, 0x80},
    };
    TestMachine m;
    m.addBindings(table, /*pressSets=*/false);
    m.handleKey(KeyEvent::press, kKeyUp);
    m.handleKey(KeyEvent::press, kKeyDown);
    EXPECT_EQ(m.readLatch(kLatch), 0xFE);
    EXPECT_EQ(m.readLatch(kLatch + 1), 0x7F);
    m.handleKey(KeyEvent::release, kKeyUp);
    EXPECT_EQ(m.readLatch(kLatch), 0xFF);
}

TEST(CounterBinding, AddsStepPerPressAndHoldsAt255) {
    TestMachine m;
    m.setBinding(kKeyLeft,
                 std::make_unique<InputBinding>(BindingKind::counter, true, kLatch, 0, 0x30));
    m.writeLatch(kLatch, 0x00);
    const uint8_t expected[] = {0x30, 0x60, 0x90, 0xC0, 0xF0, 0xFF, 0xFF};
    for (uint8_t value : expected) {
        m.handleKey(KeyEvent::press, kKeyLeft);
        EXPECT_EQ(m.readLatch(kLatch), value);
    }
    m.handleKey(KeyEvent::release, kKeyLeft);  // mask 0: a release leaves it alone
    EXPECT_EQ(m.readLatch(kLatch), 0xFF);
}

TEST(CounterBinding, StepIsAnUnsignedByteAndReleaseFollowsTheBitSense) {
    TestMachine m;
    // Step -16 is 0xF0: 0x10 + 0xF0 passes 255 and is held there.
    m.setBinding(kKeyLeft,
                 std::make_unique<InputBinding>(BindingKind::counter, true, kLatch, 0x81, -16));
    m.writeLatch(kLatch, 0x10);
    m.handleKey(KeyEvent::press, kKeyLeft);
    EXPECT_EQ(m.readLatch(kLatch), 0xFF);
    m.handleKey(KeyEvent::release, kKeyLeft);
    EXPECT_EQ(m.readLatch(kLatch), 0x7E);
}

TEST(InertBinding, PressDoesNothingReleaseStillAppliesTheBitSense) {
    // The inert kind, and values outside the enumeration (a record built from a raw
    // number), act alike. Of the two masked bits one is set and one clear, so a press
    // acting as a bit binding (clearing both) or as a counter (adding 5) would show.
    for (BindingKind kind :
         {BindingKind::inert, static_cast<BindingKind>(3), static_cast<BindingKind>(-1)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TestMachine m;
        m.setBinding(kKeyUp, std::make_unique<InputBinding>(kind, false, kLatch, 0x03, 5));
        m.writeLatch(kLatch, 0x42);
        m.handleKey(KeyEvent::press, kKeyUp);
        EXPECT_EQ(m.readLatch(kLatch), 0x42);
        m.handleKey(KeyEvent::release, kKeyUp);
        EXPECT_EQ(m.readLatch(kLatch), 0x43);
    }
}

TEST(KeyOne, AppliesTheBindingOfThreeFirst) {
    // Both keys act on bit 0 with opposite senses, so the order decides the result:
    // '3' sets it on a press, then '1' clears it; on a release '3' clears, '1' sets.
    TestMachine m;
    m.addBinding(kKeyThree, true, kLatch, 0x01);
    m.addBinding(kKeyOne, false, kLatch, 0x01);
    m.writeLatch(kLatch, 0x00);
    m.handleKey(KeyEvent::press, kKeyOne);
    EXPECT_EQ(m.readLatch(kLatch), 0x00);
    m.writeLatch(kLatch, 0xFF);
    m.handleKey(KeyEvent::release, kKeyOne);
    EXPECT_EQ(m.readLatch(kLatch), 0xFF);
}

TEST(KeyOne, DrivesBothBindingsAndRestoresBoth) {
    TestMachine m;
    m.addBinding(kKeyOne, false, kLatch, 0x02);
    m.addBinding(kKeyThree, false, kLatch + 1, 0x08);
    m.handleKey(KeyEvent::press, kKeyOne);
    EXPECT_EQ(m.readLatch(kLatch), 0xFD);
    EXPECT_EQ(m.readLatch(kLatch + 1), 0xF7);
    m.handleKey(KeyEvent::release, kKeyOne);
    EXPECT_EQ(m.readLatch(kLatch), 0xFF);
    EXPECT_EQ(m.readLatch(kLatch + 1), 0xFF);
}

TEST(KeyOne, ActsAloneWhereThreeIsUnbound) {
    TestMachine m;
    m.addBinding(kKeyOne, false, kLatch, 0x02);
    const auto before = image(m);
    m.handleKey(KeyEvent::press, kKeyOne);
    auto after = image(m);
    EXPECT_EQ(after[kLatch], 0xFD);
    after[kLatch] = 0xFF;
    EXPECT_EQ(after, before);
}

TEST(Layout, KeysWithoutASlotOrWithAnEmptySlotChangeNothing) {
    struct LayoutCase {
        BindingLayout layout;
        std::vector<int> deadKeys;  // keys outside the layout, or in an empty slot
        int liveKey;
    };
    const LayoutCase cases[] = {
        {kArrowDigitLayout, {-1, 0, kKeyControl, 36, 54, 255, 256, 1000, kKeyFive}, kKeyUp},
        {kFullKeyLayout, {-1, 256, 1000, kKeyFive}, kKeyControl},
    };
    for (const LayoutCase& c : cases) {
        TestMachine m(c.layout);
        // Every key but '5' is bound to its own latch byte; keys outside the layout are
        // refused at binding time too.
        for (int key = -1; key <= 1000; ++key) {
            if (key != kKeyFive) m.addBinding(key, false, 0x1000 + (key & 0xFFF), 0x01);
        }
        const auto before = image(m);
        for (int key : c.deadKeys) {
            SCOPED_TRACE(key);
            m.handleKey(KeyEvent::press, key);
            m.handleKey(KeyEvent::release, key);
            m.handleKey(KeyEvent::press, key);
            EXPECT_EQ(image(m), before);
        }
        m.handleKey(KeyEvent::press, c.liveKey);
        EXPECT_EQ(m.readLatch(0x1000 + c.liveKey), 0xFE);
    }
}

TEST(LatchSharing, ReaderSeesOnlyWholeBytesWhileKeysChange) {
    // The user-interface thread presses and releases two keys on one latch byte while
    // the emulation thread reads it: no bit outside the two masks ever changes.
    TestMachine m;
    m.addBinding(kKeyLeft, false, kLatch, 0x01);
    m.addBinding(kKeyUp, true, kLatch, 0x40);
    m.writeLatch(kLatch, 0x2D);
    std::atomic<bool> done{false};
    std::thread keyboard([&] {
        for (int i = 0; i < 20000; ++i) {
            m.handleKey(KeyEvent::press, kKeyLeft);
            m.handleKey(KeyEvent::press, kKeyUp);
            m.handleKey(KeyEvent::release, kKeyLeft);
            m.handleKey(KeyEvent::release, kKeyUp);
        }
        done.store(true);
    });
    bool neighboursKept = true;
    while (!done.load()) {
        if ((m.readLatch(kLatch) & ~0x41) != 0x2C) neighboursKept = false;
    }
    keyboard.join();
    EXPECT_TRUE(neighboursKept);
    EXPECT_EQ(m.readLatch(kLatch), 0x2D);
}

}  // namespace
}  // namespace zoop
