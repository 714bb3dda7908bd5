; The game handler's work, one tick per interrupt: inputs, the start key, the
; player, the dots, the other sprites, the sound registers and the status lines.

CHASER_LEG_TICKS EQU 100        ; ticks per side of slot 2's loop
BOUNCE_LOW      EQU 40          ; slot 3 turns at these vertical registers
BOUNCE_HIGH     EQU 230
WALKER_LEFT     EQU 220         ; slot 6 turns at these horizontal registers
WALKER_RIGHT    EQU 30

game_tick:
        CALL count_frame
        CALL read_inputs
        CALL check_start
        CALL move_player
        CALL eat_dot
        CALL animate_sprites
        CALL make_sound
        CALL show_status
        RET

count_frame:
        LD HL,(frame_count)
        INC HL
        LD (frame_count),HL
        RET

read_inputs:
        LD A,(IN0)
        LD (in0_copy),A
        LD A,(IN1)
        LD (in1_copy),A
        RET

; A round is asked for when the start bit is low in both input bytes, once per press;
; the main loop starts it, since redrawing the maze takes longer than a tick.
check_start:
        LD A,(in0_copy)
        LD B,A
        LD A,(in1_copy)
        OR B
        BIT IN_START,A
        JR NZ,cs_released
        LD A,(start_held)
        OR A
        RET NZ
        INC A
        LD (start_held),A
        LD (round_request),A
        RET
cs_released:
        XOR A
        LD (start_held),A
        RET

; start_round: runs in the main loop, with the game handler still taking every tick.
start_round:
        XOR A
        LD (in_round),A         ; nothing is eaten while the maze is refilled
        LD A,(round_number)
        ADD A,1
        DAA
        LD (round_number),A
        LD HL,0
        LD (score),HL
        CALL draw_dots          ; fresh dots, and the start prompt is gone
        LD A,0x0F
        LD (chirp),A
        LD A,1
        LD (in_round),A
        RET

; The arrow keys move the player two arcade pixels per tick inside the walls.
move_player:
        LD A,(in0_copy)
        LD C,A
        LD D,0                  ; D: moved this tick
        LD HL,player_x
        BIT IN_LEFT,C
        JR NZ,mp_right
        LD A,(HL)
        CP PLAYER_MIN_X + 1
        JR C,mp_right
        SUB PLAYER_SPEED
        LD (HL),A
        LD A,FLIP_MIRROR_X
        LD (player_flip),A
        INC D
mp_right:
        BIT IN_RIGHT,C
        JR NZ,mp_up
        LD A,(HL)
        CP PLAYER_MAX_X
        JR NC,mp_up
        ADD A,PLAYER_SPEED
        LD (HL),A
        XOR A
        LD (player_flip),A
        INC D
mp_up:
        LD HL,player_y
        BIT IN_UP,C
        JR NZ,mp_down
        LD A,(HL)
        CP PLAYER_MIN_Y + 1
        JR C,mp_down
        SUB PLAYER_SPEED
        LD (HL),A
        INC D
mp_down:
        BIT IN_DOWN,C
        JR NZ,mp_moved
        LD A,(HL)
        CP PLAYER_MAX_Y
        JR NC,mp_moved
        ADD A,PLAYER_SPEED
        LD (HL),A
        INC D
mp_moved:
        LD A,D
        OR A
        JR Z,place_player
        LD HL,player_step
        INC (HL)
; place_player: slot 1 from player_x, player_y, player_flip and player_step.
place_player:
        LD A,(player_step)
        AND 0x0C                ; frame = step / 4 mod 4, already shifted to code << 2
        LD B,A
        LD A,(player_flip)
        OR B
        LD (SPRITE_ATTR + 2),A
        LD A,C_YELLOW
        LD (SPRITE_ATTR + 3),A
        LD A,(player_x)
        LD B,A
        LD A,SPRITE_LEFT_1
        SUB B
        LD (SPRITE_POS + 2),A
        LD A,(player_y)
        LD B,A
        LD A,LOW SPRITE_TOP     ; 272 - y fits a byte for every y inside the walls
        SUB B
        LD (SPRITE_POS + 3),A
        RET

; In a round the player eats the dot under its centre.
eat_dot:
        LD A,(in_round)
        OR A
        RET Z
        LD A,(player_x)
        RRCA
        RRCA
        RRCA
        AND 0x1F
        INC A                   ; the cell under x + 8
        LD B,A
        LD A,(player_y)
        RRCA
        RRCA
        RRCA
        AND 0x1F
        INC A
        LD C,A
        CALL get_tile
        LD B,1                  ; a dot: 10 points
        CP T_DOT
        JR Z,ed_eat
        LD B,5                  ; a big dot: 50
        CP T_BIG_DOT
        RET NZ
ed_eat:
        LD (HL),T_BLANK
        LD A,(score)
        ADD A,B
        DAA
        LD (score),A
        LD A,(score + 1)
        ADC A,0
        DAA
        LD (score + 1),A
        LD A,0x0F
        LD (chirp),A
        RET

