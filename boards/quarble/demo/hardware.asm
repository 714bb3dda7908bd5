; Quarble board addresses and the demo's work-RAM variables.

; --- The board -------------------------------------------------------------
TILE_RAM        EQU 0x4000      ; tile code of each of the 1024 video cells
COLOUR_RAM      EQU 0x4400      ; colour of each cell (low five bits)
WORK_RAM        EQU 0x4800      ; 0x4800-0x4FEF
STACK_TOP       EQU 0x4FF0      ; the stack grows down from the top of work RAM
SPRITE_ATTR     EQU 0x4FF0      ; slot s: attribute (code << 2 | flip) at +2s, colour at +2s+1
IN0             EQU 0x5000      ; read: bit 0 up, 1 left, 2 right, 3 down, 5 start (active low)
IN1             EQU 0x5040      ; read: bit 5 start (active low)
SOUND           EQU 0x5040      ; write: 0x5040-0x505F, four bits each
SPRITE_POS      EQU 0x5060      ; slot s: horizontal at +2s, vertical at +2s+1
DSW             EQU 0x5080      ; read: setting switches
VECTOR_PORT     EQU 0x00        ; OUT: 0xFA -> mode-2 handler at 0x3000, 0xFC -> at 0x008D
SELECT_BOOT     EQU 0xFA
SELECT_GAME     EQU 0xFC
BOOT_HANDLER    EQU 0x3000
GAME_HANDLER    EQU 0x008D

IN_UP           EQU 0
IN_LEFT         EQU 1
IN_RIGHT        EQU 2
IN_DOWN         EQU 3
IN_START        EQU 5

; Sprite positions: left = (239 - h) / 4 and top = (272 - v) / 4 in window pixels;
; slots 1 and 2 sit one arcade pixel further left, so for them left = (238 - h) / 4.
SPRITE_LEFT_1   EQU 238         ; h of slots 1 and 2 at arcade x = 0
SPRITE_TOP      EQU 272         ; v at arcade y = 0

; --- Tile, colour and sprite codes of the sheets -----------------------------
T_BLANK         EQU 0x20
T_DOT           EQU 0x10
T_BIG_DOT       EQU 0x14
T_WALL_H        EQU 0xD0
T_WALL_V        EQU 0xD1
T_CORNER_TL     EQU 0xD2
T_CORNER_TR     EQU 0xD3
T_CORNER_BL     EQU 0xD4
T_CORNER_BR     EQU 0xD5
T_DIGIT_0       EQU 0x30
T_LETTER_A      EQU 0x41

C_BLACK         EQU 0x00
C_YELLOW        EQU 0x01
C_WHITE         EQU 0x02
C_RED           EQU 0x03
C_BLUE          EQU 0x04
C_PINK          EQU 0x05
C_PEACH         EQU 0x06
C_CYAN          EQU 0x07
C_GREEN         EQU 0x08
C_ORANGE        EQU 0x09

S_PLAYER        EQU 0x00        ; four frames 0x00-0x03, facing right
S_CHASER        EQU 0x04        ; two frames 0x04, 0x05
S_FRUIT         EQU 0x06
S_STAR          EQU 0x07
S_WALKER        EQU 0x20
FLIP_MIRROR_X   EQU 2           ; flip bit 1: mirrored left to right

; --- Work RAM -----------------------------------------------------------------
; frame_count is read by tests: a 16-bit count of interrupts taken (one per 20 ms).
frame_count     EQU WORK_RAM + 0x00     ; word, 0x4800
boot_ticks      EQU WORK_RAM + 0x02     ; interrupts taken by the boot handler
in0_copy        EQU WORK_RAM + 0x03     ; the input bytes as last read
in1_copy        EQU WORK_RAM + 0x04
player_x        EQU WORK_RAM + 0x05     ; 0x4805: arcade x of the player's left edge
player_y        EQU WORK_RAM + 0x06     ; 0x4806: arcade y of the player's top edge
player_flip     EQU WORK_RAM + 0x07
player_step     EQU WORK_RAM + 0x08     ; counts moving ticks, picks the frame
score           EQU WORK_RAM + 0x09     ; word, BCD, in tens of points
round_number    EQU WORK_RAM + 0x0B     ; BCD
in_round        EQU WORK_RAM + 0x0C     ; non-zero while a round runs
start_held      EQU WORK_RAM + 0x0D     ; non-zero while '1' is held
text_colour     EQU WORK_RAM + 0x0E     ; colour put_tile writes; the handlers keep it
chaser_leg      EQU WORK_RAM + 0x0F     ; 0..3: which side of its loop slot 2 is on
chaser_count    EQU WORK_RAM + 0x10     ; ticks left on that side
bouncer_dir     EQU WORK_RAM + 0x11     ; slot 3: 1 up, 0xFF down
walker_dir      EQU WORK_RAM + 0x12     ; slot 6: 1 left, 0xFF right
chirp           EQU WORK_RAM + 0x13     ; volume of the eating sound, decays
round_request   EQU WORK_RAM + 0x14     ; set by the game handler, taken by the main loop

PLAYER_MIN_X    EQU 8           ; inside the border walls
PLAYER_MAX_X    EQU 200
PLAYER_MIN_Y    EQU 24
PLAYER_MAX_Y    EQU 248
PLAYER_START_X  EQU 104
PLAYER_START_Y  EQU 136
PLAYER_SPEED    EQU 2           ; arcade pixels per tick
BOOT_TICKS      EQU 50          ; one second under the boot handler
