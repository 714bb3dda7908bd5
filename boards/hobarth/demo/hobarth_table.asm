; Glowbug's tables: the six ROM files loaded at 0x8000-0xAFFF, assembled with the
; program (hobarth_demo.asm INCLUDEs it last): the logo, the attract screen's texts, the
; levels and the spiders' corners. Texts are characters of the 3 x 5 glyphs
; (boards/common/demo/text.asm), '<' '>' '^' '_' the arrows.

        ORG 0x8000

; Each level: spiders, their speed (added to a fraction each frame: 256 would be a
; step every frame, as fast as the glowbug), the chance out of 256 that a spider turns
; toward the glowbug when it chooses its way, and the buds to light. Past the last row
; every level is as the last.
level_table:
        ;    spiders speed chase buds
        DEFB 2,      128,   64,  10
        DEFB 3,      144,   80,  13
        DEFB 3,      160,   96,  16
        DEFB 4,      176,  112,  19
        DEFB 4,      192,  128,  22
        DEFB 5,      208,  144,  25
        DEFB 5,      224,  160,  28
        DEFB 6,      240,  176,  30
LEVELS_IN_TABLE EQU ($ - level_table) / 4

; Where the spiders start, and their first way: x, y (half pixels), direction.
spider_corners:
        DEFB FIELD_MIN_X, FIELD_MIN_Y, DIR_DOWN
        DEFB FIELD_MAX_X, FIELD_MAX_Y, DIR_UP
        DEFB FIELD_MAX_X, FIELD_MIN_Y, DIR_LEFT
        DEFB FIELD_MIN_X, FIELD_MAX_Y, DIR_RIGHT
        DEFB START_X,     FIELD_MIN_Y, DIR_DOWN
        DEFB START_X,     FIELD_MAX_Y, DIR_UP

; The logo, one cell a pixel, in the rows' own colours (white, yellow, orange, green).
logo:
        DEFB T_BLOCK,01110100b,01110100b,01011001b,01011100b  ; .###.#...###.#...#.##..#.#.###..
        DEFB T_BLOCK,01000100b,01010100b,01010101b,01010000b  ; .#...#...#.#.#...#.#.#.#.#.#....
        DEFB T_BLOCK,01010100b,01010101b,01011001b,01010100b  ; .#.#.#...#.#.#.#.#.##..#.#.#.#..
        DEFB T_BLOCK,01010100b,01010101b,01010101b,01010100b  ; .#.#.#...#.#.#.#.#.#.#.#.#.#.#..
        DEFB T_BLOCK,01110111b,01110010b,10011001b,11011100b  ; .###.###.###..#.#..##..###.###..
        DEFB 0

; The attract screen's texts: x, y, characters, 0; the list ends with 0xFF.
attract_texts:
        DEFB 8,  7,  "<>^_ FLY", 0
        DEFB 6,  11, "CTRL FLASH", 0
        DEFB 9,  16, "1 START", 0
        DEFB 7,  HIGH_SCORE_Y, "HI", 0
        DEFB 0xFF

game_over_text:
        DEFB "GAME OVER", 0
cleared_text:
        DEFB "ALL AGLOW", 0

        IF $ > 0xB000
        .ERROR The tables are larger than their 12 KB
        ENDIF
        DEFS 0xB000 - $, 0x00
