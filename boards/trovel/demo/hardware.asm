; Trovel board addresses, the sheets' codes and the game's work-RAM variables.

; --- The board -------------------------------------------------------------
TILE_RAM        EQU 0x8000      ; tile code of each of the 1024 video cells
COLOUR_RAM      EQU 0x8400      ; colour of each cell (low five bits)
WORK_RAM        EQU 0x8800      ; 0x8800-0x8FEF
STACK_TOP       EQU 0x8FF0      ; the stack grows down from the top of work RAM
SPRITE_ATTR     EQU 0x8FF0      ; slot s: attribute (code << 2 | flip) at +2s, colour at +2s+1
SPRITE_POS      EQU 0x9020      ; slot s: X at +2s, Y at +2s+1 (write only)
SOUND           EQU 0x9000      ; write: 0x9000-0x901F, four bits each (stored, never heard)
IRQ_ENABLE      EQU 0x9040      ; write: 0 stops the interrupt and the frames, else starts them
TILE_BANK       EQU 0x9047      ; write: 0 bank 0, anything else bank 1, for cells drawn from then on
IN1             EQU 0x9080      ; read: bits 0-3 as IN0, bit 5 '1', bit 6 '2' (active low)
IN0             EQU 0x90C0      ; read: bit 0 up, 1 down, 2 left, 3 right, 4 start ('1'),
                                ;       5 '4', 6 '5', 7 Ctrl (active low)

IN0_UP          EQU 0
IN0_DOWN        EQU 1
IN0_LEFT        EQU 2
IN0_RIGHT       EQU 3
IN0_START       EQU 4
IN0_CTRL        EQU 7
IN1_ONE         EQU 5

; Sprite registers count toward the left and the top: X = 239 - x and Y = 272 - y put
; a sprite's top-left corner at arcade (x, y), window (x / 4, y / 4). An X of 0 puts a
; sprite past the right edge: hidden.
SPRITE_LEFT     EQU 239
SPRITE_TOP      EQU 272
SPRITE_HIDDEN   EQU 0

; Sound registers the game writes (four bits each): two voices' pitch and volume.
SOUND_PITCH_A   EQU SOUND + 0x05
SOUND_VOLUME_A  EQU SOUND + 0x15
SOUND_PITCH_B   EQU SOUND + 0x0A
SOUND_VOLUME_B  EQU SOUND + 0x1A

; --- Screen ------------------------------------------------------------------
; Cells are named by screen column sx (0..27, left to right) and row sy (0..35, top
; to bottom). Rows 2 to 33 are the playfield, stored a column at a time from the
; right; rows 0, 1 and 34, 35 are stored a row at a time from the right.
SCREEN_COLUMNS  EQU 28

; --- Tile, colour and sprite codes of the sheets -----------------------------
T_BLANK         EQU 0x20
T_DIGIT_0       EQU 0x30
T_LETTER_A      EQU 0x41
T_BRICK         EQU 0xC0        ; bank 1: stone
T_EARTH         EQU 0xC1        ; bank 1: rock
T_BLOCK         EQU 0xC2        ; a solid block, the same in both banks: a life
T_GRASS         EQU 0xC3
; A lantern is 2 x 2 cells: its glass over its stand, the same in both banks.
T_GLASS_L       EQU 0xC4
T_GLASS_R       EQU 0xC5
T_STAND_L       EQU 0xC6
T_STAND_R       EQU 0xC7

C_BLACK         EQU 0x00
C_CYAN          EQU 0x01
C_WHITE         EQU 0x02
C_RED           EQU 0x03
C_BLUE          EQU 0x04
C_YELLOW        EQU 0x05
C_GREEN         EQU 0x06
C_ORANGE        EQU 0x07
C_VIOLET        EQU 0x08
C_BROWN         EQU 0x09
C_GREY          EQU 0x0A
C_DARK_GREY     EQU 0x0B
C_PINK          EQU 0x0C

C_LIT           EQU C_YELLOW    ; a lantern's glass, alight
C_UNLIT         EQU C_GREY      ; and dark
C_STAND         EQU C_BROWN
C_WALL          EQU C_ORANGE    ; the cellar's walls: bricks, or stone in bank 1

S_EXPLORER      EQU 0x00        ; two frames 0x00, 0x04, facing right
S_GEM           EQU 0x01
S_BEETLE        EQU 0x02        ; two frames 0x02, 0x03, facing right
S_EXPLORER_STEP EQU 0x04
FLIP_UPSIDE     EQU 1           ; flip bit 0: mirrored top to bottom
FLIP_MIRROR_X   EQU 2           ; flip bit 1: mirrored left to right

; --- The cellar --------------------------------------------------------------
; Inside the walls (columns 1 to 26, rows 3 to 32), in arcade pixels of a sprite's
; top-left corner.
CELLAR_LEFT     EQU 8
CELLAR_TOP      EQU 24
CELLAR_RIGHT    EQU 200
CELLAR_BOTTOM   EQU 248
EXPLORER_START_X EQU 104
EXPLORER_START_Y EQU 232
LIGHT_REACH     EQU 14          ; Ctrl lights a lantern this near, in x and in y
CATCH_REACH     EQU 10          ; a beetle this near, in x and in y, catches the explorer

