; Pellorin board addresses, the codes of the sheets, the screen's places and the
; game's variables.

; --- The board -------------------------------------------------------------
WORK_RAM        EQU 0x6000      ; 0x6000-0x6FFF, loaded from pellorin.3f
WORK_RAM_USED   EQU 0x0100      ; the variables below, cleared at reset
SPRITES         EQU 0x6900      ; 96 slots: y, colour | upside down << 6 | mirror << 7,
SPRITE_SLOTS    EQU 96          ; code, x counted from the right
SPRITE_BYTES    EQU 4
STACK_TOP       EQU 0x6900      ; the stack grows down below the sprite table
VIDEO_RAM       EQU 0x7400      ; 32 rows of 32 cells, loaded from pellorin.3j; the
VIDEO_CELLS     EQU 0x0400      ; picture is turned half a turn: window cell (x, y)
                                ; is row 29 - y, column 31 - x
IN0             EQU 0x7C00      ; bit 0 right, 1 left, 4 Ctrl, 5 '1', bit 7 always 1
TILE_BANK       EQU 0x7E80      ; bit 0: which tile set; a change redraws every cell
PALETTE_BANK    EQU 0x7E83      ; bit 0: the sprites' palette bank
IRQ_ENABLE      EQU 0x7E84      ; non-zero: an interrupt at the end of every slice
NMI_ENTRY       EQU 0x0066
DATA_AREA       EQU 0x8200      ; the tables in pellorin.7m, after the input latch
                                ; bytes at 0x8100 and 0x8101 that the board sets
HIGH_ROM        EQU 0xF000      ; the second program ROM area, pellorin.7c

IN0_RIGHT       EQU 0
IN0_LEFT        EQU 1
IN0_CTRL        EQU 4
IN0_ONE         EQU 5

CELL_RIGHT      EQU -1          ; video RAM steps between window cells
CELL_DOWN       EQU -32

; A sprite slot: window x = (248 - x) / 4 and y = (y - 8) / 4 - 4. The game keeps every
; figure's place in half window pixels (h), so y = 2 h + 24 and x = 248 - 2 h.
SLOT_Y          EQU 0
SLOT_LOOK       EQU 1           ; colour code, UPSIDE_DOWN, MIRROR
SLOT_CODE       EQU 2
SLOT_X          EQU 3
SLOT_Y_BIAS     EQU 24
SLOT_X_FROM     EQU 248
MIRROR          EQU 0x80
UPSIDE_DOWN     EQU 0x40

