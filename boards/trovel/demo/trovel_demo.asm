; Zoop Trovel demo program: the board's own program ROM, 0x0000-0x7FFF.
;
; It starts with the board's interrupt-enable latch at 0 and interrupt mode 1, draws
; its screen over the picture that ic92 left in video RAM, then sets the latch and
; executes DI: the board interrupts at every slice end all the same, and the handler
; at 0x0038 returns with a plain RET, so the processor's own flip-flop stays off for
; good. After the first frame it selects tile bank 1 for the panel it draws next, and
; bank 0 again once a frame has shown the panel: the cells keep the bank they were
; drawn in. Each interrupt reads the inputs, moves the explorer (sprite slot 1) with
; the arrows, lights a lamp for each of Ctrl, '4', '5' and '2' while it is held,
; starts the beetle (slot 3) on '1', and shows the input bytes and the interrupt count.
;
; Work RAM 0x8800-0x8801 holds frame_count, one per interrupt taken; 0x8804 and 0x8805
; the explorer's arcade x and y, whose sprite registers are 0x9022 (X = 239 - x) and
; 0x9023 (Y = 272 - y). Texts and tables come from the file ic105 at 0xA000.

        INCLUDE "hardware.asm"

        ORG 0x0000
reset:
        DI
        LD SP,STACK_TOP
        IM 1
        JP init

        IF $ > 0x0038
        .ERROR Code runs into the interrupt entry at 0x0038
        ENDIF
        ORG 0x0038
interrupt:                      ; every slice end while IRQ_ENABLE is non-zero
        PUSH AF
        PUSH BC
        PUSH DE
        PUSH HL
        PUSH IX
        LD A,(text_colour)      ; the main program may be drawing in its own colour
        PUSH AF
        CALL tick
        POP AF
        LD (text_colour),A
        POP IX
        POP HL
        POP DE
        POP BC
        POP AF
        RET                     ; no EI: the board does not ask the flip-flop

init:
        XOR A
        LD (IRQ_ENABLE),A       ; no interrupts and no frames while the screen is set up
        LD (TILE_BANK),A
        LD HL,WORK_RAM          ; variables start at zero
        LD DE,WORK_RAM + 1
        LD BC,0x00FF
        LD (HL),0
        LDIR
        LD A,(DSW0)
        LD (switches_copy),A
        LD A,(DSW1)
        LD (switches_copy + 1),A
        LD A,0x3A               ; a sound register keeps four bits: 0x0A
        LD (SOUND + 5),A
        CALL draw_screen
        CALL init_sprites

        LD A,1
        LD (IRQ_ENABLE),A       ; from here on every slice end interrupts ...
        DI                      ; ... DI or not
        LD B,2                  ; the second interrupt comes after the first frame
        CALL wait_ticks

        LD A,1                  ; the panel is drawn in bank 1; what the first frame
        LD (TILE_BANK),A        ; drew keeps bank 0
        CALL draw_panel
        LD B,2                  ; one of the next two slice ends draws a frame
        CALL wait_ticks
        XOR A
        LD (TILE_BANK),A        ; bank 0 for everything drawn later; the panel stays
main_loop:
        HALT
        JR main_loop

; Waits for B interrupts.
wait_ticks:
        HALT
        DJNZ wait_ticks
        RET

draw_screen:
        LD A,C_CYAN
        LD (text_colour),A
        LD BC,0x0B00            ; sx 11, sy 0
        LD IX,TEXT_TITLE
        CALL print
        LD A,C_WHITE
        LD (text_colour),A
        LD BC,0x0204
        LD IX,TEXT_CTRL
        CALL print
        LD BC,0x0904
        LD IX,TEXT_FOUR
        CALL print
        LD BC,0x0D04
        LD IX,TEXT_FIVE
        CALL print
        LD BC,0x1104
        LD IX,TEXT_TWO
        CALL print
        LD BC,0x0206
        LD IX,TEXT_PUSH
        CALL print
        CALL draw_lamps
        ; The left wall again, as ic92 already holds it: these writes change no byte,
        ; so they list no cell.
        LD A,C_ORANGE
        LD (text_colour),A
        LD BC,0x0002            ; sx 0, sy 2 .. 33
        LD D,32
        LD A,T_BRICK
        JP fill_column

draw_lamps:
        LD A,C_LAMP_OFF
        LD (text_colour),A
        LD IX,LAMP_TABLE
dl_next:
        LD A,(IX+0)
        OR (IX+1)
        RET Z
        LD B,(IX+3)
        LD C,(IX+4)
        LD A,T_LAMP
        CALL set_cell
        LD DE,5
        ADD IX,DE
        JR dl_next

; The bottom panel: grass, earth with a label, a row of bricks.
draw_panel:
        LD A,C_GREEN
        LD (text_colour),A
        LD BC,0x0118            ; sx 1, sy 24
        LD D,26
        LD A,T_GRASS
        CALL fill_row
        LD A,C_BROWN
        LD (text_colour),A
        LD C,25
dp_earth:
        LD B,1
        LD D,26
        LD A,T_EARTH
        CALL fill_row
        INC C
        LD A,C
        CP 30
        JR C,dp_earth
        LD A,C_ORANGE
        LD (text_colour),A
        LD BC,0x011E            ; sx 1, sy 30
        LD D,26
        LD A,T_BRICK
        CALL fill_row
        LD A,C_WHITE
        LD (text_colour),A
        LD BC,0x0B1B            ; sx 11, sy 27
        LD IX,TEXT_BANK
        JP print

