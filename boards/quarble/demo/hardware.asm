; Quarble board addresses, the sheets' codes and the game's work-RAM variables.

; --- The board -------------------------------------------------------------
TILE_RAM        EQU 0x4000      ; tile code of each of the 1024 video cells
COLOUR_RAM      EQU 0x4400      ; colour of each cell (low five bits)
WORK_RAM        EQU 0x4800      ; 0x4800-0x4FEF
STACK_TOP       EQU 0x4FF0      ; the stack grows down from the top of work RAM
SPRITE_ATTR     EQU 0x4FF0      ; slot s: attribute (code << 2 | flip) at +2s, colour at +2s+1
IN0             EQU 0x5000      ; read: bit 0 up, 1 left, 2 right, 3 down, 5 start (active low)
IN1             EQU 0x5040      ; read: bit 5 start (active low)
SOUND           EQU 0x5040      ; write: 0x5040-0x505F, four bits each (stored, never heard)
SPRITE_POS      EQU 0x5060      ; slot s: horizontal at +2s, vertical at +2s+1
VECTOR_PORT     EQU 0x00        ; OUT: 0xFA -> mode-2 handler at 0x3000, 0xFC -> at 0x008D
SELECT_ATTRACT  EQU 0xFA        ; the attract screen's handler
SELECT_PLAY     EQU 0xFC        ; the game's handler
ATTRACT_HANDLER EQU 0x3000
PLAY_HANDLER    EQU 0x008D

IN_UP           EQU 0
IN_LEFT         EQU 1
IN_RIGHT        EQU 2
IN_DOWN         EQU 3
IN_START        EQU 5
IN_ARROWS       EQU 0x0F

; Sprite positions: left = (239 - h) / 4 and top = (272 - v) / 4 in window pixels;
; slots 1 and 2 sit one arcade pixel further left, so for them left = (238 - h) / 4.
; A horizontal register of 0 puts a sprite past the right edge: hidden.
SPRITE_LEFT_12  EQU 238         ; h of slots 1 and 2 at arcade x = 0
SPRITE_LEFT     EQU 239         ; h of slots 3 to 6 at arcade x = 0
SPRITE_TOP      EQU 272         ; v at arcade y = 0
SPRITE_HIDDEN   EQU 0

; Sound registers the game writes (four bits each): a voice's pitch and volume.
SOUND_PITCH_A   EQU SOUND + 0x05
SOUND_VOLUME_A  EQU SOUND + 0x15
SOUND_PITCH_B   EQU SOUND + 0x0A
SOUND_VOLUME_B  EQU SOUND + 0x1A

; --- Tile, colour and sprite codes of the sheets -----------------------------
T_BLANK         EQU 0x20
T_MARKER        EQU 0x14        ; a filled tile: one life
T_FENCE_H       EQU 0xD0
T_FENCE_V       EQU 0xD1
T_CORNER_TL     EQU 0xD2
T_CORNER_TR     EQU 0xD3
T_CORNER_BL     EQU 0xD4
T_CORNER_BR     EQU 0xD5
T_DIGIT_0       EQU 0x30
T_LETTER_A      EQU 0x41
; A plot of the garden is 2 x 2 cells, four tiles in a row of codes: top left, top
; right, bottom left, bottom right.
T_HEDGE         EQU 0xE0
T_SPROUT        EQU 0xE4
T_GRAIN         EQU 0xE8        ; ripe and old grain: the same picture, two colours
T_THORN         EQU 0xEC

C_BLACK         EQU 0x00
C_YELLOW        EQU 0x01        ; the chick, a life
C_WHITE         EQU 0x02        ; text
C_RED           EQU 0x03
C_PINK          EQU 0x05
C_CYAN          EQU 0x07
C_GREEN         EQU 0x08        ; hedges, sprouts
C_ORANGE        EQU 0x09        ; numbers
C_PURPLE        EQU 0x0A        ; thorns
C_FENCE         EQU 0x0B        ; brown: the fence round the garden
C_RIPE          EQU 0x11        ; yellow grain on a green stalk
C_WASP          EQU 0x12        ; red and yellow, white wings
C_OLD           EQU 0x18        ; orange grain on a brown stalk
C_HUNTER        EQU 0x19        ; purple, light blue wings

