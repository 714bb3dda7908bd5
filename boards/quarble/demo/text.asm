; Texts and tables. Tile codes of letters, digits and punctuation are their ASCII
; codes. A text in a list: X, Y, colour, the letters, a zero; a list ends with 0xFF.

; Both screens: the score line.
score_texts:
        DEFB 1, 0, C_WHITE, "SCORE", 0
        DEFB 15, 0, C_WHITE, "HI", 0
        DEFB 0xFF

attract_texts:
        DEFB 9, 6, C_YELLOW, "PECK PATCH", 0
        DEFB 9, 9, C_WHITE, "SPROUT", 0
        DEFB 18, 9, C_ORANGE, "10", 0
        DEFB 9, 12, C_WHITE, "RIPE", 0
        DEFB 18, 12, C_ORANGE, "50", 0
        DEFB 9, 15, C_WHITE, "OLD", 0
        DEFB 18, 15, C_ORANGE, "20", 0
        DEFB 9, 18, C_WHITE, "THORNS", 0
        DEFB 9, 21, C_WHITE, "WASPS STING", 0
        DEFB 8, 24, C_WHITE, "ARROWS MOVE", 0
        DEFB 6, 26, C_WHITE, "PRESS 1 TO START", 0
        DEFB 0xFF

; The attract screen's pictures: X, Y, first tile, colour.
attract_pictures:
        DEFB 6, 9, T_SPROUT, C_GREEN
        DEFB 6, 12, T_GRAIN, C_RIPE
        DEFB 6, 15, T_GRAIN, C_OLD
        DEFB 6, 18, T_THORN, C_PURPLE
        DEFB 0xFF

TITLE_X         EQU 9
TITLE_Y         EQU 6
TITLE_LENGTH    EQU 10
; The title's colours in turn, sixteen interrupts each.
title_colours:
        DEFB C_YELLOW, C_RED, C_PINK, C_CYAN

play_texts:
        DEFB 1, 1, C_WHITE, "LEVEL", 0
        DEFB 1, 34, C_WHITE, "GRAIN LEFT", 0
        DEFB 0xFF

GAME_OVER_Y     EQU 17
game_over_text:
        DEFB 9, GAME_OVER_Y, C_WHITE, "GAME OVER", 0
well_done_text:
        DEFB 9, GAME_OVER_Y, C_WHITE, "WELL DONE", 0

SCORE_X         EQU 7
HIGH_SCORE_X    EQU 18
LEVEL_X         EQU 7
GOAL_X          EQU 12
LIVES_X         EQU 20          ; a marker a life, rightward on row 1
MAX_LIVES_SHOWN EQU 4

; The figures of levels 1 to LAST_LEVEL, LEVEL_FIGURES bytes each: growing ticks (50
; a second at play speed) a sprout takes to ripen, ripe grain to grow old, old grain to
; turn to thorns and thorns to wither; growing ticks between sprouts and the most that
; grow at once; wasps, hunters among them, and the bouncers' and hunters' paces (bit n
; set: a pixel's step on tick n mod 8, a hundred ticks a second).
level_table:
        ;    grow ripe  old thorn spawn most wasps hunt bouncer hunter
        DEFB 120, 200, 120, 250,  50,   5,   2,   1,  0x55,   0x49
        DEFB 110, 180, 110, 250,  45,   6,   2,   1,  0x5D,   0x49
        DEFB 100, 160, 100, 250,  40,   6,   3,   1,  0x5D,   0x55
        DEFB  90, 140,  90, 250,  35,   7,   3,   1,  0x77,   0x55
        DEFB  80, 120,  80, 250,  30,   7,   4,   2,  0x77,   0x5D
        DEFB  70, 100,  70, 250,  25,   8,   4,   2,  0xFF,   0x77

; Where the wasps start, and their first steps: x, y, dx, dy for each.
wasp_starts:
        DEFB GARDEN_LEFT, GARDEN_TOP, 1, 1
        DEFB GARDEN_RIGHT, GARDEN_TOP, -1, 1
        DEFB GARDEN_LEFT + 16 * 6, GARDEN_TOP, 1, 1
        DEFB GARDEN_LEFT, GARDEN_TOP + 16 * 7, 1, -1

; The hedges of the three gardens the levels take in turn: plot numbers (16 * row +
; column), up to a 0xFF. None stands on the chick's plot or next to it.
PLOT            MACRO column, row
        DEFB 16 * row + column
                ENDM
hedge_layouts:
        DEFW hedges_a, hedges_b, hedges_c
hedges_a:
        PLOT 2, 2
        PLOT 3, 2
        PLOT 9, 2
        PLOT 10, 2
        PLOT 5, 5
        PLOT 6, 5
        PLOT 7, 5
        PLOT 1, 7
        PLOT 1, 8
        PLOT 11, 7
        PLOT 11, 8
        PLOT 5, 10
        PLOT 6, 10
        PLOT 7, 10
        PLOT 2, 12
        PLOT 3, 12
        PLOT 9, 12
        PLOT 10, 12
        DEFB 0xFF
hedges_b:
        PLOT 3, 3
        PLOT 3, 4
        PLOT 3, 5
        PLOT 9, 3
        PLOT 9, 4
        PLOT 9, 5
        PLOT 6, 7
        PLOT 0, 7
        PLOT 12, 7
        PLOT 3, 9
        PLOT 3, 10
        PLOT 3, 11
        PLOT 9, 9
        PLOT 9, 10
        PLOT 9, 11
        DEFB 0xFF
hedges_c:
        PLOT 4, 4
        PLOT 5, 4
        PLOT 7, 4
        PLOT 8, 4
        PLOT 4, 5
        PLOT 8, 5
        PLOT 4, 9
        PLOT 8, 9
        PLOT 4, 10
        PLOT 5, 10
        PLOT 7, 10
        PLOT 8, 10
        PLOT 1, 2
        PLOT 11, 2
        PLOT 1, 12
        PLOT 11, 12
        DEFB 0xFF