; --- Codes of the sheets (boards/pellorin/art; a tile's colour goes with its code's
; group of 16, and tile set 1 shows the same codes in the second bank's colours) ------
T_BLANK         EQU 0x20
T_TEXT          EQU 0x00        ; the quadrant tiles of white text (to 0x0F)
T_YELLOW_TEXT   EQU 0x10        ; the quadrant tiles of yellow text (to 0x1F)
T_YELLOW_BLOCK  EQU 0x1F        ; the logo's rows, yellow, orange and red
T_ORANGE_BLOCK  EQU 0x2F
T_RED_BLOCK     EQU 0x3F
T_GLASS_LIT     EQU 0x22        ; a lamp's glass, lit
T_LIFE          EQU 0x24        ; one life left: a little candle
T_STONE         EQU 0x90        ; the hall's floor and ceiling (bricks in set 1)
T_WALL          EQU 0x91        ; its ends
T_HANGER        EQU 0xA0        ; a ceiling lamp's chain
T_STAND         EQU 0xA1        ; a floor lamp's stand
T_GLASS_DARK    EQU 0xA2        ; a lamp's glass, dark

S_WICK          EQU 0x01        ; two frames, 0x01 and 0x02, facing right
S_WICK_FLIPPING EQU 0x03
S_WICK_SNUFFED  EQU 0x04
S_GLOOM         EQU 0x05

C_WICK          EQU 1           ; yellow
C_GLOOM         EQU 5           ; purple

SLOT_WICK       EQU 0
SLOT_GLOOMS     EQU 1           ; to 6
SLOTS_USED      EQU 7

; --- The screen, in window cells (x across, y down; 32 x 28) -------------------------
SCORE_X         EQU 0           ; six digits, rows 0-2
LEVEL_X         EQU 22          ; two digits, rows 0-2
LIVES_X         EQU 31          ; three icons at x 31, 29, 27 of row 1
ICON_Y          EQU 1
CEILING_ROW     EQU 3           ; the hall: its ceiling, floor and ends
FLOOR_ROW       EQU 24
WALL_LEFT       EQU 0
WALL_RIGHT      EQU 31
HANGER_ROW      EQU 4           ; the lamps: a ceiling lamp's chain and glass,
CEILING_GLASS_ROW EQU 5
FLOOR_GLASS_ROW EQU 22          ; a floor lamp's glass and stand
STAND_ROW       EQU 23
HIGH_SCORE_X    EQU 13          ; after "HI " at x 7, rows 25-27 (the attract
HIGH_SCORE_Y    EQU 25          ; screen's at row 16)
ATTRACT_HIGH_Y  EQU 16
BANNER_X        EQU 7           ; nine characters, centred, rows 12-14
BANNER_Y        EQU 12
LOGO_Y          EQU 0
PRACTICE_CEILING_ROW EQU 20     ; the attract screen's little hall
PRACTICE_FLOOR_ROW EQU 27

; Lamps stand on a lattice of ten columns, 3 apart: x 2, 5, .. 29.
LAMP_COLUMNS    EQU 10
LAMP_FIRST_X    EQU 2

; Figures' places in half pixels: a figure is 8 across and 8 down.
HALL_MIN_X      EQU 4           ; between the ends: window x 2 .. 61
HALL_MAX_X      EQU 116
START_X         EQU 60
FLOOR_Y         EQU 88          ; standing on the floor: window y 44 .. 47
CEILING_Y       EQU 16          ; hanging from the ceiling: window y 8 .. 11
PRACTICE_FLOOR_Y EQU 100        ; the attract screen's hall: y 50 .. 53
PRACTICE_CEILING_Y EQU 84       ; and 42 .. 45
FALL_START      EQU 2           ; half pixels the first frame of a flip; one more each frame
TOUCH           EQU 6           ; figures nearer than this both ways touch

; --- Timing, in frames (50 a second) ---------------------------------------------
GRACE_FRAMES    EQU 100         ; the wick blinks and cannot be snuffed
SNUFFED_FRAMES  EQU 60
CLEARED_FRAMES  EQU 75
OVER_FRAMES     EQU 150

START_LIVES     EQU 3
LAST_LEVEL      EQU 99
MAX_GLOOMS      EQU 6

; --- States ------------------------------------------------------------------------
ST_ATTRACT      EQU 0
ST_PLAY         EQU 1
ST_SNUFFED      EQU 2
ST_CLEARED      EQU 3
ST_OVER         EQU 4

; --- A figure that walks or rolls and flips: the wick, and each gloom ------------------
FG_X            EQU 0           ; half pixels
FG_Y            EQU 1
FG_SIDE         EQU 2           ; 0 the floor, 1 the ceiling (where it stands or falls to)
FG_FALL         EQU 3           ; half pixels a frame while it flips, 0 standing
FG_DIR          EQU 4           ; glooms: 0 rolling right, 1 left
FG_ACC          EQU 5           ; glooms: the fraction of their speed
FG_ROLL         EQU 6           ; steps taken (legs, or the roll's quarter turns)
FIGURE_BYTES    EQU 8

; --- Variables (work RAM, zero at reset) ---------------------------------------------
ticks           EQU WORK_RAM + 0x00     ; word: interrupts taken
frames          EQU WORK_RAM + 0x02     ; word: frames played (every second interrupt)
state           EQU WORK_RAM + 0x04     ; ST_...
state_timer     EQU WORK_RAM + 0x05     ; frames left in ST_SNUFFED, ST_CLEARED, ST_OVER
keys            EQU WORK_RAM + 0x06     ; IN0 this frame
keys_before     EQU WORK_RAM + 0x07     ; IN0 the frame before
tile_bank       EQU WORK_RAM + 0x08     ; 0 or 1, as written at TILE_BANK
palette_bank    EQU WORK_RAM + 0x09     ; 0 or 1, as written at PALETTE_BANK
rng_state       EQU WORK_RAM + 0x0A     ; word
score           EQU WORK_RAM + 0x0C     ; 3 bytes BCD, lowest first
high_score      EQU WORK_RAM + 0x10     ; 3 bytes BCD: the best of this session
lives           EQU WORK_RAM + 0x14
level           EQU WORK_RAM + 0x15     ; 1, 2, ...
level_bcd       EQU WORK_RAM + 0x16     ; the same in BCD, for the screen
lamps_left      EQU WORK_RAM + 0x17
grace           EQU WORK_RAM + 0x18     ; frames left that cannot be snuffed
text_base       EQU WORK_RAM + 0x19     ; the quadrant tiles in use
gloom_count     EQU WORK_RAM + 0x1A
gloom_speed     EQU WORK_RAM + 0x1B     ; half pixels a frame, and a fraction:
gloom_fraction  EQU WORK_RAM + 0x1C     ; added to a gloom's own each frame
drop_chance     EQU WORK_RAM + 0x1D     ; out of 256, that a gloom flips at an end
floor_y         EQU WORK_RAM + 0x1E     ; where figures stand, half pixels
ceiling_y       EQU WORK_RAM + 0x1F
number_text     EQU WORK_RAM + 0x20     ; 7 bytes: digits and 0
score_shown     EQU WORK_RAM + 0x28     ; 7 bytes: the digits on the screen
wick            EQU WORK_RAM + 0x30     ; the player's figure
wick_facing     EQU WORK_RAM + 0x38     ; 0 right, MIRROR left
glooms          EQU WORK_RAM + 0x40     ; MAX_GLOOMS figures
        IF glooms + MAX_GLOOMS * FIGURE_BYTES > WORK_RAM + WORK_RAM_USED
        .ERROR The variables do not fit in the part of work RAM cleared at reset
        ENDIF
