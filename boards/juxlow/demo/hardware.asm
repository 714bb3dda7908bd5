; The Juxlow board as the program sees it, and the objects of the game's sheet.

; --- The board -------------------------------------------------------------
TILE_RAM        EQU 0xA800      ; tile code of video cell (r, c) at TILE_RAM + 32 r + c
TILE_RAM_PAGE   EQU 0xA8        ; its high byte
COLUMN_REGS     EQU 0xB000      ; column c: scroll at +2c, colour (low three bits) at +2c+1
COLUMN_PAGE     EQU 0xB0        ; its high byte
SPRITE_REGS     EQU 0xB040      ; slot j: P0 x (nibbles exchanged), P1 object | 0x40 turned,
                                ;         P2 colour, P3 y (0: slot off), at +4j
IRQ_ENABLE      EQU 0xB808      ; write non-zero: an NMI every 20 ms, a frame every third
INPUT0          EQU 0xE000      ; bits: 7 '3', 6 '4', 5 left, 4 right, 2 '5', 0 up (0 = held)
INPUT1          EQU 0xE002      ; bits: 7 '1', 6 '2', 5 left, 4 right
INPUT2          EQU 0xE004      ; bits: 6 down, 4 up

; The screen is turned a quarter: video column c is the lane of window rows 2c and 2c + 1,
; video row r lies at window x = 2 (31 - r) - 4 before scrolling, so rows 2..29 show.
; The game pairs the lanes: lane pair p is columns 2p and 2p + 1, window rows 4p..4p+3,
; and holds sixteen slots of one object each, slot s at rows 2s and 2s + 1. A lane pair
; moved o pixels to the right shows slot s from window x (60 - 4s + o) mod 64 - 4, so at
; o = 0 slots 14 down to 1 fill the window from the left and slots 15 and 0 are hidden.
LANE_PAIRS      EQU 16
SLOTS           EQU 16
VISIBLE_SLOTS   EQU 14

; A scroll byte is a position in quarter pixels with its nibbles exchanged; the lane
; moves right by the position divided by four, rounded up.

; --- Sprite positions ------------------------------------------------------
; A sprite at window (x, y) has P0 = the nibble exchange of 4 (x + 4) and P3 = 4y + 0..3:
; the program keeps both in quarter pixels, unexchanged.

; --- Objects (art/objects.art, art/font.art); tile code = 4 * object + quarter ----
OBJ_BLANK       EQU 0x00
OBJ_SOLID       EQU 0x01
OBJ_SHIP        EQU 0x02        ; flame lit; OBJ_SHIP + 1 flame dark
OBJ_SPARK       EQU 0x04
OBJ_ROCK        EQU 0x05        ; and OBJ_ROCK + 1, the other way round
OBJ_STAR        EQU 0x07        ; and OBJ_STAR + 1, in the lane's colour
OBJ_ZAPPER      EQU 0x09
OBJ_BURST       EQU 0x0A        ; and OBJ_BURST + 1
OBJ_METER       EQU 0x0C
OBJ_SPARKLE     EQU 0x0D
OBJ_DIGIT0      EQU 0x10        ; digits 0..9 at 0x10..0x19; the letters follow
TURNED          EQU 0x40        ; P1 bit 6: the object turned half round

TILE_METER_LIT_UPPER   EQU 4 * OBJ_METER + 0   ; the meter's cells, two tiles high
TILE_METER_LIT_LOWER   EQU 4 * OBJ_METER + 1
TILE_METER_EMPTY_UPPER EQU 4 * OBJ_METER + 2
TILE_METER_EMPTY_LOWER EQU 4 * OBJ_METER + 3

; Colour fields as the board wires them (art/colours.txt gives the pens of each colour).
FIELD_WHITE     EQU 0           ; colour 0: white, grey, yellow
FIELD_GREEN     EQU 1           ; colour 4
FIELD_YELLOW    EQU 2           ; colour 1
FIELD_ORANGE    EQU 3           ; colour 5
FIELD_CYAN      EQU 4           ; colour 2
FIELD_SHIP      EQU 5           ; colour 6: light blue, orange, white
FIELD_MAGENTA   EQU 6           ; colour 3
FIELD_RED       EQU 7           ; colour 7: red, yellow, white
