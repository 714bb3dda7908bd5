; A game: its start, its levels, the chick, pecking, and the stung, cleared and
; game-over states.

; start_game: from the attract screen on the press of '1'.
start_game:
        DI
        LD A,SELECT_PLAY
        OUT (VECTOR_PORT),A
        CALL new_game           ; seeded from the interrupt count at the press
        XOR A
        LD (pecked),A
        CALL clear_screen
        CALL draw_fence
        LD IX,score_texts
        CALL print_list
        LD IX,play_texts
        CALL print_list
        CALL show_score
        CALL show_lives
        CALL start_level
        EI
        RET

; start_level: the level's figures, a new garden, the chick on its plot and the
; wasps at their starts.
start_level:
        CALL load_level_figures
        LD A,LEVEL_GOAL
        LD (goal),A
        CALL new_garden
        CALL show_level
        CALL show_goal
        JP restart_round

; restart_round: the chick back on its plot (whatever grew there is gone) and the
; wasps back at their starts; then play.
restart_round:
        LD HL,plot_kind + CHICK_START
        LD A,(HL)
        CP KIND_SPROUT
        JR C,rr_clear
        LD HL,growing
        DEC (HL)
rr_clear:
        LD A,KIND_EMPTY
        LD (plot_kind + CHICK_START),A
        LD A,CHICK_START
        CALL draw_plot
        LD A,CHICK_START
        LD (chick_plot),A
        CALL plot_position
        LD A,D
        LD (chick_x),A
        LD A,E
        LD (chick_y),A
        XOR A
        LD (chick_left),A
        LD (chick_flip),A
        LD (sparkle_timer),A
        LD B,2
        CALL hide_slot
        CALL place_chick
        CALL start_wasps
        LD A,ST_PLAY
        LD (state),A
        RET

; load_level_figures: level_figures from the row of level_table for this level (the
; last row for every level past it).
load_level_figures:
        LD A,(level)
        CP LAST_LEVEL + 1
        JR C,llf_row
        LD A,LAST_LEVEL
llf_row:
        DEC A
        LD HL,level_table
        LD DE,LEVEL_FIGURES
llf_step:
        OR A
        JR Z,llf_copy
        ADD HL,DE
        DEC A
        JR llf_step
llf_copy:
        LD DE,level_figures
        LD BC,LEVEL_FIGURES
        LDIR
        RET

; --- The play state ------------------------------------------------------------
play_tick:
        CALL walk_chick
        LD A,(frame_count)
        RRCA
        CALL C,grow_garden      ; the garden grows every other tick
        LD A,(frame_count)
        RRCA
        CALL C,sow
        CALL move_wasps
        CALL place_wasps
        CALL show_sparkle
        CALL wasp_stings
        JR C,stung
        LD A,(goal)
        OR A
        RET NZ
        ; The level's grain is pecked: a bonus of 100 points a level, then the next.
        LD A,(level)
        CALL to_bcd
        CALL add_hundreds
        CALL show_score
        LD C,GAME_OVER_Y
        CALL clear_row
        LD IX,well_done_text
        CALL print_at
        LD A,ST_CLEAR
        LD B,CLEAR_TICKS
        JP enter_state

stung:
        LD A,0x0F
        LD (voice_b),A
        LD A,0x03
        LD (SOUND_PITCH_B),A
        LD HL,lives
        DEC (HL)
        CALL show_lives
        LD A,ST_STUNG
        LD B,STUNG_TICKS
        JP enter_state

; The chick tumbles, upside down and blinking, while the wasps hold still.
stung_tick:
        LD A,(state_timer)
        AND 0x04
        LD A,C_YELLOW
        JR Z,st_colour
        LD A,C_WHITE
st_colour:
        LD (SPRITE_ATTR + 3),A
        LD A,(chick_flip)
        OR FLIP_UPSIDE
        LD C,A
        LD A,(SPRITE_ATTR + 2)
        AND 0xFC
        OR C
        LD (SPRITE_ATTR + 2),A
        LD HL,state_timer
        DEC (HL)
        RET NZ
        LD A,(lives)
        OR A
        JP NZ,restart_round
        ; No life left: game over, on a row of its own across the garden.
        LD C,GAME_OVER_Y
        CALL clear_row
        LD IX,game_over_text
        CALL print_at
        LD A,ST_OVER
        LD B,OVER_TICKS
        JP enter_state


; --- The chick -------------------------------------------------------------------
; It walks from plot to plot, CHICK_STEP pixels a tick; on a plot it takes the arrow
; held (up first, then down, left, right) if the plot that way is free, and pecks what
; grows on the plot it reaches.
walk_chick:
        LD A,(chick_left)
        OR A
        JR NZ,wc_step
        CALL choose_way
        RET Z                   ; standing still
wc_step:
        LD HL,chick_steps
        INC (HL)
        LD A,(chick_dx)
        LD B,A
        LD A,(chick_x)
        ADD A,B
        LD (chick_x),A
        LD A,(chick_dy)
        LD B,A
        LD A,(chick_y)
        ADD A,B
        LD (chick_y),A
        LD HL,chick_left
        LD A,(HL)
        SUB CHICK_STEP
        LD (HL),A
        CALL Z,peck
        JP place_chick

; choose_way: NZ and a walk set up toward the plot the held arrows point to: the
; first of up, down, left and right that is held and whose plot is free; Z if no
; arrow is held or every way held is blocked.
choose_way:
        LD A,(in0_copy)
        CPL
        AND IN_ARROWS
        RET Z                   ; no arrow held
        LD C,A                  ; C: the arrows held, 1 for held
        LD HL,ways
