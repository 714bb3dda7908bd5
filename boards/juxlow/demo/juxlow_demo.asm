; Zoop Juxlow demo program: the board's own program ROM, 0x0000-0x3FFF.
;
; It draws eight lanes of objects, four on the dark ground of the upper half and four
; in the lower half, then enables the non-maskable interrupt at 0xB808. Every
; interrupt scrolls each lane pair by its speed from the table in "juxlow.606", moves
; the player's ship (sprite slot 0) with the arrow keys, turning it half round while it
; goes left, shows the held keys as lit tiles in the bottom lane, and every 32
; interrupts gives lane pair 2 the next colour from "juxlow.607". Sprite slot 1 is a
; ring the ship can cover; slots 2 and 3 overlap for good, the ring of slot 2 over the
; block of slot 3. The top lane shows whether the speed table read back as written.

        INCLUDE "hardware.asm"

        ORG 0x0000
reset:
        DI
        LD SP,STACK_TOP
        JP init

        IF $ > 0x0066
        .ERROR Code runs into the NMI entry at 0x0066
        ENDIF
        ORG 0x0066
nmi:
        PUSH AF
        PUSH BC
        PUSH DE
        PUSH HL
        PUSH IX
        CALL tick
        POP IX
        POP HL
        POP DE
        POP BC
        POP AF
        RETN

; --- Start-up ----------------------------------------------------------------------
init:
        ; Variables.
        LD HL,VARS
        LD B,VARS_SIZE
clear_vars:
        LD (HL),0
        INC HL
        DJNZ clear_vars
        LD A,PLAYER_X0
        LD (player_x),A
        LD A,PLAYER_Y0
        LD (player_y),A

        ; Every tile blank; every lane unscrolled, in white.
        LD HL,TILE_RAM
        LD DE,TILE_RAM + 1
        LD BC,0x03FF
        LD (HL),TILE_BLANK
        LDIR
        LD HL,COLUMN_REGS
        LD B,64
clear_columns:
        LD (HL),0
        INC HL
        DJNZ clear_columns
        ; Every sprite slot off.
        LD HL,SPRITE_REGS
        LD B,32
clear_sprites:
        LD (HL),0
        INC HL
        DJNZ clear_sprites

        CALL draw_lanes
        CALL draw_medians
        CALL check_speed_table
        CALL place_sprites

        ; The top and bottom lanes: status in green, inputs in white.
        LD A,FIELD_GREEN
        LD (COLUMN_REGS + 1),A

        LD A,1
        LD (IRQ_ENABLE),A
idle:
        HALT
        JR idle

; Eight lane pairs, four objects each, eight rows apart.
draw_lanes:
        LD IX,lane_table
        LD B,8
draw_lane:
        PUSH BC
        ; The pair's colour, both columns.
        LD L,(IX + 0)           ; first column
        LD H,0
        ADD HL,HL
        LD DE,COLUMN_REGS + 1
        ADD HL,DE
        LD A,(IX + 1)
        LD (HL),A
        INC HL
        INC HL
        LD (HL),A
        ; Four objects at rows start, start + 8, start + 16, start + 24.
        LD C,(IX + 3)           ; row
        LD B,4
draw_object:
        PUSH BC
        LD L,C                  ; HL = TILE_RAM + 32 row + column
        LD H,0
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        LD E,(IX + 0)
        LD D,0
        ADD HL,DE
        LD DE,TILE_RAM
        ADD HL,DE
        LD A,(IX + 2)
        CALL put_object
        POP BC
        LD A,C
        ADD A,8
        LD C,A
        DJNZ draw_object
        LD DE,4
        ADD IX,DE
        POP BC
        DJNZ draw_lane
        RET