S_CHICK         EQU 0x00        ; four frames 0x00-0x03, facing right
S_SPARKLE       EQU 0x07
S_WASP          EQU 0x08        ; two frames 0x08, 0x09, seen from above
FLIP_UPSIDE     EQU 1           ; flip bit 0: mirrored top to bottom
FLIP_MIRROR_X   EQU 2           ; flip bit 1: mirrored left to right

; --- The garden ---------------------------------------------------------------
; The playfield inside the fence is 13 x 15 plots of 2 x 2 cells. A plot's number is
; 16 * row + column, so the kinds are one 256-byte page: columns 13 to 15 and row 15
; are KIND_WALL, and every step off the garden (8-bit arithmetic) lands on a wall.
PLOT_COLUMNS    EQU 13
PLOT_ROWS       EQU 15
KIND_EMPTY      EQU 0
KIND_WALL       EQU 1           ; off the garden
KIND_HEDGE      EQU 2
KIND_SPROUT     EQU 3           ; growing stages, in order
KIND_RIPE       EQU 4
KIND_OLD        EQU 5
KIND_THORN      EQU 6
KIND_BLOCKS     EQU KIND_THORN  ; the chick cannot walk onto a wall, a hedge or thorns

GARDEN_LEFT     EQU 8           ; arcade x of column 0's left edge
GARDEN_TOP      EQU 24          ; arcade y of row 0's top edge
GARDEN_RIGHT    EQU GARDEN_LEFT + 16 * (PLOT_COLUMNS - 1)     ; 200: x of column 12
GARDEN_BOTTOM   EQU GARDEN_TOP + 16 * (PLOT_ROWS - 1)         ; 248: y of row 14
CHICK_START     EQU 16 * 14 + 6 ; the plot the chick starts on, bottom middle
CHICK_STEP      EQU 1           ; arcade pixels per tick; 16 ticks a plot