animate_sprites:
        ; Slot 2: a chaser going round a loop, right, down, left, up.
        LD HL,chaser_count
        DEC (HL)
        JR NZ,as_chaser_move
        LD (HL),CHASER_LEG_TICKS
        LD A,(chaser_leg)
        INC A
        AND 3
        LD (chaser_leg),A
as_chaser_move:
        LD A,(chaser_leg)
        LD HL,SPRITE_POS + 4
        LD C,0                  ; flip bits
        OR A
        JR NZ,as_leg1
        DEC (HL)                ; rightward
        JR as_chaser_frame
as_leg1:
        INC HL
        DEC A
        JR NZ,as_leg2
        DEC (HL)                ; downward
        JR as_chaser_frame
as_leg2:
        DEC HL
        DEC A
        JR NZ,as_leg3
        INC (HL)                ; leftward
        LD C,FLIP_MIRROR_X
        JR as_chaser_frame
as_leg3:
        INC HL
        INC (HL)                ; upward
as_chaser_frame:
        LD A,(frame_count)
        RRCA
        AND 0x04                ; code 4 or 5 every eight ticks, as code << 2
        ADD A,S_CHASER * 4
        LD B,A
        OR C
        LD (SPRITE_ATTR + 4),A
        LD A,C_RED
        LD (SPRITE_ATTR + 5),A

        ; Slot 3: a second chaser bouncing up and down.
        LD A,B
        LD (SPRITE_ATTR + 6),A
        LD A,C_PINK
        LD (SPRITE_ATTR + 7),A
        LD HL,SPRITE_POS + 7
        LD A,(bouncer_dir)
        ADD A,(HL)
        LD (HL),A
        CP BOUNCE_LOW + 1
        JR C,as_bounce
        CP BOUNCE_HIGH
        JR C,as_fruit
as_bounce:
        LD A,(bouncer_dir)
        NEG
        LD (bouncer_dir),A

        ; Slot 4: the fruit blinks between two colours.
as_fruit:
        LD A,S_FRUIT * 4
        LD (SPRITE_ATTR + 8),A
        LD A,(frame_count)
        AND 0x10
        LD A,C_GREEN
        JR Z,as_fruit_colour
        LD A,C_ORANGE
as_fruit_colour:
        LD (SPRITE_ATTR + 9),A

        ; Slot 5: a star that runs off the left edge and comes back from the right.
        LD A,S_STAR * 4
        LD (SPRITE_ATTR + 10),A
        LD A,C_CYAN
        LD (SPRITE_ATTR + 11),A
        LD HL,SPRITE_POS + 10
        INC (HL)

        ; Slot 6: a walker pacing along the bottom, in four colours.
        LD HL,SPRITE_POS + 12
        LD A,(walker_dir)
        ADD A,(HL)
        LD (HL),A
        CP WALKER_RIGHT + 1
        JR C,as_walker_turn
        CP WALKER_LEFT
        JR C,as_walker_look
as_walker_turn:
        LD A,(walker_dir)
        NEG
        LD (walker_dir),A
as_walker_look:
        LD A,(walker_dir)
        AND FLIP_MIRROR_X       ; direction 1 (leftward) gives 0, 0xFF gives 2
        XOR FLIP_MIRROR_X       ; mirrored while going left
        ADD A,S_WALKER * 4
        LD (SPRITE_ATTR + 12),A
        LD A,(frame_count)
        RRCA
        RRCA
        RRCA
        RRCA
        AND 0x06
        INC A                   ; colours 1, 3, 5, 7
        LD (SPRITE_ATTR + 13),A
        RET

; The sound registers: a tone that follows the frame count and a chirp that decays.
make_sound:
        LD A,(frame_count)
        LD (SOUND + 0x05),A
        RRCA
        RRCA
        RRCA
        RRCA
        LD (SOUND + 0x06),A
        LD A,(chirp)
        LD (SOUND + 0x15),A
        OR A
        RET Z
        DEC A
        LD (chirp),A
        RET

; The status lines: score and round at the top, the input bytes, the switches and
; the frame count at the bottom.
show_status:
        LD A,C_ORANGE
        LD (text_colour),A
        LD BC,0x0701            ; X 7, row 1
        LD A,(score + 1)
        CALL print_hex
        LD A,(score)
        CALL print_hex
        LD BC,0x1401            ; X 20, row 1
        LD A,(round_number)
        CALL print_hex
        LD A,C_WHITE
        LD (text_colour),A
        LD BC,0x0522            ; X 5, row 34
        LD A,(in0_copy)
        CALL print_bits
        LD BC,0x1222            ; X 18, row 34
        LD A,(in1_copy)
        CALL print_bits
        LD BC,0x0523            ; X 5, row 35
        LD A,(DSW)
        CALL print_bits
        LD BC,0x1423            ; X 20, row 35
        LD A,(frame_count + 1)
        CALL print_hex
        LD A,(frame_count)
        JP print_hex
