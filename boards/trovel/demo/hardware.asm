; Trovel board addresses, the demo's data in the file ic105 and its work-RAM variables.

; --- The board -------------------------------------------------------------
TILE_RAM        EQU 0x8000      ; tile code of each of the 1024 video cells
COLOUR_RAM      EQU 0x8400      ; colour of each cell (low five bits)
WORK_RAM        EQU 0x8800      ; 0x8800-0x8FEF
STACK_TOP       EQU 0x8FF0      ; the stack grows down from the top of work RAM
SPRITE_ATTR     EQU 0x8FF0      ; slot s: attribute (code << 2 | flip) at +2s, colour at +2s+1
SPRITE_POS      EQU 0x9020      ; slot s: X at +2s, Y at +2s+1 (write only)
SOUND           EQU 0x9000      ; write: 0x9000-0x901F, four bits each
IRQ_ENABLE      EQU 0x9040      ; write: 0 stops the interrupt and the frames, else starts them
TILE_BANK       EQU 0x9047      ; write: 0 bank 0, anything else bank 1
DSW0            EQU 0x9000      ; read: setting switches, 0xFF
DSW1            EQU 0x9040      ; read: setting switches, 0xA0
IN1             EQU 0x9080      ; read: bits 0-3 as IN0, bit 5 '1', bit 6 '2' (active low)
IN0             EQU 0x90C0      ; read: bit 0 up, 1 down, 2 left, 3 right, 4 start ('1'),
                                ;       5 '4', 6 '5', 7 Ctrl (active low)
DATA            EQU 0xA000      ; the file ic105: texts and tables the program reads

IN0_UP          EQU 0
IN0_DOWN        EQU 1
IN0_LEFT        EQU 2
IN0_RIGHT       EQU 3
IN0_START       EQU 4
IN0_FOUR        EQU 5
IN0_FIVE        EQU 6
IN0_CTRL        EQU 7
IN1_ONE         EQU 5
IN1_TWO         EQU 6

; Sprite registers count toward the left and the top: X = 239 - x and Y = 272 - y put
; a sprite's top-left corner at arcade (x, y), window (x / 4, y / 4).
SPRITE_LEFT     EQU 239
SPRITE_TOP      EQU 272

; --- Screen ------------------------------------------------------------------
; Cells are named by screen column sx (0..27, left to right) and row sy (0..35, top
; to bottom). Rows 2 to 33 are the playfield, stored a column at a time from the
; right; rows 0, 1 and 34, 35 are stored a row at a time from the right.
SCREEN_COLUMNS  EQU 28

; --- Tile, colour and sprite codes of the sheets -----------------------------
T_BLANK         EQU 0x20
T_DIGIT_0       EQU 0x30
T_LETTER_A      EQU 0x41
T_BRICK         EQU 0xC0
T_EARTH         EQU 0xC1
T_LAMP          EQU 0xC2
T_GRASS         EQU 0xC3

C_BLACK         EQU 0x00
C_CYAN          EQU 0x01
C_WHITE         EQU 0x02
C_RED           EQU 0x03
C_BLUE          EQU 0x04
C_YELLOW        EQU 0x05
C_GREEN         EQU 0x06
C_ORANGE        EQU 0x07
C_BROWN         EQU 0x09
C_DARK_GREY     EQU 0x0B

C_LAMP_OFF      EQU C_DARK_GREY
C_LAMP_ON       EQU C_YELLOW

S_EXPLORER      EQU 0x00
S_GEM           EQU 0x01
S_BEETLE        EQU 0x02
FLIP_MIRROR_X   EQU 2           ; flip bit 1: mirrored left to right

; --- The data file ic105 (0xA000-0xBFFF) -------------------------------------
; Texts of up to 15 characters and a zero, 16 bytes apart; then the sprite table.
TEXT_TITLE      EQU DATA + 0x00     ; "TROVEL"
TEXT_PUSH       EQU DATA + 0x10     ; "PUSH 1"
TEXT_PLAY       EQU DATA + 0x20     ; "PLAY  "
TEXT_BANK       EQU DATA + 0x30     ; "BANK 1"
TEXT_CTRL       EQU DATA + 0x40     ; "CTRL"
TEXT_FOUR       EQU DATA + 0x50     ; "4"
TEXT_FIVE       EQU DATA + 0x60     ; "5"
TEXT_TWO        EQU DATA + 0x70     ; "2"
LAMP_TABLE      EQU DATA + 0x80     ; per lamp: input address, bit mask, sx, sy (4 lamps)
SPRITE_TABLE    EQU DATA + 0x100    ; 16 bytes for SPRITE_ATTR, then 16 for SPRITE_POS

; --- Work RAM -----------------------------------------------------------------
; frame_count is read by tests: a 16-bit count of interrupts taken (one per 20 ms).
frame_count     EQU WORK_RAM + 0x00     ; word, 0x8800
in0_copy        EQU WORK_RAM + 0x02     ; 0x8802: the input bytes as last read
in1_copy        EQU WORK_RAM + 0x03     ; 0x8803
player_x        EQU WORK_RAM + 0x04     ; 0x8804: arcade x of the explorer's left edge
player_y        EQU WORK_RAM + 0x05     ; 0x8805: arcade y of its top edge
player_flip     EQU WORK_RAM + 0x06     ; 0x8806: its flip bits
started         EQU WORK_RAM + 0x07     ; 0x8807: 1 once '1' was pressed
beetle_x        EQU WORK_RAM + 0x08     ; 0x8808: arcade x of the beetle
beetle_dir      EQU WORK_RAM + 0x09     ; 0x8809: 1 right, 0xFF left
text_colour     EQU WORK_RAM + 0x0A     ; colour code print and set_cell write
di_ticks        EQU WORK_RAM + 0x0B     ; 0x880B: interrupts taken since the program's DI
switches_copy   EQU WORK_RAM + 0x0C     ; 0x880C, 0x880D: DSW0 and DSW1 as read at start

PLAYER_START_X  EQU 40
PLAYER_START_Y  EQU 96
PLAYER_MIN_X    EQU 8
PLAYER_MAX_X    EQU 200
PLAYER_MIN_Y    EQU 64
PLAYER_MAX_Y    EQU 176
PLAYER_STEP     EQU 2           ; arcade pixels per interrupt
BEETLE_START_X  EQU 156
BEETLE_Y        EQU 124
BEETLE_MIN_X    EQU 130
BEETLE_MAX_X    EQU 170
GEM_X           EQU 150
GEM_Y           EQU 120
