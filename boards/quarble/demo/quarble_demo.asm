; Zoop Quarble demo program: the board's own program ROM, 0x0000-0x3FFF.
;
; It starts with interrupts off, puts the stack at the top of work RAM and runs in
; interrupt mode 2. For its first second the board's port 0 selects the boot handler
; at 0x3000 (value 0xFA), which cycles the title's colours; then it selects the game
; handler at 0x008D (value 0xFC), which reads the arrow keys and moves the player
; (sprite slot 1), animates slots 2 to 6, starts a round on '1' and keeps the score,
; the input bytes, the switches and the frame count on screen.
;
; Work RAM 0x4800-0x4801 holds frame_count: every interrupt taken adds one (so one
; per 20 ms of emulated time), under either handler. 0x4805 and 0x4806 hold the
; player's arcade x and y; its sprite registers are at 0x5062 (h = 238 - x) and
; 0x5063 (v = 272 - y).

        INCLUDE "hardware.asm"

        ORG 0x0000
reset:
        DI
        LD SP,STACK_TOP
        IM 2                    ; the board supplies the targets; I is not consulted
        LD A,SELECT_BOOT
        OUT (VECTOR_PORT),A
        JP init

        IF $ > 0x0038
        .ERROR Code runs into the restart at 0x0038
        ENDIF
        ORG 0x0038
restart_38:                     ; taken in interrupt modes 0 and 1, which the demo never uses
        EI
        RETI

        IF $ > 0x0066
        .ERROR Code runs into the NMI entry at 0x0066
        ENDIF
        ORG 0x0066
nmi:
        RETN

        IF $ > GAME_HANDLER
        .ERROR Code runs into the game handler at 0x008D
        ENDIF
        ORG GAME_HANDLER
game_handler:
        PUSH AF
        PUSH BC
        PUSH DE
        PUSH HL
        PUSH IX
        LD A,(text_colour)      ; the main loop may be drawing in its own colour
        PUSH AF
        CALL game_tick
handler_exit:                   ; both handlers leave through here
        POP AF
        LD (text_colour),A
        POP IX
        POP HL
        POP DE
        POP BC
        POP AF
        EI
        RETI

init:
        LD HL,WORK_RAM          ; variables start at zero
        LD DE,WORK_RAM + 1
        LD BC,0x00FF
        LD (HL),0
        LDIR
        CALL clear_screen
        CALL draw_border
        CALL draw_dots
        CALL draw_labels
        CALL init_sprites
        EI
boot_wait:
        HALT
        LD A,(boot_ticks)
        CP BOOT_TICKS
        JR C,boot_wait

        DI
        LD A,SELECT_GAME
        OUT (VECTOR_PORT),A
        LD A,C_WHITE
        LD (text_colour),A
        LD BC,0x0800
        LD IX,title_text
        CALL print
        LD BC,0x1901
        LD IX,game_vector_text
        CALL print
        EI
main_loop:
        HALT
        LD A,(round_request)
        OR A
        JR Z,main_loop
        XOR A
        LD (round_request),A
        CALL start_round
        JR main_loop

draw_labels:
        LD A,C_WHITE
        LD (text_colour),A
        LD IX,label_table
dl_next:
        LD B,(IX+0)             ; X, or 0xFF at the end
        LD A,B
        INC A
        RET Z
        LD C,(IX+1)             ; Y
        LD A,(IX+2)
        LD (text_colour),A
        INC IX
        INC IX
        INC IX
        CALL print
        INC IX                  ; past the terminating zero
        JR dl_next

init_sprites:
        LD HL,sprite_start_table
        LD DE,SPRITE_ATTR
        LD BC,16
        LDIR
        LD HL,sprite_start_table + 16
        LD DE,SPRITE_POS
        LD BC,16
        LDIR
        LD A,PLAYER_START_X
        LD (player_x),A
        LD A,PLAYER_START_Y
        LD (player_y),A
        LD A,CHASER_LEG_TICKS
        LD (chaser_count),A
        LD A,1
        LD (bouncer_dir),A
        LD (walker_dir),A
        JP place_player

        INCLUDE "screen.asm"
        INCLUDE "game.asm"
        INCLUDE "text.asm"

        IF $ > BOOT_HANDLER
        .ERROR Code runs into the boot handler at 0x3000
        ENDIF
        ORG BOOT_HANDLER
boot_handler:
        PUSH AF
        PUSH BC
        PUSH DE
        PUSH HL
        PUSH IX
        LD A,(text_colour)
        PUSH AF
        CALL count_frame
        LD HL,boot_ticks
        INC (HL)
        CALL read_inputs
        ; The title in yellow, red, pink and cyan in turn, eight ticks each.
        LD A,(frame_count)
        RRCA
        RRCA
        AND 0x06
        INC A
        LD (text_colour),A
        LD BC,0x0800
        LD IX,title_text
        CALL print
        CALL show_status
        JP handler_exit

        IF $ > 0x4000
        .ERROR The program is larger than its 16 KB of ROM
        ENDIF
        DEFS 0x4000 - $, 0xFF   ; the rest of the last ROM file