; --- Work RAM -----------------------------------------------------------------
; Tests read frame_count (a 16-bit count of interrupts, one per 20 ms), state, the
; score, the high score, lives, level and games.
frame_count     EQU WORK_RAM + 0x00     ; word, 0x8800
state           EQU WORK_RAM + 0x02     ; 0x8802: one of ST_ below
in0_copy        EQU WORK_RAM + 0x03     ; the input bytes as last read
in1_copy        EQU WORK_RAM + 0x04
start_held      EQU WORK_RAM + 0x05     ; non-zero while '1' is held
score           EQU WORK_RAM + 0x06     ; 0x8806: 3 bytes BCD, tens of points, low first
high_score      EQU WORK_RAM + 0x09     ; 0x8809: the session's best, the same form
lives           EQU WORK_RAM + 0x0C     ; 0x880C
level           EQU WORK_RAM + 0x0D     ; 0x880D: 1 up
games           EQU WORK_RAM + 0x0E     ; 0x880E: games started this session
state_timer     EQU WORK_RAM + 0x0F     ; ticks left in the caught, clear and game-over states
seed            EQU WORK_RAM + 0x10     ; word, 0x8810: the random state
text_colour     EQU WORK_RAM + 0x12     ; colour code print and set_cell write
ctrl_held       EQU WORK_RAM + 0x13     ; non-zero while Ctrl is held
explorer_x      EQU WORK_RAM + 0x14     ; 0x8814: arcade x of the explorer's left edge
explorer_y      EQU WORK_RAM + 0x15     ; 0x8815: arcade y of its top edge
explorer_flip   EQU WORK_RAM + 0x16
explorer_steps  EQU WORK_RAM + 0x17     ; counts walking ticks, picks the frame
oil             EQU WORK_RAM + 0x18     ; 0x8818: measures of oil left, BCD
oil_ticks       EQU WORK_RAM + 0x19     ; ticks to the next measure
lit             EQU WORK_RAM + 0x1A     ; 0x881A: lanterns alight
lanterns_count  EQU WORK_RAM + 0x1B     ; 0x881B: lanterns in this level's cellar
gem_timer       EQU WORK_RAM + 0x1C     ; ticks to the gem's coming, or (while shown) its going
gem_shown       EQU WORK_RAM + 0x1D
gem_x           EQU WORK_RAM + 0x1E
gem_y           EQU WORK_RAM + 0x1F
voice_a         EQU WORK_RAM + 0x20     ; the volume of the lighting sound, dying away
voice_b         EQU WORK_RAM + 0x21     ; the volume of the dousing and caught sound
lights          EQU WORK_RAM + 0x22     ; 0x8822: lanterns lit this game
; The level's figures, copied from the level table in ic105.
level_figures   EQU WORK_RAM + 0x28
oil_start       EQU level_figures + 0   ; BCD measures of oil, a second of play each
beetle_count    EQU level_figures + 1   ; 1 to 4
beetle_pace     EQU level_figures + 2   ; bit n set: a beetle steps on tick n mod 8
layout_number   EQU level_figures + 3   ; which cellar
LEVEL_FIGURES   EQU 4
; Lanterns, up to MAX_LANTERNS: sx and sy of the glass's left cell, and alight.
lanterns        EQU WORK_RAM + 0x30
LANTERN_SX      EQU 0
LANTERN_SY      EQU 1
LANTERN_LIT     EQU 2
LANTERN_SIZE    EQU 3
MAX_LANTERNS    EQU 12
; Four beetles, BEETLE_SIZE bytes each: on, x, y, the lantern they make for (or
; TARGET_EXPLORER), facing.
beetles         EQU WORK_RAM + 0x60
BEETLE_ON       EQU 0
BEETLE_X        EQU 1
BEETLE_Y        EQU 2
BEETLE_TARGET   EQU 3
BEETLE_FLIP     EQU 4
BEETLE_SIZE     EQU 5
BEETLES         EQU 4
TARGET_EXPLORER EQU 0xFF

; The states of the game, dispatched by the main loop once per interrupt.
ST_ATTRACT      EQU 0           ; title and keys; '1' starts
ST_PLAY         EQU 1
ST_CAUGHT       EQU 2           ; a beetle caught the explorer, or the oil ran out
ST_CLEAR        EQU 3           ; every lantern alight at once
ST_OVER         EQU 4           ; game over, then back to ST_ATTRACT

; At play speed the board runs two slices, two interrupts, to a 20 ms frame: a
; hundred ticks a second.
CAUGHT_TICKS    EQU 100
CLEAR_TICKS     EQU 200
OVER_TICKS      EQU 200
START_LIVES     EQU 3
LAST_LEVEL      EQU 6           ; levels past this one keep its figures
MOST_LEVELS     EQU 99          ; the level shown stops here
TICKS_A_SECOND  EQU 100         ; a measure of oil burns in a second of play
GEM_WAIT        EQU 250         ; ticks before a gem shows, and again after it goes
GEM_STAY        EQU 200

; The attract screen's explorer walks freely inside a box of its own.
ATTRACT_MIN_Y   EQU 208