; The object A with its top-right tile at HL (row r, column c): quarters 0 at (r, c),
; 1 at (r, c + 1), 2 at (r + 1, c), 3 at (r + 1, c + 1).
put_object:
        ADD A,A
        ADD A,A
        LD (HL),A
        INC A
        INC HL
        LD (HL),A
        INC A
        LD DE,31
        ADD HL,DE
        LD (HL),A
        INC A
        INC HL
        LD (HL),A
        RET

; Dashes every other row in columns 15 (dark ground) and 16, in yellow.
draw_medians:
        LD A,FIELD_YELLOW
        LD (COLUMN_REGS + 2 * 15 + 1),A
        LD (COLUMN_REGS + 2 * 16 + 1),A
        LD HL,TILE_RAM + 15
        LD DE,64
        LD B,16
draw_dash:
        LD (HL),TILE_DASH
        INC HL
        LD (HL),TILE_DASH
        DEC HL
        ADD HL,DE
        DJNZ draw_dash
        RET

; The speed table must read back as written: the board has put its bits 0 and 1 back.
; The top lane shows a lit tile at the left edge when it does, a cross when not.
check_speed_table:
        LD HL,SPEED_TABLE
        LD DE,expected_speeds
        LD B,8
compare_speed:
        LD A,(DE)
        CP (HL)
        JR NZ,table_differs
        INC HL
        INC DE
        DJNZ compare_speed
        LD A,1
        LD (table_ok),A
        LD A,TILE_LIT
        JR show_check
table_differs:
        LD A,TILE_CROSS
show_check:
        LD (TILE_RAM + 32 * 29),A
        RET

place_sprites:
        LD HL,sprite_table
        LD DE,SPRITE_REGS + 4   ; slots 1, 2 and 3
        LD BC,12
        LDIR
        JP show_player

; --- The interrupt -------------------------------------------------------------------
tick:
        LD HL,(frame_count)
        INC HL
        LD (frame_count),HL
        CALL scroll_lanes
        CALL move_player
        CALL show_inputs
        ; Every 32 interrupts lane pair 2 takes the next colour.
        LD A,(frame_count)
        AND COLOUR_TICKS
        RET NZ
        LD A,(colour_step)
        INC A
        AND 7
        LD (colour_step),A
        LD E,A
        LD D,0
        LD HL,COLOUR_CYCLE
        ADD HL,DE
        LD A,(HL)
        LD (COLUMN_REGS + 2 * 8 + 1),A
        LD (COLUMN_REGS + 2 * 9 + 1),A
        RET

; Each pair's position moves by its speed; the board takes the value with its nibbles
; exchanged and turns the lane right by a quarter of it.
scroll_lanes:
        LD IX,lane_table
        LD HL,lane_scroll
        LD DE,SPEED_TABLE
        LD B,8
scroll_lane:
        LD A,(DE)
        ADD A,(HL)
        LD (HL),A
        RLCA
        RLCA
        RLCA
        RLCA
        PUSH HL
        PUSH DE
        LD L,(IX + 0)
        LD H,0
        ADD HL,HL
        LD DE,COLUMN_REGS
        ADD HL,DE
        LD (HL),A
        INC HL
        INC HL
        LD (HL),A
        POP DE
        POP HL
        INC HL
        INC DE
        PUSH DE
        LD DE,4
        ADD IX,DE
        POP DE
        DJNZ scroll_lane
        RET

; Arrows move the ship one step per interrupt; going left turns it half round.
move_player:
        LD A,(INPUT0)
        BIT 4,A                 ; right
        JR NZ,not_right
        LD A,(player_x)
        CP PLAYER_X_MAX
        JR NC,right_done
        INC A
        LD (player_x),A
right_done:
        XOR A
        LD (player_turn),A
not_right:
        LD A,(INPUT0)
        BIT 5,A                 ; left
        JR NZ,not_left
        LD A,(player_x)
        CP PLAYER_X_MIN + 1
        JR C,left_done
        DEC A
        LD (player_x),A
left_done:
        LD A,TURNED
        LD (player_turn),A