init_sprites:
        LD HL,SPRITE_TABLE
        LD DE,SPRITE_ATTR
        LD BC,16
        LDIR
        LD HL,SPRITE_TABLE + 16
        LD DE,SPRITE_POS
        LD BC,16
        LDIR
        LD A,PLAYER_START_X
        LD (player_x),A
        LD A,PLAYER_START_Y
        LD (player_y),A
        LD A,BEETLE_START_X
        LD (beetle_x),A
        LD A,1
        LD (beetle_dir),A
        JP place_player

; --- The interrupt's work ------------------------------------------------------
tick:
        LD HL,(frame_count)
        INC HL
        LD (frame_count),HL
        LD HL,di_ticks
        INC (HL)
        LD A,(IN0)
        LD (in0_copy),A
        LD A,(IN1)
        LD (in1_copy),A
        CALL move_player
        CALL update_lamps
        CALL check_start
        CALL move_beetle
        JP show_status

move_player:
        LD A,(in0_copy)
        LD C,A
        LD A,(player_x)
        BIT IN0_LEFT,C
        JR NZ,mp_not_left
        CP PLAYER_MIN_X + PLAYER_STEP
        JR C,mp_not_left
        SUB PLAYER_STEP
        LD B,A
        LD A,FLIP_MIRROR_X      ; facing left
        LD (player_flip),A
        LD A,B
mp_not_left:
        BIT IN0_RIGHT,C
        JR NZ,mp_not_right
        CP PLAYER_MAX_X
        JR NC,mp_not_right
        ADD A,PLAYER_STEP
        LD B,A
        XOR A                   ; facing right
        LD (player_flip),A
        LD A,B
mp_not_right:
        LD (player_x),A
        LD A,(player_y)
        BIT IN0_UP,C
        JR NZ,mp_not_up
        CP PLAYER_MIN_Y + PLAYER_STEP
        JR C,mp_not_up
        SUB PLAYER_STEP
mp_not_up:
        BIT IN0_DOWN,C
        JR NZ,mp_not_down
        CP PLAYER_MAX_Y
        JR NC,mp_not_down
        ADD A,PLAYER_STEP
mp_not_down:
        LD (player_y),A
place_player:
        LD A,(player_x)
        LD B,A
        LD A,SPRITE_LEFT
        SUB B
        LD (SPRITE_POS + 2),A
        LD A,(player_y)
        LD B,A
        LD A,SPRITE_TOP - 256   ; 272 - y, for y from 17 up
        SUB B
        LD (SPRITE_POS + 3),A
        LD A,(player_flip)
        OR S_EXPLORER << 2
        LD (SPRITE_ATTR + 2),A
        RET

; A lamp is lit while its key is held (its input bit reads 0).
update_lamps:
        LD IX,LAMP_TABLE
ul_next:
        LD L,(IX+0)
        LD H,(IX+1)
        LD A,H
        OR L
        RET Z
        LD A,(HL)
        AND (IX+2)
        LD A,C_LAMP_OFF
        JR NZ,ul_set
        LD A,C_LAMP_ON
ul_set:
        LD B,(IX+3)
        LD C,(IX+4)
        CALL set_colour
        LD DE,5
        ADD IX,DE
        JR ul_next

check_start:
        LD A,(started)
        OR A
        RET NZ
        LD A,(in1_copy)
        BIT IN1_ONE,A
        RET NZ
        LD A,1
        LD (started),A
        LD A,C_YELLOW
        LD (text_colour),A
        LD BC,0x0206
        LD IX,TEXT_PLAY
        JP print

; Once started, the beetle walks to and fro across the gem, one pixel a tick.
move_beetle:
        LD A,(started)
        OR A
        RET Z
        LD A,(beetle_dir)
        LD B,A
        LD A,(beetle_x)
        ADD A,B
        LD (beetle_x),A
        CP BEETLE_MAX_X
        JR C,mb_not_right_end
        LD A,0xFF
        LD (beetle_dir),A
        JR mb_place
mb_not_right_end:
        CP BEETLE_MIN_X + 1
        JR NC,mb_place
        LD A,1
        LD (beetle_dir),A
mb_place:
        LD A,(beetle_x)
        LD B,A
        LD A,SPRITE_LEFT
        SUB B
        LD (SPRITE_POS + 6),A
        RET

; The input bytes at row 34, the interrupt count at row 35, in hexadecimal.
show_status:
        LD A,C_WHITE
        LD (text_colour),A
        LD BC,0x0222
        LD A,(in0_copy)
        CALL print_hex
        LD BC,0x0522
        LD A,(in1_copy)
        CALL print_hex
        LD BC,0x0223
        LD A,(frame_count + 1)
        CALL print_hex
        LD BC,0x0423
        LD A,(frame_count)
        JP print_hex

        INCLUDE "screen.asm"

        IF $ > 0x8000
        .ERROR The program is larger than its 32 KB of ROM
        ENDIF
        DEFS 0x8000 - $, 0xFF   ; the rest of the last ROM file

        INCLUDE "trovel_data.asm"       ; ic92 and ic105, 0x8000-0xBFFF