cw_next:
        LD A,(HL)               ; the arrow's bit
        OR A
        JR Z,cw_blocked         ; every way held is blocked
        AND C
        JR Z,cw_skip
        INC HL
        LD A,(chick_plot)
        ADD A,(HL)              ; the plot that way
        PUSH HL
        LD L,A
        LD H,HIGH plot_kind
        LD A,(HL)
        LD B,L
        POP HL
        CP KIND_HEDGE
        JR Z,cw_turn
        CP KIND_WALL
        JR Z,cw_turn
        CP KIND_THORN
        JR Z,cw_turn
        LD A,B
        LD (chick_plot),A
        INC HL
        LD A,(HL)
        LD (chick_dx),A
        INC HL
        LD A,(HL)
        LD (chick_dy),A
        INC HL
        LD A,(HL)
        CP 0xFF
        JR Z,cw_facing
        LD (chick_flip),A       ; a walk left or right turns the chick
cw_facing:
        LD A,16
        LD (chick_left),A       ; NZ
        RET
cw_turn:
        DEC HL
cw_skip:
        LD DE,5
        ADD HL,DE
        JR cw_next
cw_blocked:
        XOR A
        RET

; The ways in the order they are taken: the arrow's bit in the input byte, the step
; in plot numbers, the chick's step in x and y, and its facing (0xFF: as it was).
CHICK_STEP_BACK EQU 256 - CHICK_STEP
ways:
        DEFB 1 << IN_UP, -16, 0, CHICK_STEP_BACK, 0xFF
        DEFB 1 << IN_DOWN, 16, 0, CHICK_STEP, 0xFF
        DEFB 1 << IN_LEFT, -1, CHICK_STEP_BACK, 0, FLIP_MIRROR_X
        DEFB 1 << IN_RIGHT, 1, CHICK_STEP, 0, 0
        DEFB 0

; peck: the chick has reached chick_plot; what grows there is eaten.
peck:
        LD A,(chick_plot)
        LD L,A
        LD H,HIGH plot_kind
        LD A,(HL)
        LD C,0x01               ; a sprout: 10 points
        CP KIND_SPROUT
        JR Z,pk_eat
        LD C,0x05               ; ripe grain: 50
        CP KIND_RIPE
        JR Z,pk_grain
        LD C,0x02               ; old grain: 20
        CP KIND_OLD
        RET NZ
pk_grain:
        LD A,(goal)
        SUB 1
        DAA
        LD (goal),A
        LD A,(pecked)
        INC A
        LD (pecked),A
pk_eat:
        LD (HL),KIND_EMPTY
        LD HL,growing
        DEC (HL)
        LD A,C
        LD (SOUND_PITCH_A),A
        LD A,0x0F
        LD (voice_a),A
        LD A,C
        CALL add_tens
        CALL show_score
        CALL show_goal
        LD A,(chick_plot)
        CALL draw_plot          ; empty under the chick, for when it walks on
        LD A,12
        LD (sparkle_timer),A
        LD A,(chick_plot)
        CALL plot_position
        LD B,2
        LD C,S_SPARKLE << 2
        LD A,C_YELLOW
        JP place_sprite_12

; place_chick: slot 1 from the chick's place, facing and steps.
place_chick:
        LD A,(chick_steps)
        AND 0x0C                ; a frame every four ticks walked, as code << 2
        LD C,A
        LD A,(chick_flip)
        OR C
        OR S_CHICK << 2
        LD C,A
        LD A,(chick_x)
        LD D,A
        LD A,(chick_y)
        LD E,A
        LD B,1
        LD A,C_YELLOW
        JP place_sprite_12

; show_sparkle: the sparkle over a pecked plot, for a few ticks.
show_sparkle:
        LD HL,sparkle_timer
        LD A,(HL)
        OR A
        RET Z
        DEC (HL)
        RET NZ
        LD B,2
        JP hide_slot

; --- Points ------------------------------------------------------------------------
; add_hundreds: A (BCD) hundreds of points to the score (tens_points.asm).
add_hundreds:
        RLCA
        RLCA
        RLCA
        RLCA
        LD D,A
        AND 0xF0                ; the tens digit of the hundreds, in the low byte
        LD E,A
        LD A,D
        AND 0x0F
        LD D,A                  ; and the hundreds digit in the middle byte
        JP add_points

; --- The lines round the garden ----------------------------------------------------
show_score:
        PUSH BC
        LD A,C_ORANGE
        LD (text_colour),A
        LD BC,SCORE_X * 256
        LD HL,score
        CALL print_points
        LD BC,HIGH_SCORE_X * 256
        LD HL,high_score
        CALL print_points
        POP BC
        RET

show_level:
        LD A,C_ORANGE
        LD (text_colour),A
        LD A,(level)
        CALL to_bcd
        LD BC,LEVEL_X * 256 + 1
        JP print_bcd

show_goal:
        PUSH BC
        LD A,C_ORANGE
        LD (text_colour),A
        LD A,(goal)
        LD BC,GOAL_X * 256 + 34
        CALL print_bcd
        POP BC
        RET

; show_lives: a marker for each life left, up to four, every other cell of row 1.
show_lives:
        LD A,C_YELLOW
        LD (text_colour),A
        LD A,(lives)
        LD E,A
        LD BC,LIVES_X * 256 + 1
        LD D,MAX_LIVES_SHOWN
sl_next:
        LD A,T_BLANK
        INC E
        DEC E
        JR Z,sl_put
        DEC E
        LD A,T_MARKER
sl_put:
        PUSH DE
        CALL put_tile
        POP DE
        INC B
        INC B
        DEC D
        JR NZ,sl_next
        RET
