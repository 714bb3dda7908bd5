// Juxlow frames drawn from probe sheets: each pixel of a frame tells which sheet pixel
// landed there. The probe mask sheet is all black, so a sprite shows its whole cell;
// tests that need a shape put one into the mask sheet themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/boards/juxlow/juxlow_fixture.h"
#include "tests/support/probe_checks.h"
#include "tests/support/repeated_frame_checks.h"

namespace zoop {
namespace {

using juxlow::kObjectSheetId;
using testing::JuxlowRig;

constexpr int kWindowWidth = 56;  // the window shows the present surface's left 56 columns

// Expects the w x h block of surface at (x, y) to be the object sheet's block at
// (sx, sy), clipped to the surface's first clipWidth columns.
void expectBlock(const Surface& surface, int x, int y, int w, int h, int sx, int sy,
                 int clipWidth = 64) {
    testing::expectProbeBlock(surface, x, y, w, h, kObjectSheetId, {sx, sy}, clipWidth);
}

using testing::litPixels;

TEST(JuxlowVideo, TilesLandOnTheirCellsFromTheirQuarterAndBand) {
    const struct {
        const char* what;
        int offset, tileCode, colourField;
        int x, y;    // in the background
        int sx, sy;  // in the object sheet
    } cases[] = {
        {"offset 0: row 0, column 0, at the right edge", 0x000, 0x4D, 0, 62, 0, 78, 34},
        {"offset 0x3A5: row 29, column 5", 0x3A5, 0x00, 0, 4, 10, 2, 32},
        {"0x4D in column 20", 32 * 10 + 20, 0x4D, 0, 42, 40, 78, 2},
        {"0x4D in column 3, on the dark ground", 32 * 10 + 3, 0x4D, 0, 42, 6, 78, 34},
        {"quarter 0: top right", 32 * 7 + 16, 0x4C, 0, 48, 32, 78, 0},
        {"quarter 2: top left", 32 * 7 + 16, 0x4E, 0, 48, 32, 76, 0},
        {"quarter 3: bottom left", 32 * 7 + 16, 0x4F, 0, 48, 32, 76, 2},
        {"colour field 1 is colour 4", 32 * 4 + 30, 0x04, 1, 54, 60, 6, 16},
        {"colour field 2 is colour 1", 32 * 4 + 30, 0x04, 2, 54, 60, 6, 4},
        {"colour field 4 is colour 2", 32 * 4 + 30, 0x04, 4, 54, 60, 6, 8},
        {"colour field 7 on the dark ground: band 15", 32 * 4 + 15, 0xFF, 7, 54, 30, 252, 62},
        {"only the low three bits count", 32 * 4 + 30, 0x04, 0xF9, 54, 60, 6, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JuxlowRig rig;
        rig.clearRegisters();
        rig.setColour(c.offset % 32, c.colourField);
        rig.board.dirtyList.dirtyCount = 0;
        rig.setTile(c.offset, c.tileCode);
        rig.renderFrame();
        const Surface& background = rig.display.backgroundSurface;
        expectBlock(background, c.x, c.y, 2, 2, c.sx, c.sy);
        EXPECT_EQ(litPixels(background), 4);
        EXPECT_EQ(rig.board.dirtyList.dirtyCount, 0);
        // Unscrolled, the window shows background column x at x - 4.
        expectBlock(rig.present(), c.x - 4, c.y, 2, 2, c.sx, c.sy, kWindowWidth);
        const bool visible = c.x >= 4 && c.x < 60;
        EXPECT_EQ(litPixels(rig.present(), kWindowWidth), visible ? 4 : 0);
    }
}

TEST(JuxlowVideo, TilesAreDrawnWithTheBytesTheyHoldAtDrawingTime) {
    JuxlowRig rig;
    rig.clearRegisters();
    rig.setColour(20, 0);
    rig.setTile(32 * 10 + 20, 0x4D);
    rig.setTile(32 * 10 + 20, 0x11);  // marked twice, drawn twice with the last code
    rig.setColour(20, 2);             // and the column marked again in colour 1
    rig.renderFrame();
    expectBlock(rig.display.backgroundSurface, 42, 40, 2, 2, 18, 6);
    // Kept in later frames without being marked again.
    rig.renderFrame();
    expectBlock(rig.display.backgroundSurface, 42, 40, 2, 2, 18, 6);
    EXPECT_EQ(rig.framesPaced, 2);
}

// Once the list is full, a tile write replaces its last entry; the cells of the entries
// replaced are drawn all the same, because the list keeps them aside for the next frame,
// which draws them with the codes and column colours it finds.
TEST(JuxlowVideo, AFrameAfterAReplacedEntryDrawsTheCellsReplaced) {
    JuxlowRig rig;
    rig.clearRegisters();
    for (int column = 0; column < 32; ++column) rig.setColour(column, 0);
    rig.board.dirtyList.empty();
    for (int round = 0; round < 8; ++round) {
        for (int offset = 0; offset < 512; ++offset) rig.setTile(offset, 0x00);
    }
    for (int offset = 600; offset < 610; ++offset) rig.setTile(offset, 0x41);
    ASSERT_EQ(rig.board.dirtyList.dirtyCount, 4095);  // only 609 is left of the ten
    rig.renderFrame();
    // Code 0x41 is the bottom-right quarter of group 16: x 66, y 2 in colour 0, 34 on
    // the dark ground of columns 0..15.
    for (int offset = 600; offset < 610; ++offset) {
        SCOPED_TRACE(offset);
        const int row = offset / 32;
        const int column = offset % 32;
        expectBlock(rig.display.backgroundSurface, 2 * (31 - row), 2 * column, 2, 2, 66,
                    column < 16 ? 34 : 2);
    }
}

// A colour change on a full list first cuts it back; the cells cut are drawn as well.
TEST(JuxlowVideo, AFrameAfterACutListDrawsTheCellsCut) {
    JuxlowRig rig;
    rig.clearRegisters();
    for (int column = 0; column < 32; ++column) rig.setColour(column, 0);
    rig.board.dirtyList.empty();
    // A full list, nothing replaced: 4014 entries, then 81 of code 0x41 at 600..680.
    for (int entry = 0; entry < 4014; ++entry) rig.setTile(entry % 512, 0x00);
    for (int offset = 600; offset <= 680; ++offset) rig.setTile(offset, 0x41);
    ASSERT_EQ(rig.board.dirtyList.dirtyCount, 4095);
    ASSERT_FALSE(rig.board.dirtyList.cellsLost());
    // A colour change cuts the 81 entries before it marks column 20.
    rig.setColour(20, 1);
    ASSERT_EQ(rig.board.dirtyList.dirtyCount, 4014 + 32);
    rig.renderFrame();
    // Cell 640 (row 20, column 0) on the dark ground, cell 660 (row 20, column 20) in
    // colour field 1, that is colour 4.
    expectBlock(rig.display.backgroundSurface, 22, 0, 2, 2, 66, 34);
    expectBlock(rig.display.backgroundSurface, 22, 40, 2, 2, 66, 4 * 4 + 2);
}

// 4096 writes of one cell overflow the list; the frame draws that cell, not its
// neighbours that were never listed.
TEST(JuxlowVideo, AnOverflowDrawsNoCellThatWasNeverListed) {
    JuxlowRig rig;
    rig.clearRegisters();
    for (int column = 0; column < 32; ++column) rig.setColour(column, 0);
    rig.board.dirtyList.empty();
    for (int write = 0; write < 4096; ++write) rig.setTile(0x3A5, 0x41);
    rig.renderFrame();
    const int row = 0x3A5 / 32;
    const int column = 0x3A5 % 32;
    expectBlock(rig.display.backgroundSurface, 2 * (31 - row), 2 * column, 2, 2, 66,
                34);                                         // dark ground
    EXPECT_EQ(litPixels(rig.display.backgroundSurface), 4);  // 0x3A4 stays undrawn
}

TEST(JuxlowVideo, EachLaneTurnsRightByItsOwnScroll) {
    const struct {
        int scrollByte, shift;
    } cases[] = {
        {0x00, 0}, {0x10, 1},  {0x40, 1}, {0x50, 2}, {0x01, 4},
        {0x02, 8}, {0x08, 32}, {0xF0, 4}, {0xFF, 0},
    };
    // A full lane of distinct tiles in column 9, and one in column 10 that stays.
    JuxlowRig rig;
    rig.clearRegisters();
    for (int row = 0; row < 32; ++row) {
        rig.setTile(32 * row + 9, row);
        rig.setTile(32 * row + 10, row + 32);
    }
    rig.renderFrame();
    const Surface unscrolled = rig.display.compositeSurface;
    ASSERT_EQ(unscrolled, rig.display.backgroundSurface);

    for (const auto& c : cases) {
        SCOPED_TRACE("scroll byte " + std::to_string(c.scrollByte));
        rig.setScroll(9, c.scrollByte);
        rig.renderFrame();
        const Surface& composite = rig.display.compositeSurface;
        for (int y = 18; y < 22; ++y) {
            const int shift = y < 20 ? c.shift : 0;
            for (int x = 0; x < 64; ++x) {
                ASSERT_EQ(composite.getPixel(x, y), unscrolled.getPixel((x - shift + 64) % 64, y))
                    << "(" << x << ", " << y << ")";
            }
            for (int x = 0; x < 56; ++x) {
                ASSERT_EQ(rig.present().getPixel(x, y), composite.getPixel(x + 4, y));
            }
        }
    }
}

TEST(JuxlowVideo, SpritesArePlacedFromTheirRegisters) {
    const struct {
        const char* what;
        int p0, p1, p2, p3;
        int x, y;    // in the window
        int sx, sy;  // in the object sheet
    } cases[] = {
        {"P3 = 1 lies at the top", 0x8B, 0x05, 0, 0x01, 42, 0, 20, 0},
        {"P0 = 0x01 at the left edge", 0x01, 0x05, 0, 0x80, 0, 32, 20, 0},
        {"P0 = 0xFE: x 55, clipped by the window", 0xFE, 0x05, 0, 0x80, 55, 32, 20, 0},
        {"colour field 1: band 4", 0x8B, 0x3F, 1, 0xE8, 42, 58, 252, 16},
        {"only the low three bits of P2 count", 0x8B, 0x3F, 0xFA, 0xE8, 42, 58, 252, 4},
        {"turned: band 16 + k", 0x8B, 0x45, 4, 0xE8, 42, 58, 20, 72},
        {"bit 7 of P1 is not used", 0x8B, 0x85, 4, 0xE8, 42, 58, 20, 8},
        {"P3 = 0xFF near the bottom, clipped", 0x8B, 0x05, 0, 0xFF, 42, 63, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JuxlowRig rig;
        rig.clearRegisters();
        rig.setSprite(6, c.p0, c.p1, c.p2, c.p3);
        rig.renderFrame();
        expectBlock(rig.present(), c.x, c.y, 4, 4, c.sx, c.sy, kWindowWidth);
        int visible = 0;
        for (int dy = 0; dy < 4; ++dy) {
            for (int dx = 0; dx < 4; ++dx) {
                visible += c.x + dx >= 0 && c.x + dx < kWindowWidth && c.y + dy < 64;
            }
        }
        EXPECT_EQ(litPixels(rig.present(), kWindowWidth), visible);
    }
}

TEST(JuxlowVideo, EmptySlotsAndSpritesLeftOfTheWindowDrawNothing) {
    JuxlowRig rig;
    rig.clearRegisters();
    rig.setSprite(0, 0x8B, 0x05, 0x00, 0x00);  // P3 = 0: the slot is off
    rig.setSprite(7, 0x00, 0x05, 0x00, 0x80);  // P0 = 0: x = -4, wholly outside
    rig.renderFrame();
    EXPECT_EQ(litPixels(rig.present(), kWindowWidth), 0);
}

TEST(JuxlowVideo, SpritesAreMaskedAndTheLowerSlotIsOnTop) {
    JuxlowRig rig;
    rig.clearRegisters();
    for (int offset = 0; offset < 1024; ++offset) rig.setTile(offset, 0x01);
    // Object 2's mask keeps one pixel, (1, 1), where its picture is black; the turned
    // mask row of object 3 keeps (2, 0).
    Surface& masks = juxlow::maskSheet(rig.display);
    Surface& objects = juxlow::objectSheet(rig.display);
    masks.setPixel(4 * 2 + 1, 1, 0xFFFFFF);
    objects.setPixel(4 * 2 + 1, 4 * 0 + 1, 0x000000);
    masks.setPixel(4 * 3 + 2, 4, 0xFFFFFF);
    objects.setPixel(4 * 3 + 2, 4 * 16, 0x000000);

    // Slot 5 (object 9) under slot 1 (object 2) at (20, 32); slot 3 (object 3 turned)
    // alone at (40, 32) over the tiles.
    rig.setSprite(5, 0x06, 0x09, 0, 0x80);
    rig.setSprite(1, 0x06, 0x02, 0, 0x80);
    rig.setSprite(3, 0x0B, 0x43, 0, 0x80);
    rig.renderFrame();
    const Surface& present = rig.present();
    for (int dy = 0; dy < 4; ++dy) {
        for (int dx = 0; dx < 4; ++dx) {
            SCOPED_TRACE(std::to_string(dx) + ", " + std::to_string(dy));
            if (dx == 1 && dy == 1) {
                expectBlock(present, 20 + dx, 32 + dy, 1, 1, 4 * 9 + dx, dy);  // slot 5 shows
            } else {
                expectBlock(present, 20 + dx, 32 + dy, 1, 1, 4 * 2 + dx, dy);
            }
            const uint32_t tile = rig.display.compositeSurface.getPixel(44 + dx, 32 + dy);
            if (dx == 2 && dy == 0) {
                EXPECT_EQ(present.getPixel(40 + dx, 32 + dy), tile);  // the tile shows
            } else {
                expectBlock(present, 40 + dx, 32 + dy, 1, 1, 4 * 3 + dx, 64 + dy);
            }
        }
    }
    // Sprites are laid on the present surface only.
    EXPECT_EQ(rig.display.compositeSurface, rig.display.backgroundSurface);
}

TEST(JuxlowVideo, PrepareSheetsTurnsEveryCellIntoTheBandBelow) {
    JuxlowRig rig;
    Surface& objects = juxlow::objectSheet(rig.display);
    Surface& masks = juxlow::maskSheet(rig.display);
    // A probe mask of rows 0..3 (the standard probe mask is black) and black turned bands.
    const Surface maskProbe = makeProbeSheet(104, 256, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 256; ++x) masks.setPixel(x, y, y < 4 ? maskProbe.getPixel(x, y) : 0);
    }
    for (int y = 64; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) objects.setPixel(x, y, 0);
    }
    const Surface upright = objects;

    rig.board.prepareSheets(rig.display);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(objects.getPixel(x, y), upright.getPixel(x, y));
            const int turnedX = x - x % 4 + 3 - x % 4;
            const int turnedY = 64 + y - y % 4 + 3 - y % 4;
            ASSERT_EQ(objects.getPixel(turnedX, turnedY), upright.getPixel(x, y))
                << "(" << x << ", " << y << ")";
        }
    }
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(masks.getPixel(x, y), maskProbe.getPixel(x, y));
            ASSERT_EQ(masks.getPixel(x - x % 4 + 3 - x % 4, 7 - y), maskProbe.getPixel(x, y));
        }
    }
}

