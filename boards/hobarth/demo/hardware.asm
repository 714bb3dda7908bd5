; Hobarth board addresses, the codes of the sheets, the screen's places and the
; game's variables.

; --- The board -------------------------------------------------------------
WORK_RAM        EQU 0x4000      ; 0x4000-0x73FF
WORK_RAM_USED   EQU 0x0100      ; the variables below, cleared at reset
SPRITES         EQU 0x6900      ; 96 slots: x, code | mirror << 7, colour, y
SPRITE_SLOTS    EQU 96
SPRITE_BYTES    EQU 4
STACK_TOP       EQU 0x6900      ; the stack grows down below the sprite table
VIDEO_RAM       EQU 0x7400      ; 32 rows of 32 cells; row r is window column 31 - r,
VIDEO_CELLS     EQU 0x0400      ; cell c of a row is window row c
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

CELL_RIGHT      EQU -32         ; video RAM steps between window cells
CELL_DOWN       EQU 1

; A sprite slot: window x = (x - 7) / 4 and y = (y - 8) / 4. The game keeps every
; figure's place in half window pixels (h), so x = 2 h + 7 and y = 2 h + 8.
SLOT_X          EQU 0
SLOT_CODE       EQU 1
SLOT_COLOUR     EQU 2
SLOT_Y          EQU 3
SLOT_X_BIAS     EQU 7
SLOT_Y_BIAS     EQU 8
MIRROR          EQU 0x80        ; bit 7 of a slot's code byte

; --- Codes of the sheets (boards/hobarth/art) ----------------------------------
T_BLANK         EQU 0x20
T_BLOCK         EQU 0x82        ; the main pen all over: the logo
T_HEDGE         EQU 0x88        ; the garden's edge
T_BUD           EQU 0x84        ; a bud still dark
T_BLOOM         EQU 0x85        ; a bud lit
T_LIFE          EQU 0x86        ; one life left
T_FLASH         EQU 0x87        ; one flash left
T_TEXT          EQU 0x90        ; the quadrant tiles of the text, light pen (to 0x9F)

S_GLOWBUG       EQU 0x01        ; two frames, 0x01 and 0x02, facing right
S_SPIDER        EQU 0x03        ; two frames, 0x03 and 0x04
S_BURST         EQU 0x05        ; the flash, 2 x 2 sprites: 0x05, 0x06 above 0x07, 0x08
S_DIMMED        EQU 0x09        ; the glowbug caught, its light out

C_GLOWBUG       EQU 12          ; lime
C_SPIDER        EQU 5           ; purple
C_STUNNED       EQU 11          ; light blue
C_BURST         EQU 0           ; white

; The sprite slots the game uses.
SLOT_GLOWBUG    EQU 0
SLOT_SPIDERS    EQU 1           ; to 6
SLOT_BURST      EQU 7           ; to 10
SLOTS_USED      EQU 11

; --- The screen, in window cells (x across, y down) ------------------------------
FIELD_TOP       EQU 3           ; the hedge rows
FIELD_BOTTOM    EQU 30
FIELD_LEFT      EQU 0           ; the hedge columns
FIELD_RIGHT     EQU 31
SCORE_X         EQU 0           ; six digits, rows 0-2
FLASHES_X       EQU 14          ; three icons at x 14, 16, 18 of row 1
LEVEL_X         EQU 22          ; two digits, rows 0-2
LIVES_X         EQU 31          ; three icons at x 31, 29, 27 of row 1
ICON_Y          EQU 1
BANNER_Y        EQU 16          ; GAME OVER and the level's end, rows 16-18
BANNER_X        EQU 7           ; nine characters, 18 cells, centred

; Figures' places in half pixels: a figure is 8 half pixels across.
FIELD_MIN_X     EQU 4           ; inside the hedges: window x 2 .. 61
FIELD_MAX_X     EQU 116
FIELD_MIN_Y     EQU 16          ; window y 8 .. 59
FIELD_MAX_Y     EQU 112
START_X         EQU 60          ; the glowbug starts in the middle
START_Y         EQU 64
PRACTICE_MIN_Y  EQU 96          ; the attract screen's flying strip, window y 48 .. 55
PRACTICE_MAX_Y  EQU 104
PRACTICE_START_X EQU 60
PATROL_Y        EQU 112         ; the attract screen's spider, window y 56 .. 59
TOUCH           EQU 6           ; figures nearer than this both ways touch
STUN_REACH      EQU 28          ; a flash stuns spiders nearer than this both ways

; --- Timing, in frames (50 a second) ---------------------------------------------
GRACE_FRAMES    EQU 100         ; the glowbug blinks and cannot be caught
BURST_FRAMES    EQU 12
STUN_FRAMES     EQU 120
CAUGHT_FRAMES   EQU 60
CLEARED_FRAMES  EQU 75
OVER_FRAMES     EQU 150

