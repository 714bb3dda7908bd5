; The attract screen: the game's name in changing colours, what grows and what it is
; worth, the keys, the last score and the session's high score. The chick walks with
; the arrows in the box at the bottom; '1' starts a game.

enter_attract:
        DI
        LD A,SELECT_ATTRACT
        OUT (VECTOR_PORT),A
        CALL hide_sprites
        CALL clear_screen
        CALL draw_fence
        LD IX,score_texts
        CALL print_list
        CALL show_score
        LD IX,attract_texts
        CALL print_list
        LD IX,attract_pictures
ea_picture:
        LD B,(IX+0)
        LD A,B
        INC A
        JR Z,ea_chick
        LD C,(IX+1)
        LD A,(IX+3)
        LD (text_colour),A
        LD A,(IX+2)
        CALL draw_picture
        LD DE,4
        ADD IX,DE
        JR ea_picture
ea_chick:
        LD A,ATTRACT_CHICK_X
        LD (chick_x),A
        LD A,ATTRACT_CHICK_Y
        LD (chick_y),A
        XOR A
        LD (chick_flip),A
        LD (chick_steps),A
        LD (state),A            ; ST_ATTRACT
        INC A
        LD (start_held),A       ; a '1' still held from the game does not start the next
        CALL place_chick
        CALL place_legend_wasps
        EI
        RET

attract_tick:
        CALL start_pressed
        JP NZ,start_game
        CALL walk_attract_chick
        JP place_legend_wasps

; walk_attract_chick: the arrows move the chick CHICK_STEP pixels a tick inside its
; box.
walk_attract_chick:
        LD A,(in0_copy)
        LD C,A
        LD D,0                  ; D: moved this tick
        LD HL,chick_x
        BIT IN_LEFT,C
        JR NZ,wa_right
        LD A,(HL)
        CP ATTRACT_MIN_X + 1
        JR C,wa_right
        SUB CHICK_STEP
        LD (HL),A
        LD A,FLIP_MIRROR_X
        LD (chick_flip),A
        INC D
wa_right:
        BIT IN_RIGHT,C
        JR NZ,wa_up
        LD A,(HL)
        CP ATTRACT_MAX_X
        JR NC,wa_up
        ADD A,CHICK_STEP
        LD (HL),A
        XOR A
        LD (chick_flip),A
        INC D
wa_up:
        LD HL,chick_y
        BIT IN_UP,C
        JR NZ,wa_down
        LD A,(HL)
        CP ATTRACT_MIN_Y + 1
        JR C,wa_down
        SUB CHICK_STEP
        LD (HL),A
        INC D
wa_down:
        BIT IN_DOWN,C
        JR NZ,wa_moved
        LD A,(HL)
        CP ATTRACT_MAX_Y
        JR NC,wa_moved
        ADD A,CHICK_STEP
        LD (HL),A
        INC D
wa_moved:
        LD A,D
        OR A
        JP Z,place_chick
        LD HL,chick_steps
        INC (HL)
        JP place_chick

; place_legend_wasps: a bouncer and a hunter beside "WASPS STING".
LEGEND_WASP_Y   EQU 8 * 21
place_legend_wasps:
        CALL wing_attribute
        LD C,A
        LD B,3
        LD DE,8 * 6 * 256 + LEGEND_WASP_Y
        LD A,C_WASP
        CALL place_sprite
        LD B,4
        LD DE,8 * 3 * 256 + LEGEND_WASP_Y
        LD A,C_HUNTER
        JP place_sprite

; cycle_title: called by the attract screen's handler; the title's colour cells
; take the next colour of title_colours every sixteen interrupts. Uses A, B, DE, HL.
cycle_title:
        CALL title_colour
        ; The title's first cell, (TITLE_X, TITLE_Y), in colour RAM; the next cell to
        ; its right is 32 bytes lower.
        LD HL,COLOUR_RAM + 32 * (29 - TITLE_X) + TITLE_Y - 2
        LD DE,-32
        LD B,TITLE_LENGTH
ct_next:
        LD (HL),A
        ADD HL,DE
        DJNZ ct_next
        RET
