; Zoop Hobarth demo program: the board's own program ROM, 0x0000-0x3FFF.
;
; It draws its screen with the interrupt latch off: walls and floor across every
; column of video RAM, each in its column's fixed colour, and the texts of the table at
; 0x8000. Then it sets the latch, and every slice ends in the non-maskable interrupt,
; whose handler only counts. The main loop waits for each interrupt with HALT and then
; takes one short step: the arrows move the walker (sprite slot 0), which faces the
; way it last moved (mirrored when it goes left); each press of Ctrl moves to the next
; palette bank and writes every video cell again over sixteen steps, so the whole
; picture takes the new colours; lamps show Ctrl, '1' and '2' held.
;
; Work RAM 0x4000-0x4001 holds ticks, the interrupts taken; 0x4002 and 0x4003 the
; walker's x and y (its sprite bytes at 0x6900 and 0x6903); 0x4006 the palette bank.

        INCLUDE "hardware.asm"

        ORG 0x0000
reset:
        DI                      ; the board's interrupt ignores it, but no matter
        LD SP,STACK_TOP
        JP init

        IF $ > NMI_ENTRY
        .ERROR Code runs into the interrupt entry at 0x0066
        ENDIF
        ORG NMI_ENTRY
nmi:
        PUSH AF
        XOR A
        LD (IRQ_ENABLE),A       ; no second interrupt while this one runs
        PUSH HL
        LD HL,(ticks)
        INC HL
        LD (ticks),HL
        POP HL
        LD A,1
        LD (IRQ_ENABLE),A       ; on again just before leaving
        POP AF
        RETN

init:
        XOR A
        LD (IRQ_ENABLE),A
        LD (PALETTE_LOW),A
        LD (PALETTE_HIGH),A
        LD HL,WORK_RAM          ; variables start at zero
        LD DE,WORK_RAM + 1
        LD BC,0x00FF
        LD (HL),A
        LDIR
        LD HL,SPRITES           ; every sprite slot empty
        LD DE,SPRITES + 1
        LD BC,SPRITE_BYTES - 1
        LD (HL),A
        LDIR
        LD HL,0x0400
        LD (repaint_offset),HL  ; nothing to write again
        CALL draw_screen
        LD HL,(TABLE_WALKER)
        LD (walker_x),HL        ; x, then y
        CALL show_status
        CALL place_walker
        LD A,1
        LD (IRQ_ENABLE),A
main_loop:
        HALT                    ; the slice ends; the interrupt returns after the HALT
        CALL step
        JR main_loop

; One step per interrupt, well inside the 4000 T-states of a slice.
step:
        LD A,(IN0)
        LD B,A
        CALL move_walker
        CALL check_ctrl
        CALL show_status
        CALL repaint_some
        JP place_walker

; B = IN0. Left and Right also turn the walker; Up and Down keep its facing.
move_walker:
        LD HL,walker_x
        LD C,0                  ; set when it moved
        BIT IN0_RIGHT,B
        JR Z,move_not_right
        LD A,(HL)
        CP WALKER_MAX_X
        JR NC,move_turn_right
        ADD A,WALKER_STEP
        LD (HL),A
        INC C
move_turn_right:
        XOR A
        LD (walker_facing),A
move_not_right:
        BIT IN0_LEFT,B
        JR Z,move_not_left
        LD A,(HL)
        CP WALKER_MIN_X + 1
        JR C,move_turn_left
        SUB WALKER_STEP
        LD (HL),A
        INC C
move_turn_left:
        LD A,MIRROR
        LD (walker_facing),A
move_not_left:
        INC HL                  ; walker_y
        BIT IN0_UP,B
        JR Z,move_not_up
        LD A,(HL)
        CP WALKER_MIN_Y + 1
        JR C,move_not_up
        SUB WALKER_STEP
        LD (HL),A
        INC C
move_not_up:
        BIT IN0_DOWN,B
        JR Z,move_not_down
        LD A,(HL)
        CP WALKER_MAX_Y
        JR NC,move_not_down
        ADD A,WALKER_STEP
        LD (HL),A
        INC C
move_not_down:
        LD A,C
        OR A
        RET Z
        LD HL,walker_steps
        INC (HL)
        RET

; Sprite slot 0 from the walker's place, facing and steps.
place_walker:
        LD HL,SPRITES
        LD A,(walker_x)
        LD (HL),A
        INC HL
        LD A,(walker_steps)     ; the frame changes every eight steps
        RRCA
        RRCA
        RRCA
        AND 1
        ADD A,S_WALKER
        LD C,A
        LD A,(walker_facing)
        OR C
        LD (HL),A
        INC HL
        LD (HL),C_WALKER
        INC HL
        LD A,(walker_y)
        LD (HL),A
        RET