START_LIVES     EQU 3
LAST_LEVEL      EQU 99
START_FLASHES   EQU 3
MAX_SPIDERS     EQU 6

; --- States ------------------------------------------------------------------------
ST_ATTRACT      EQU 0
ST_PLAY         EQU 1
ST_CAUGHT       EQU 2
ST_CLEARED      EQU 3
ST_OVER         EQU 4

; --- A spider: eight bytes -----------------------------------------------------------
SP_X            EQU 0           ; half pixels
SP_Y            EQU 1
SP_DIR          EQU 2           ; DIR_RIGHT, DIR_LEFT, DIR_UP, DIR_DOWN
SP_TIMER        EQU 3           ; steps until it chooses a way again
SP_STUN         EQU 4           ; frames it stays stunned
SP_ACC          EQU 5           ; its speed's fraction: it steps when this carries
SP_ANIM         EQU 6           ; steps taken (its legs)
SPIDER_BYTES    EQU 8
DIR_RIGHT       EQU 0
DIR_LEFT        EQU 1
DIR_UP          EQU 2
DIR_DOWN        EQU 3

; --- Variables (work RAM, zero at reset) ---------------------------------------------
ticks           EQU WORK_RAM + 0x00     ; word: interrupts taken
frames          EQU WORK_RAM + 0x02     ; word: frames played (every second interrupt)
state           EQU WORK_RAM + 0x04     ; ST_...
state_timer     EQU WORK_RAM + 0x05     ; frames left in ST_CAUGHT, ST_CLEARED, ST_OVER
keys            EQU WORK_RAM + 0x06     ; IN0 this frame
keys_before     EQU WORK_RAM + 0x07     ; IN0 the frame before
buttons         EQU WORK_RAM + 0x08     ; IN1 this frame
buttons_before  EQU WORK_RAM + 0x09
rng_state       EQU WORK_RAM + 0x0A     ; word
score           EQU WORK_RAM + 0x0C     ; 3 bytes BCD, lowest first
high_score      EQU WORK_RAM + 0x10     ; 3 bytes BCD: the best of this session
lives           EQU WORK_RAM + 0x14
level           EQU WORK_RAM + 0x15     ; 1, 2, ...
level_bcd       EQU WORK_RAM + 0x16     ; the same in BCD, for the screen
flashes         EQU WORK_RAM + 0x17     ; flashes left this level
buds_left       EQU WORK_RAM + 0x18
grace           EQU WORK_RAM + 0x19     ; frames left that cannot be caught
burst           EQU WORK_RAM + 0x1A     ; frames left of the flash's light
text_base       EQU WORK_RAM + 0x1B     ; the quadrant tiles in use
spider_count    EQU WORK_RAM + 0x1C
spider_speed    EQU WORK_RAM + 0x1D     ; added to a spider's fraction each frame
chase_chance    EQU WORK_RAM + 0x1E     ; out of 256, that a spider turns toward the glowbug
min_x           EQU WORK_RAM + 0x20     ; where the glowbug may fly, half pixels
max_x           EQU WORK_RAM + 0x21
min_y           EQU WORK_RAM + 0x22
max_y           EQU WORK_RAM + 0x23
glowbug_x       EQU WORK_RAM + 0x24
glowbug_y       EQU WORK_RAM + 0x25
glowbug_facing  EQU WORK_RAM + 0x26     ; 0 right, MIRROR left
glowbug_wings   EQU WORK_RAM + 0x27     ; frames flown (the wings beat)
number_text     EQU WORK_RAM + 0x28     ; 7 bytes: digits and 0
score_shown     EQU WORK_RAM + 0x30     ; 7 bytes: the digits on the screen
spiders         EQU WORK_RAM + 0x40     ; MAX_SPIDERS x SPIDER_BYTES
        IF spiders + MAX_SPIDERS * SPIDER_BYTES > WORK_RAM + WORK_RAM_USED
        .ERROR The variables do not fit in the part of work RAM cleared at reset
        ENDIF

; --- The attract screen, in window cells ------------------------------------------------
LOGO_X          EQU 0           ; the logo's 32 x 5 cells, rows 0-4
LOGO_Y          EQU 0
HIGH_SCORE_X    EQU 13          ; after "HI " at x 7
HIGH_SCORE_Y    EQU 20

; --- Where buds grow: a lattice of 10 x 8 cells, 3 apart -----------------------------------
BUD_COLUMNS     EQU 10          ; x 2, 5, .. 29
BUD_ROWS        EQU 8           ; y 5, 8, .. 26
BUD_FIRST_X     EQU 2
BUD_FIRST_Y     EQU 5
BUD_SPACING     EQU 3
KEEP_CLEAR_MIN  EQU 14          ; no bud at x and y 14 to 17, where the glowbug starts
KEEP_CLEAR_MAX  EQU 17