TEST(JuxlowVideo, AChangeShowsAfterAFrameThatChangedNothing) {
    using Rig = JuxlowRig;
    testing::expectChangesShowAfterUnchangedFrame<Rig>(
        [](Rig& rig) {
            rig.clearRegisters();
            rig.setTile(32 * 10 + 20, 0x4D);
            rig.setSprite(6, 0x8B, 0x05, 0x00, 0xE8);
        },
        {
            {"a tile written", [](Rig& rig) { rig.setTile(32 * 10 + 21, 0x4E); }},
            {"a lane scrolled", [](Rig& rig) { rig.setScroll(20, 0x10); }},
            {"a column recoloured", [](Rig& rig) { rig.setColour(20, 0x03); }},
            {"the sprite moved", [](Rig& rig) { rig.setSprite(6, 0xCB, 0x05, 0x00, 0xE8); }},
            {"its object", [](Rig& rig) { rig.setSprite(6, 0x8B, 0x06, 0x00, 0xE8); }},
            {"its colour", [](Rig& rig) { rig.setSprite(6, 0x8B, 0x05, 0x02, 0xE8); }},
            {"the sprite gone", [](Rig& rig) { rig.setSprite(6, 0x8B, 0x05, 0x00, 0x00); }},
        });
}

// Frames are drawn from what changed since the last one (lanes, rows under sprites); any
// frame must still be the picture of the machine's state drawn once on a fresh display.
TEST(JuxlowVideo, AFrameAfterOthersIsItsStateDrawnAfresh) {
    JuxlowRig drawn;
    drawn.clearRegisters();
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(range));
    };
    // Every cell listed once, as the fresh display below lists them all.
    for (int offset = 0; offset < 1024; ++offset) drawn.setTile(offset, next(256));
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int change = next(6); change > 0; --change) {
            switch (next(4)) {
            case 0: drawn.setTile(next(1024), next(256)); break;
            case 1: drawn.setScroll(next(32), next(256)); break;
            case 2: drawn.setColour(next(32), next(8)); break;
            default:
                drawn.setSprite(next(8), next(256), next(256), next(8),
                                next(3) == 0 ? 0 : next(256));
                break;
            }
        }
        drawn.renderFrame();

        JuxlowRig afresh;
        for (int address = JuxlowBoard::kColumnRegisters;
             address < JuxlowBoard::kSpriteRegisters + 32; ++address) {
            afresh.write(address, drawn.board.readByte(address));
        }
        for (int offset = 0; offset < 1024; ++offset) {
            afresh.setTile(offset, drawn.board.readByte(JuxlowBoard::kTileRam + offset));
        }
        afresh.renderFrame();
        ASSERT_EQ(drawn.display.compositeSurface, afresh.display.compositeSurface);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < kWindowWidth; ++x) {
                ASSERT_EQ(drawn.present().getPixel(x, y), afresh.present().getPixel(x, y))
                    << "(" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
}  // namespace zoop
