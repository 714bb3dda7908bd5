; Flipwick's tables: pellorin.7m to pellorin.7u, loaded at 0x8000-0xDFFF and assembled
; with the program (pellorin_demo.asm INCLUDEs it): the levels, the glooms' starts,
; the logo and the texts. They begin at 0x8200, past the input latch bytes at 0x8100
; and 0x8101, which the board sets after loading. Texts are characters of the 3 x 5
; glyphs (boards/common/demo/text.asm), '<' and '>' the arrows.

        ORG 0x8000
        DEFS DATA_AREA - $,0x00

; Each level: glooms, their speed (half pixels a frame, then a fraction out of 256: the
; wick walks one a frame), the chance out of 256 that a gloom flips when it turns at an
; end of the hall, and the lamps on each side. Past the last row every level is as the
; last.
level_table:
        ;    glooms speed fraction flip lamps
        DEFB 2,     0,    176,     0,   3
        DEFB 2,     0,    224,    32,   4
        DEFB 3,     1,      0,    64,   4
        DEFB 3,     1,     48,    96,   5
        DEFB 4,     1,     96,   128,   5
        DEFB 4,     1,    128,   160,   6
        DEFB 5,     1,    160,   192,   7
        DEFB 6,     1,    192,   224,   8
LEVELS_IN_TABLE EQU ($ - level_table) / 5

; Where the glooms start: x (half pixels), side (0 the floor, 1 the ceiling), the way
; they roll (0 right, 1 left).
gloom_starts:
        DEFB HALL_MIN_X, 0, 0
        DEFB HALL_MAX_X, 1, 1
        DEFB HALL_MAX_X, 0, 1
        DEFB HALL_MIN_X, 1, 0
        DEFB 30,         1, 0
        DEFB 100,        0, 0

; The logo, one cell a pixel: a flame's yellow, orange and red.
logo:
        DEFB T_YELLOW_BLOCK,01110100b,01011001b,00010101b,11010100b  ; .###.#...#.##..#...#.#.###.#.#..
        DEFB T_YELLOW_BLOCK,01000100b,01010101b,00010101b,00010100b  ; .#...#...#.#.#.#...#.#.#...#.#..
        DEFB T_ORANGE_BLOCK,01100100b,01011001b,01010101b,00011000b  ; .##..#...#.##..#.#.#.#.#...##...
        DEFB T_ORANGE_BLOCK,01000100b,01010001b,01010101b,00010100b  ; .#...#...#.#...#.#.#.#.#...#.#..
        DEFB T_RED_BLOCK,   01000111b,01010000b,10100101b,11010100b  ; .#...###.#.#....#.#..#.###.#.#..
        DEFB 0

; The attract screen's texts: x, y, characters, 0; the list ends with 0xFF.
attract_texts:
        DEFB 9,  6,  "<> WALK", 0
        DEFB 7,  9,  "CTRL FLIP", 0
        DEFB 9,  12, "1 START", 0
        DEFB 0xFF

high_text:
        DEFB "HI ", 0
game_over_text:
        DEFB "GAME OVER", 0
cleared_text:
        DEFB " ALL LIT", 0

        IF $ > 0xE000
        .ERROR The tables are larger than their 24 KB
        ENDIF
        DEFS 0xE000 - $,0x00
