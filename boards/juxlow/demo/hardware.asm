; Juxlow board addresses and the demo's variables.

; --- The board -------------------------------------------------------------
TILE_RAM        EQU 0xA800      ; tile code of video cell (r, c) at TILE_RAM + 32 r + c
COLUMN_REGS     EQU 0xB000      ; column c: scroll at +2c, colour (low three bits) at +2c+1
SPRITE_REGS     EQU 0xB040      ; slot j: P0 x (nibbles exchanged), P1 object | 0x40 turned,
                                ;         P2 colour, P3 y (0: slot off), at +4j
IRQ_ENABLE      EQU 0xB808      ; write non-zero: an NMI every 20 ms, a frame every third
INPUT0          EQU 0xE000      ; bits: 7 '3', 6 '4', 5 left, 4 right, 2 '5', 0 up (0 = held)
INPUT1          EQU 0xE002      ; bits: 7 '1', 6 '2', 5 left, 4 right
INPUT2          EQU 0xE004      ; bits: 6 down, 4 up
SPEED_TABLE     EQU 0x8000      ; "juxlow.606": eight lane speeds, stored with bits 0 and 1
                                ; exchanged, which the board puts back at loading
COLOUR_CYCLE    EQU 0x8800      ; "juxlow.607": the colours lane pair 2 runs through

; Screen: column c is the lane of window rows 2c, 2c+1; row r lies at window
; x = 2 (31 - r) - 4 before scrolling, so rows 2..29 are visible.

; --- Objects (art/objects.art); tile code = 4 * object + quarter ----------------
OBJ_BLANK       EQU 0x00
OBJ_SOLID       EQU 0x01
OBJ_CAR         EQU 0x02
OBJ_LOG         EQU 0x03
OBJ_TRUCK       EQU 0x04
OBJ_RING        EQU 0x05
OBJ_PLAYER      EQU 0x07
OBJ_TURTLE      EQU 0x0B
TILE_BLANK      EQU 0x00
TILE_LIT        EQU 0x04        ; a solid quarter
TILE_DASH       EQU 0x20        ; the lane dash
TILE_CROSS      EQU 0x28        ; a quarter of the cross
TURNED          EQU 0x40        ; P1 bit 6: the object turned half round

; Colour fields as the board wires them: 0 white, 1 cyan, 2 red, 3 magenta, 4 green,
; 5 orange, 6 yellow, 7 light blue.
FIELD_WHITE     EQU 0
FIELD_CYAN      EQU 1
FIELD_RED       EQU 2
FIELD_MAGENTA   EQU 3
FIELD_GREEN     EQU 4
FIELD_ORANGE    EQU 5
FIELD_YELLOW    EQU 6
FIELD_BLUE      EQU 7

; --- Variables, in plain memory ------------------------------------------------
VARS            EQU 0x4000
frame_count     EQU 0x4000      ; word: one per interrupt taken
player_x        EQU 0x4002      ; P0 before the nibble exchange: window x = x / 4 - 4
player_y        EQU 0x4003      ; P3: window y = y / 4
player_turn     EQU 0x4004      ; 0 or TURNED
table_ok        EQU 0x4005      ; 1 when the speed table read back as written
colour_step     EQU 0x4006      ; position in COLOUR_CYCLE
lane_scroll     EQU 0x4008      ; eight bytes: each lane pair's scroll position
VARS_SIZE       EQU 0x10
STACK_TOP       EQU 0x7F00

PLAYER_X0       EQU 0x70        ; window x 24
PLAYER_Y0       EQU 0x70        ; window y 28
PLAYER_X_MIN    EQU 0x10        ; window x 0
PLAYER_X_MAX    EQU 0xE0        ; window x 52
PLAYER_Y_MIN    EQU 0x01        ; window y 0
PLAYER_Y_MAX    EQU 0xF0        ; window y 60
COLOUR_TICKS    EQU 0x1F        ; the running colour change every 32 interrupts
