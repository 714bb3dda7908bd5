// SDL's events as the shell's: where a mouse event stood on the screen, which events
// the X11 driver takes from the X events instead, and the two kinds of paint.
#include <gtest/gtest.h>

#include "shell/host/sdl/event_translation.h"

namespace zoop {
namespace {

constexpr uint32_t kPaintEvent = SDL_USEREVENT + 3;

SDL_Event button(uint32_t type, uint8_t which, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

TEST(EventTranslation, MouseEventsStandOnTheScreenWhereTheWindowStands) {
    const SdlEventContext context{false, {300, -40}, kPaintEvent};
    HostEvent event;
    ASSERT_TRUE(
        translateSdlEvent(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 7), context, event));
    EXPECT_EQ(event.type, HostEventType::leftButtonDown);
    EXPECT_EQ(event.screen, (Point{305, -33}));

    SDL_Event motion{};
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.x = -10;
    motion.motion.y = 2;
    motion.motion.state = SDL_BUTTON_LMASK;
    ASSERT_TRUE(translateSdlEvent(motion, context, event));
    EXPECT_EQ(event.type, HostEventType::mouseMove);
    EXPECT_TRUE(event.leftButton);
    EXPECT_EQ(event.screen, (Point{290, -38}));

    // Only the left button drags.
    EXPECT_FALSE(
        translateSdlEvent(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 7), context, event));
}

TEST(EventTranslation, OnX11SdlsOwnPointerEventsAreLeftToTheXEvents) {
    const SdlEventContext context{true, {0, 0}, kPaintEvent};
    HostEvent event;
    EXPECT_FALSE(
        translateSdlEvent(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1), context, event));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(translateSdlEvent(motion, context, event));
    // A window event without an X message is no pointer event.
    SDL_Event syswm{};
    syswm.type = SDL_SYSWMEVENT;
    EXPECT_FALSE(translateSdlEvent(syswm, context, event));
}

TEST(EventTranslation, AnExposePaintsAllAndTheProgramsPaintWhatChanged) {
    const SdlEventContext context{false, {0, 0}, kPaintEvent};
    HostEvent event;
    SDL_Event sdl{};
    sdl.window.type = SDL_WINDOWEVENT;
    sdl.window.event = SDL_WINDOWEVENT_EXPOSED;
    ASSERT_TRUE(translateSdlEvent(sdl, context, event));
    EXPECT_EQ(event.type, HostEventType::paint);
    EXPECT_FALSE(event.changedOnly);
    sdl = {};
    sdl.type = kPaintEvent;
    ASSERT_TRUE(translateSdlEvent(sdl, context, event));
    EXPECT_EQ(event.type, HostEventType::paint);
    EXPECT_TRUE(event.changedOnly);
}

}  // namespace
}  // namespace zoop
