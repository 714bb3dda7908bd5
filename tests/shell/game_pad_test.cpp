// A game pad's buttons and left stick as the keys the bindings know.
#include "shell/game_pad.h"
#include "shell/xinput_pad.h"

#include <gtest/gtest.h>

#include <vector>

namespace zoop {
namespace {

// Plays scripted pad input into GamePadKeys and compares the key events that come out, in exact
// order. A pad object lives through a whole script, so each row's expected events depend on the
// rows before it, and moving a row changes the result. Several inputs can hold one key: the key
// goes down with the first and up only when the last lets go. The keys are Windows virtual key
// codes: 37 to 40 are Left, Up, Right and Down, and 17 is Ctrl.
struct Step {
    enum { button, axis, unplug } what;
    int which;  // a PadButton or a PadAxis
    int value;  // down (1) or up (0), or the axis value
    std::vector<HostEvent> expected;
};

HostEvent down(int key) { return {HostEventType::keyDown, key}; }
HostEvent up(int key) { return {HostEventType::keyUp, key}; }

// Order counts, since events are compared position by position. The size check comes first so that
// the loop stays inside both lists.
bool same(const std::vector<HostEvent>& a, const std::vector<HostEvent>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].type != b[i].type || a[i].key != b[i].key) return false;
    }
    return true;
}

// Writes a press of 38 as "+38 " and its release as "-38 ". The trailing space also separates the
// list from the word that follows it in a failure message.
std::string shown(const std::vector<HostEvent>& events) {
    std::string text;
    for (const HostEvent& event : events) {
        text += event.type == HostEventType::keyDown ? '+' : '-';
        text += std::to_string(event.key);
        text += ' ';
    }
    return text;
}

void play(const std::vector<Step>& steps) {
    GamePadKeys pad;
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        // A fresh list for each step, so it holds only what that step caused, while pad carries
        // the held keys onward.
        std::vector<HostEvent> events;
        switch (step.what) {
        case Step::button:
            pad.button(static_cast<PadButton>(step.which), step.value != 0, events);
            break;
        case Step::axis: pad.axis(static_cast<PadAxis>(step.which), step.value, events); break;
        case Step::unplug: pad.releaseAll(events); break;
        }
        EXPECT_TRUE(same(events, step.expected))
            << "got " << shown(events) << "expected " << shown(step.expected);
    }
}

// Step::which is a plain int shared by buttons and axes; B and A turn the enum values into it and
// play casts them back according to what.
constexpr int B(PadButton b) { return static_cast<int>(b); }
constexpr int A(PadAxis a) { return static_cast<int>(a); }

// On unplugging, the expected releases run in key order (37, 39, 40, '2'), not in the order of
// pressing. Up, '1' and Ctrl were let go earlier, so they must not be released again.
TEST(GamePad, ButtonsAreTheirKeys) {
    play({
        {Step::button, B(PadButton::dpadUp), 1, {down(38)}},
        {Step::button, B(PadButton::dpadUp), 0, {up(38)}},
        {Step::button, B(PadButton::dpadDown), 1, {down(40)}},
        {Step::button, B(PadButton::dpadLeft), 1, {down(37)}},
        {Step::button, B(PadButton::dpadRight), 1, {down(39)}},
        {Step::button, B(PadButton::start), 1, {down('1')}},
        {Step::button, B(PadButton::back), 1, {down('2')}},
        {Step::button, B(PadButton::start), 0, {up('1')}},
        {Step::button, B(PadButton::other), 1, {}},
        // Ctrl stays down while either of its buttons holds it.
        {Step::button, B(PadButton::south), 1, {down(17)}},
        {Step::button, B(PadButton::east), 1, {}},
        {Step::button, B(PadButton::south), 0, {}},
        {Step::button, B(PadButton::east), 0, {up(17)}},
        // A repeated report of a held button changes nothing.
        {Step::button, B(PadButton::dpadDown), 1, {}},
        // Unplugged: every key still held goes up.
        {Step::unplug, 0, 0, {up(37), up(39), up(40), up('2')}},
        {Step::unplug, 0, 0, {}},
    });
}

// Pressing takes more travel than holding: 12000 presses nothing, 16001 presses Right, 12001 still
// holds it and 12000 lets it go. A stick trembling around one value thus can't toggle the key. On
// leftY, negative is Up.
TEST(GamePad, TheLeftStickIsTheArrowsWithoutFlutter) {
    play({
        {Step::axis, A(PadAxis::leftX), 12000, {}},  // short of the press travel
        {Step::axis, A(PadAxis::leftX), 16001, {down(39)}},
        {Step::axis, A(PadAxis::leftX), 12001, {}},  // held until back inside the release travel
        {Step::axis, A(PadAxis::leftX), 12000, {up(39)}},
        {Step::axis, A(PadAxis::leftX), -32768, {down(37)}},
        // Straight across: the direction let go comes first.
        {Step::axis, A(PadAxis::leftX), 32767, {up(37), down(39)}},
        {Step::axis, A(PadAxis::leftX), 0, {up(39)}},
        {Step::axis, A(PadAxis::leftY), -20000, {down(38)}},
        {Step::axis, A(PadAxis::leftY), 20000, {up(38), down(40)}},
        {Step::axis, A(PadAxis::other), 32767, {}},
    });
}

TEST(GamePad, TheStickAndTheDpadHoldOneKeyTogether) {
    play({
        {Step::button, B(PadButton::dpadLeft), 1, {down(37)}},
        {Step::axis, A(PadAxis::leftX), -30000, {}},
        {Step::button, B(PadButton::dpadLeft), 0, {}},  // the stick still holds Left
        {Step::axis, A(PadAxis::leftX), 0, {up(37)}},
    });
}

// In the third state B takes over from A and no Ctrl event may appear; presses come before
// releases there, so the key is never without a holder. The stick differs: crossing over releases
// the old direction first. A y of -32768 must still give Down, though its negation does not fit in
// 16 bits.
TEST(GamePad, XInputStatesAsKeys) {
    struct Case {
        XInputPadState now;
        std::vector<HostEvent> expected;
    };
    const Case cases[] = {
        {{kXInputDpadRight, 0, 0}, {down(39)}},
        {{kXInputDpadRight | kXInputA | kXInputStart, 0, 0}, {down('1'), down(17)}},
        {{kXInputB | kXInputBack, 0, 0}, {down('2'), up(39), up('1')}},  // Ctrl held by B
        {{0, 0, 0}, {up('2'), up(17)}},
        {{kXInputDpadUp | kXInputDpadDown | kXInputDpadLeft, 0, 0}, {down(38), down(40), down(37)}},
        {{0, 0, 0}, {up(38), up(40), up(37)}},
        // The stick: XInput's y grows upward.
        {{0, 0, 32767}, {down(38)}},
        {{0, 0, -32768}, {up(38), down(40)}},
        {{0, -20000, 0}, {down(37), up(40)}},
        {{0, 0, 0}, {up(37)}},
    };
    GamePadKeys keys;
    // Starts with nothing pressed, which the first row relies on to get a single press.
    XInputPadState before;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.now.buttons);
        std::vector<HostEvent> events;
        applyXInputState(before, test.now, keys, events);
        EXPECT_TRUE(same(events, test.expected))
            << "got " << shown(events) << "expected " << shown(test.expected);
        // XInput gives whole states rather than changes, so the next row has to be compared with
        // this one.
        before = test.now;
    }
}

}  // namespace
}  // namespace zoop