not_left:
        LD A,(INPUT0)
        BIT 0,A                 ; up
        JR NZ,not_up
        LD A,(player_y)
        CP PLAYER_Y_MIN + 1
        JR C,not_up
        DEC A
        LD (player_y),A
not_up:
        LD A,(INPUT2)
        BIT 6,A                 ; down
        JR NZ,show_player
        LD A,(player_y)
        CP PLAYER_Y_MAX
        JR NC,show_player
        INC A
        LD (player_y),A
show_player:
        LD A,(player_x)
        RLCA
        RLCA
        RLCA
        RLCA
        LD (SPRITE_REGS + 0),A
        LD A,(player_turn)
        OR OBJ_PLAYER
        LD (SPRITE_REGS + 1),A
        LD A,FIELD_YELLOW
        LD (SPRITE_REGS + 2),A
        LD A,(player_y)
        LD (SPRITE_REGS + 3),A
        RET

; The bottom lane: a lit tile for each held key, from the left: Right, Left, Up, Down,
; '1', '2', '4', '5'.
show_inputs:
        LD IX,input_table
        LD HL,TILE_RAM + 32 * 29 + 31
        LD B,8
show_input:
        LD E,(IX + 0)
        LD D,(IX + 1)
        LD A,(DE)
        AND (IX + 2)
        LD A,TILE_LIT
        JR Z,input_held
        LD A,TILE_BLANK
input_held:
        LD (HL),A
        LD DE,-64
        ADD HL,DE
        INC IX
        INC IX
        INC IX
        DJNZ show_input
        RET

; --- Tables ------------------------------------------------------------------------
; Lane pairs: first column, colour field, object, first row.
lane_table:
        DEFB  2, FIELD_CYAN,    OBJ_LOG,    0
        DEFB  5, FIELD_RED,     OBJ_TURTLE, 3
        DEFB  8, FIELD_CYAN,    OBJ_LOG,    6
        DEFB 11, FIELD_GREEN,   OBJ_TURTLE, 2
        DEFB 17, FIELD_ORANGE,  OBJ_CAR,    5
        DEFB 20, FIELD_MAGENTA, OBJ_TRUCK,  1
        DEFB 23, FIELD_BLUE,    OBJ_CAR,    4
        DEFB 26, FIELD_WHITE,   OBJ_TRUCK,  0

; The speeds as "juxlow.606" holds them once loaded.
expected_speeds:
        DEFB 0x02, 0xFD, 0x05, 0xFA, 0x09, 0x01, 0xFE, 0x06

; Sprite slots 1 to 3: P0 (nibbles exchanged), P1, P2, P3.
sprite_table:
        DEFB 0x09, OBJ_RING,  FIELD_ORANGE, PLAYER_Y0   ; x 0x90: window x 32, beside the ship
        DEFB 0x8B, OBJ_RING,  FIELD_GREEN,  0xE8        ; x 0xB8: window x 42, y 58
        DEFB 0x0B, OBJ_SOLID, FIELD_RED,    0xE0        ; x 0xB0: window x 40, y 56

; Input address, mask (the bit reads 0 while the key is held).
input_table:
        DEFW INPUT0
        DEFB 0x10               ; Right
        DEFW INPUT0
        DEFB 0x20               ; Left
        DEFW INPUT0
        DEFB 0x01               ; Up
        DEFW INPUT2
        DEFB 0x40               ; Down
        DEFW INPUT1
        DEFB 0x80               ; '1'
        DEFW INPUT1
        DEFB 0x40               ; '2'
        DEFW INPUT0
        DEFB 0x40               ; '4'
        DEFW INPUT0
        DEFB 0x04               ; '5'

        IF $ > 0x4000
        .ERROR The program is larger than its 16 KB of ROM
        ENDIF
        DEFS 0x4000 - $, 0xFF   ; the rest of the last ROM file

        INCLUDE "juxlow_data.asm"
