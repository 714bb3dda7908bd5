; Hobarth board addresses, the demo's table in the 0x8000 area and its variables.

; --- The board -------------------------------------------------------------
WORK_RAM        EQU 0x4000      ; 0x4000-0x73FF
SPRITES         EQU 0x6900      ; 96 slots: x, code | mirror << 7, colour, y
SPRITE_BYTES    EQU 96 * 4
STACK_TOP       EQU 0x6900      ; the stack grows down below the sprite table
VIDEO_RAM       EQU 0x7400      ; 32 rows of 32 cells; row r is window column 31 - r,
                                ; cell c of a row is window row c
IN0             EQU 0x7C00      ; bit 0 right, 1 left, 2 up, 3 down, 4 Ctrl (active high)
IN1             EQU 0x7D00      ; bit 2 '1', bit 3 '2', bit 7 '3'
IRQ_ENABLE      EQU 0x7D84      ; non-zero: an interrupt at the end of every slice
PALETTE_LOW     EQU 0x7D86      ; bit 0: bit 0 of the palette bank
PALETTE_HIGH    EQU 0x7D87      ; bit 0: bit 1 of the palette bank
NMI_ENTRY       EQU 0x0066

IN0_RIGHT       EQU 0
IN0_LEFT        EQU 1
IN0_UP          EQU 2
IN0_DOWN        EQU 3
IN0_CTRL        EQU 4
IN1_ONE         EQU 2
IN1_TWO         EQU 3

; A sprite lands at window x = (x - 7) / 4 and y = (y - 8) / 4.
WALKER_MIN_X    EQU 15          ; inside the walls: window x 2 .. 58
WALKER_MAX_X    EQU 239
WALKER_MIN_Y    EQU 40          ; window y 8 .. 54
WALKER_MAX_Y    EQU 224
WALKER_STEP     EQU 2           ; arcade pixels per interrupt
MIRROR          EQU 0x80        ; bit 7 of a slot's second byte

; --- Codes of the sheets ------------------------------------------------------
T_BLANK         EQU 0x20
T_DIGIT_0       EQU 0x30
T_LAMP_LIT      EQU 0x80
T_LAMP_DARK     EQU 0x81
T_WALL          EQU 0x82
T_FLOOR         EQU 0x83
S_WALKER        EQU 0x01        ; two frames, 0x01 and 0x02
C_WALKER        EQU 1           ; colour code: yellow in bank 0

; --- The screen, in window cells (x across, y down) ------------------------------
WALL_TOP        EQU 3           ; window rows of the top and bottom walls
WALL_BOTTOM     EQU 29
STATUS_ROW      EQU 30
CTRL_LAMP_X     EQU 3
ONE_LAMP_X      EQU 7
TWO_LAMP_X      EQU 11
BANK_DIGIT_X    EQU 21

; --- The table in ROM file hobarth.3n (0x8000) -----------------------------------
TABLE           EQU 0x8000
TABLE_WALKER    EQU TABLE       ; x, y of the walker at the start
TABLE_TEXTS     EQU TABLE + 2   ; texts: x, y, characters, 0; the list ends with 0xFF

; --- Variables ---------------------------------------------------------------------
ticks           EQU WORK_RAM + 0x00     ; word: interrupts taken
walker_x        EQU WORK_RAM + 0x02
walker_y        EQU WORK_RAM + 0x03
walker_facing   EQU WORK_RAM + 0x04     ; 0 right, MIRROR left
walker_steps    EQU WORK_RAM + 0x05     ; interrupts spent moving (animation)
palette_bank    EQU WORK_RAM + 0x06     ; 0..3
ctrl_before     EQU WORK_RAM + 0x07     ; IN0's Ctrl bit at the last tick
repaint_offset  EQU WORK_RAM + 0x08     ; word: next video cell to write again, 0x400 when done