; --- Work RAM -----------------------------------------------------------------
; Tests read frame_count (a 16-bit count of interrupts, one per 20 ms), state, the
; score, the high score, lives, level and games.
frame_count     EQU WORK_RAM + 0x00     ; word, 0x4800
state           EQU WORK_RAM + 0x02     ; 0x4802: one of ST_ below
in0_copy        EQU WORK_RAM + 0x03     ; the input bytes as last read
in1_copy        EQU WORK_RAM + 0x04
start_held      EQU WORK_RAM + 0x05     ; non-zero while '1' is held
score           EQU WORK_RAM + 0x06     ; 0x4806: 3 bytes BCD, tens of points, low first
high_score      EQU WORK_RAM + 0x09     ; 0x4809: the session's best, the same form
lives           EQU WORK_RAM + 0x0C     ; 0x480C
level           EQU WORK_RAM + 0x0D     ; 0x480D: 1 up
games           EQU WORK_RAM + 0x0E     ; 0x480E: games started this session
state_timer     EQU WORK_RAM + 0x0F     ; ticks left in the stun, clear and game-over states
seed            EQU WORK_RAM + 0x10     ; word, 0x4810: the random state
goal            EQU WORK_RAM + 0x12     ; 0x4812: ripe or old grain left to peck this level
growing         EQU WORK_RAM + 0x13     ; plots that hold a sprout, grain or thorns
spawn_timer     EQU WORK_RAM + 0x14
text_colour     EQU WORK_RAM + 0x15     ; the colour put_tile writes
chick_x         EQU WORK_RAM + 0x16     ; 0x4816: arcade x of the chick's left edge
chick_y         EQU WORK_RAM + 0x17     ; 0x4817: arcade y of its top edge
chick_plot      EQU WORK_RAM + 0x18     ; the plot it stands on, or is walking to
chick_dx        EQU WORK_RAM + 0x19     ; its step while walking: -2, 0 or 2
chick_dy        EQU WORK_RAM + 0x1A
chick_left      EQU WORK_RAM + 0x1B     ; pixels left to walk to chick_plot
chick_flip      EQU WORK_RAM + 0x1C
chick_steps     EQU WORK_RAM + 0x1D     ; counts walking ticks, picks the frame
sparkle_timer   EQU WORK_RAM + 0x1E
voice_a         EQU WORK_RAM + 0x1F     ; the volume of the pecking sound, dying away
voice_b         EQU WORK_RAM + 0x20     ; the volume of the stung sound
pecked          EQU WORK_RAM + 0x21     ; 0x4821: grain pecked this game
; The level's figures, copied from level_table.
level_figures   EQU WORK_RAM + 0x28
; The garden's times count in growing ticks, one every other interrupt.
grow_ticks      EQU level_figures + 0   ; a sprout ripens after this many growing ticks
ripe_ticks      EQU level_figures + 1   ; ripe grain turns old after this many
old_ticks       EQU level_figures + 2   ; old grain turns to thorns after this many
thorn_ticks     EQU level_figures + 3   ; thorns wither after this many
spawn_ticks     EQU level_figures + 4   ; a new sprout every this many ...
most_growing    EQU level_figures + 5   ; ... while fewer than this grow
wasp_count      EQU level_figures + 6   ; 1 to 4
hunter_count    EQU level_figures + 7   ; the last of them home in on the chick
bouncer_pace    EQU level_figures + 8   ; bit n set: a bouncer steps on tick n mod 8
hunter_pace     EQU level_figures + 9   ; bit n set: a hunter steps on tick n mod 8
LEVEL_FIGURES   EQU 10
; Four wasps, WASP_SIZE bytes each: kind, x, y, dx, dy.
wasps           EQU WORK_RAM + 0x40     ; 0x4840
WASP_KIND       EQU 0                   ; 0 none, 1 bouncer, 2 hunter
WASP_X          EQU 1
WASP_Y          EQU 2
WASP_DX         EQU 3
WASP_DY         EQU 4
WASP_SIZE       EQU 5
WASPS           EQU 4
WASP_NONE       EQU 0
WASP_BOUNCER    EQU 1
WASP_HUNTER     EQU 2
; The garden, a page each: a plot's kind and the ticks left in its stage.
plot_kind       EQU 0x4A00
plot_timer      EQU 0x4B00

; The states of the game, dispatched by the main loop once per interrupt.
ST_ATTRACT      EQU 0           ; title and keys; '1' starts
ST_PLAY         EQU 1
ST_STUNG        EQU 2           ; a wasp stung the chick
ST_CLEAR        EQU 3           ; the level's grain is pecked
ST_OVER         EQU 4           ; game over, then back to ST_ATTRACT

; At play speed the board runs two slices, two interrupts, to a 20 ms frame: a
; hundred ticks a second.
STUNG_TICKS     EQU 100
CLEAR_TICKS     EQU 200
OVER_TICKS      EQU 200
START_LIVES     EQU 3
LEVEL_GOAL      EQU 0x10        ; BCD: grain to peck on each level
LAST_LEVEL      EQU 6           ; levels past this one keep its figures
MOST_LEVELS     EQU 99          ; the level shown stops here

; The attract screen's chick walks freely inside a box of its own.
ATTRACT_CHICK_X EQU 104
ATTRACT_CHICK_Y EQU 232
ATTRACT_MIN_X   EQU GARDEN_LEFT
ATTRACT_MAX_X   EQU GARDEN_RIGHT
ATTRACT_MIN_Y   EQU 224
ATTRACT_MAX_Y   EQU GARDEN_BOTTOM
