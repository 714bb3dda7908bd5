; The attract screen: the game's name in changing colours between two flickering
; lanterns, the keys (a lantern that Ctrl lights while it is held), the beetle and the
; gem, the last score and the session's high score. The explorer walks with the arrows
; in the box at the bottom; '1' starts a game.

enter_attract:
        CALL hide_sprites
        XOR A
        LD (TILE_BANK),A
        LD (state),A            ; ST_ATTRACT
        CALL clear_cellar
        CALL draw_walls
        CALL clear_lines
        LD IX,score_texts
        CALL print_list
        CALL show_score
        LD IX,attract_texts
        CALL print_list
        ; The attract screen's lanterns, dark.
        LD HL,attract_lanterns
        LD IX,lanterns
        LD B,ATTRACT_LANTERNS
ea_lantern:
        LD A,(HL)
        LD (IX+LANTERN_SX),A
        INC HL
        LD A,(HL)
        LD (IX+LANTERN_SY),A
        INC HL
        LD (IX+LANTERN_LIT),0
        PUSH BC
        PUSH HL
        CALL draw_lantern
        POP HL
        POP BC
        LD DE,LANTERN_SIZE
        ADD IX,DE
        DJNZ ea_lantern
        LD A,ATTRACT_LANTERNS
        LD (lanterns_count),A
        XOR A
        LD (lit),A
        INC A
        LD (start_held),A       ; a '1' still held from the game does not start the next
        ; The explorer in its box, the beetle and the gem beside their lines.
        LD A,EXPLORER_START_X
        LD (explorer_x),A
        LD A,EXPLORER_START_Y
        LD (explorer_y),A
        XOR A
        LD (explorer_flip),A
        LD (explorer_steps),A
        CALL place_explorer
        LD B,2
        LD C,S_GEM << 2
        LD DE,ATTRACT_GEM_X * 256 + ATTRACT_GEM_Y
        LD A,C_BLUE
        JP place_sprite

attract_tick:
        CALL start_pressed
        JP NZ,start_game
        CALL cycle_title
        ; The Ctrl lantern is alight while Ctrl is held; the other two flicker by turns.
        LD A,(in0_copy)
        CPL
        RLCA                    ; Ctrl's bit, held: 1
        AND 1
        CALL lantern_0
        LD A,(frame_count)
        RLCA
        RLCA
        RLCA                    ; bit 5 of the count: by turns every 32 interrupts
        AND 1
        PUSH AF
        LD A,1
        CALL lantern_at
        POP AF
        PUSH AF
        CALL set_lantern
        LD A,2
        CALL lantern_at
        POP AF
        XOR 1
        CALL set_lantern
        CALL walk_attract_explorer
        ; The beetle pacing on its spot.
        CALL leg_attribute
        LD C,A
        LD B,3
        LD DE,ATTRACT_BEETLE_X * 256 + ATTRACT_BEETLE_Y
        LD A,C_RED
        JP place_sprite

lantern_0:
        PUSH AF
        XOR A
        CALL lantern_at
        POP AF
        JP set_lantern

; walk_attract_explorer: the arrows move the explorer inside its box.
walk_attract_explorer:
        LD A,(in0_copy)
        LD C,A
        LD E,ATTRACT_MIN_Y
        CALL walk_explorer
        JP place_explorer

; cycle_title: the title in the colour of the moment (title_colour).
cycle_title:
        CALL title_colour
        LD BC,TITLE_SX * 256 + TITLE_SY
        LD D,TITLE_LENGTH
ct_next:
        CALL set_colour
        INC B
        DEC D
        JR NZ,ct_next
        RET

; clear_lines: the rows above and below the cellar blank.
clear_lines:
        LD A,C_BLACK
        LD (text_colour),A
        LD A,T_BLANK
        LD BC,0x0000
        LD D,SCREEN_COLUMNS
        CALL fill_row
        LD BC,0x0001
        LD D,SCREEN_COLUMNS
        CALL fill_row
        LD BC,0x0022
        LD D,SCREEN_COLUMNS
        CALL fill_row
        LD BC,0x0023
        LD D,SCREEN_COLUMNS
        JP fill_row
