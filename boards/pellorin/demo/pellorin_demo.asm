; Zoop Pellorin demo program: the board's first program ROM area, 0x0000-0x5FFF.
;
; Its picture and its variables come with the ROM set (pellorin.3f and 3j fill work
; RAM and video RAM at load), so it starts by setting the interrupt latch. Every slice
; then ends in the non-maskable interrupt, whose handler only counts; the main loop
; waits for each interrupt with HALT and takes one short step: Left and Right move the
; walker (sprite slot 0), which faces the way it last moved (mirrored when it goes
; left) and turns upside down, or back, each time it runs into a wall; a press of Ctrl
; switches the tile set (the whole picture redraws in the other set), a press of '1'
; the sprites' palette bank; a routine in the second ROM area at 0xF000 shows the
; lamps of Ctrl and '1' and the two banks.
;
; Work RAM 0x6000-0x6001 holds ticks, the interrupts taken; 0x6002 the walker's x
; (counted from the right), 0x6004 its flags, 0x6006 and 0x6007 the two banks.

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
        LD (TILE_BANK),A
        LD (PALETTE_BANK),A
        LD HL,(DATA_WALKER)
        LD (walker_x),HL        ; x, then y
        CALL place_walker
        LD A,1
        LD (IRQ_ENABLE),A
main_loop:
        HALT                    ; the slice ends; the interrupt returns after the HALT
        CALL step
        JR main_loop

step:
        LD A,(IN0)
        LD B,A
        CALL move_walker
        CALL check_keys
        CALL show_status
        JP place_walker

; B = IN0. x counts from the right: Right makes it smaller.
move_walker:
        LD HL,walker_x
        LD C,0                  ; set when pushing against a wall
        BIT IN0_RIGHT,B
        JR Z,move_not_right
        LD A,(walker_flags)
        AND ~MIRROR & 0xFF
        LD (walker_flags),A
        LD A,(HL)
        CP WALKER_MIN_X + 1
        JR C,move_right_wall
        SUB WALKER_STEP
        LD (HL),A
        JR move_not_right
move_right_wall:
        INC C
move_not_right:
        BIT IN0_LEFT,B
        JR Z,move_not_left
        LD A,(walker_flags)
        OR MIRROR
        LD (walker_flags),A
        LD A,(HL)
        CP WALKER_MAX_X
        JR NC,move_left_wall
        ADD A,WALKER_STEP
        LD (HL),A
        JR move_not_left
move_left_wall:
        INC C
move_not_left:
        ; Running into a wall turns the walker over, once per arrival.
        LD A,(walker_at_wall)
        OR A
        LD A,C
        LD (walker_at_wall),A
        RET NZ                  ; it was there already
        OR A
        RET Z                   ; not at a wall
        LD A,(walker_flags)
        XOR UPSIDE_DOWN
        LD (walker_flags),A
        RET

; B = IN0. New presses of Ctrl and '1' switch the tile set and the palette bank.
check_keys:
        LD A,(keys_before)
        CPL
        AND B
        LD C,A                  ; keys pressed since the last step
        LD A,B
        LD (keys_before),A
        BIT IN0_CTRL,C
        JR Z,keys_no_ctrl
        LD A,(tile_bank)
        XOR 1
        LD (tile_bank),A
        LD (TILE_BANK),A
keys_no_ctrl:
        BIT IN0_ONE,C
        RET Z
        LD A,(palette_bank)
        XOR 1
        LD (palette_bank),A
        LD (PALETTE_BANK),A
        RET

; Sprite slot 0 from the walker's place and flags.
place_walker:
        LD HL,SPRITES
        LD A,(walker_y)
        LD (HL),A
        INC HL
        LD A,(walker_flags)
        OR C_WALKER
        LD (HL),A
        INC HL
        LD (HL),S_WALKER
        INC HL
        LD A,(walker_x)
        LD (HL),A
        RET

        IF $ > 0x6000
        .ERROR The program is larger than its 24 KB of ROM
        ENDIF
        DEFS 0x6000 - $,0xFF    ; the rest of the last ROM file

        INCLUDE "pellorin_picture.asm"  ; 0x6000-0x7FFF
        INCLUDE "pellorin_data.asm"     ; 0x8000-0xDFFF
        INCLUDE "pellorin_high.asm"     ; 0xF000-0xFFFF, show_status; RAM between is
                                        ; left zero in the image