; B = IN0. A new press of Ctrl moves to the next palette bank and starts writing
; every video cell again, so that the cells drawn before take the new bank too.
check_ctrl:
        LD A,B
        AND 1 << IN0_CTRL
        LD C,A
        LD A,(ctrl_before)
        CPL
        AND C
        LD A,C
        LD (ctrl_before),A
        RET Z                   ; held or released
        LD A,(palette_bank)
        INC A
        AND 3
        LD (palette_bank),A
        LD (PALETTE_LOW),A      ; bit 0
        RRCA
        LD (PALETTE_HIGH),A     ; bit 1
        LD HL,0
        LD (repaint_offset),HL
        RET

; Writes the next 64 video cells with the codes they hold: each write marks the cell dirty,
; and the next frame draws it in the current bank.
repaint_some:
        LD HL,(repaint_offset)
        LD A,H
        CP 0x04
        RET NC                  ; done
        LD DE,64
        ADD HL,DE
        LD (repaint_offset),HL
        SBC HL,DE               ; carry is clear after the ADD
        LD DE,VIDEO_RAM
        ADD HL,DE
        LD D,H
        LD E,L
        LD BC,64
        LDIR
        RET

; The lamps of Ctrl, '1' and '2' and the palette bank digit.
show_status:
        LD A,(IN0)
        LD B,IN0_CTRL
        LD HL,VIDEO_RAM + (31 - CTRL_LAMP_X) * 32 + STATUS_ROW
        CALL show_lamp
        LD A,(IN1)
        LD B,IN1_ONE
        LD HL,VIDEO_RAM + (31 - ONE_LAMP_X) * 32 + STATUS_ROW
        CALL show_lamp
        LD A,(IN1)
        LD B,IN1_TWO
        LD HL,VIDEO_RAM + (31 - TWO_LAMP_X) * 32 + STATUS_ROW
        CALL show_lamp
        LD A,(palette_bank)
        ADD A,T_DIGIT_0
        LD (VIDEO_RAM + (31 - BANK_DIGIT_X) * 32 + STATUS_ROW),A
        RET

; A = an input byte, B = its bit, HL = the lamp's cell.
show_lamp:
        INC B
show_lamp_shift:
        RRCA
        DJNZ show_lamp_shift    ; the bit is now in the carry
        LD A,T_LAMP_DARK
        SBC A,0                 ; T_LAMP_LIT when held
        LD (HL),A
        RET

draw_screen:
        LD HL,VIDEO_RAM         ; every cell blank
        LD DE,VIDEO_RAM + 1
        LD BC,0x03FF
        LD (HL),T_BLANK
        LDIR
        ; Each row of video RAM is a window column: the wall cell at the top and the
        ; bottom, the floor between.
        LD HL,VIDEO_RAM
        LD B,32
draw_row:
        PUSH BC
        PUSH HL
        LD DE,WALL_TOP
        ADD HL,DE
        LD (HL),T_WALL
        INC HL
        LD D,H
        LD E,L
        INC DE
        LD (HL),T_FLOOR
        LD BC,WALL_BOTTOM - WALL_TOP - 2
        LDIR
        INC HL
        LD (HL),T_WALL
        POP HL
        LD DE,32
        ADD HL,DE
        POP BC
        DJNZ draw_row
        ; The side walls: the first and the last row of video RAM, all wall.
        LD HL,VIDEO_RAM + 31 * 32 + WALL_TOP
        CALL draw_side
        LD HL,VIDEO_RAM + WALL_TOP
        CALL draw_side
        ; The table's texts.
        LD HL,TABLE_TEXTS
draw_texts:
        LD A,(HL)
        CP 0xFF
        RET Z
        CALL draw_text
        JR draw_texts

draw_side:
        LD D,H
        LD E,L
        INC DE
        LD (HL),T_WALL
        LD BC,WALL_BOTTOM - WALL_TOP
        LDIR
        RET

; HL -> x, y, characters, 0. Leaves HL after the 0. Letters and digits are their own
; tile codes; a text runs left to right, that is one video row down at a time.
draw_text:
        LD B,(HL)
        INC HL
        LD C,(HL)
        INC HL
        PUSH HL
        CALL cell_address
        EX DE,HL
        POP HL
draw_char:
        LD A,(HL)
        INC HL
        OR A
        RET Z
        LD (DE),A
        LD A,E
        SUB 32
        LD E,A
        JR NC,draw_char
        DEC D
        JR draw_char

; B = window x, C = window y: HL = the video cell there, VIDEO_RAM + (31 - x) x 32 + y.
cell_address:
        LD A,31
        SUB B
        LD L,A
        LD H,0
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        LD A,L
        OR C
        LD L,A
        LD A,H
        ADD A,VIDEO_RAM >> 8
        LD H,A
        RET

        IF $ > 0x4000
        .ERROR The program is larger than its 16 KB of ROM
        ENDIF
        DEFS 0x4000 - $, 0xFF   ; the rest of the last ROM file

        INCLUDE "hobarth_table.asm"
