; Pellorin board addresses, the demo's data and its variables.

; --- The board -------------------------------------------------------------
WORK_RAM        EQU 0x6000      ; 0x6000-0x6FFF, loaded from pellorin.3f
SPRITES         EQU 0x6900      ; 96 slots: y, colour | upside down << 6 | mirror << 7,
                                ; code, x counted from the right
STACK_TOP       EQU 0x6900      ; the stack grows down below the sprite table
VIDEO_RAM       EQU 0x7400      ; 32 rows of 32 cells, loaded from pellorin.3j; the
                                ; picture is turned half a turn: window cell (x, y)
                                ; is row 29 - y, column 31 - x
IN0             EQU 0x7C00      ; bit 0 right, 1 left, 4 Ctrl, 5 '1', bit 7 always 1
IN1             EQU 0x7C80      ; bit 5 '3' (with '1')
TILE_BANK       EQU 0x7E80      ; bit 0: which tile set; a change redraws every cell
PALETTE_BANK    EQU 0x7E83      ; bit 0: the sprites' palette bank
IRQ_ENABLE      EQU 0x7E84      ; non-zero: an interrupt at the end of every slice
NMI_ENTRY       EQU 0x0066
HIGH_ROM        EQU 0xF000      ; the second program ROM area, pellorin.7c

IN0_RIGHT       EQU 0
IN0_LEFT        EQU 1
IN0_CTRL        EQU 4
IN0_ONE         EQU 5

; A sprite lands at window x = (248 - x) / 4 and y = (y - 8) / 4 - 4.
WALKER_MIN_X    EQU 16          ; inside the walls: window x 58 .. 2
WALKER_MAX_X    EQU 240
WALKER_STEP     EQU 2           ; arcade pixels per interrupt
MIRROR          EQU 0x80        ; bit 7 of a slot's second byte
UPSIDE_DOWN     EQU 0x40        ; bit 6

; --- Codes of the sheets (the colour goes with the code's group of 16) ------------
T_BLANK         EQU 0x20
T_DIGIT_0       EQU 0x30
T_WALL          EQU 0x60        ; green
T_FLOOR         EQU 0xB3        ; light blue dot
T_LAMP_LIT      EQU 0xE0        ; peach
T_LAMP_DARK     EQU 0xE1
S_WALKER        EQU 0x01
C_WALKER        EQU 1           ; colour code: yellow in palette bank 0

; --- The status line: window row 26 -----------------------------------------------
STATUS_ROW      EQU 26
CTRL_LAMP       EQU VIDEO_RAM + (29 - STATUS_ROW) * 32 + (31 - 3)
ONE_LAMP        EQU VIDEO_RAM + (29 - STATUS_ROW) * 32 + (31 - 7)
TILE_DIGIT      EQU VIDEO_RAM + (29 - STATUS_ROW) * 32 + (31 - 13)
PALETTE_DIGIT   EQU VIDEO_RAM + (29 - STATUS_ROW) * 32 + (31 - 17)

; --- Data in pellorin.7m (0x8000) -----------------------------------------------------
DATA_WALKER     EQU 0x8000      ; x, y of the walker at the start

; --- Variables, zero as pellorin.3f loads them ----------------------------------------
ticks           EQU WORK_RAM + 0x00     ; word: interrupts taken
walker_x        EQU WORK_RAM + 0x02     ; counted from the right
walker_y        EQU WORK_RAM + 0x03
walker_flags    EQU WORK_RAM + 0x04     ; MIRROR when facing left, UPSIDE_DOWN
walker_at_wall  EQU WORK_RAM + 0x05     ; 1 while pushing against a wall
tile_bank       EQU WORK_RAM + 0x06     ; 0 or 1
palette_bank    EQU WORK_RAM + 0x07     ; 0 or 1
keys_before     EQU WORK_RAM + 0x08     ; IN0 at the last step
