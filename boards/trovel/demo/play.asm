; A game: its start, its levels, the explorer, the oil, the gem, and the caught,
; cleared and game-over states.

; start_game: from the attract screen on the press of '1'.
start_game:
        CALL new_game           ; seeded from the interrupt count at the press
        XOR A
        LD (lights),A
        CALL hide_sprites
        CALL clear_lines
        LD IX,score_texts
        CALL print_list
        LD IX,play_texts
        CALL print_list
        CALL show_score
        CALL show_lives
        ; fall through: the first level

; start_level: the level's figures and its cellar, drawn in its tile bank (bank 1 on
; even levels: stone walls); the lines round it in bank 0 once a frame has shown the
; cellar.
start_level:
        CALL load_level_figures
        CALL hide_sprites
        LD A,(level)
        AND 1
        XOR 1
        LD (TILE_BANK),A
        CALL clear_cellar
        CALL draw_walls
        CALL set_up_lanterns
        LD B,3                  ; one of the next two interrupts draws a frame
        CALL wait_ticks
        XOR A
        LD (TILE_BANK),A
        CALL show_level
        LD A,GEM_WAIT
        LD (gem_timer),A
        ; fall through: the explorer and the beetles at their starts

; restart_round: the explorer and the beetles at their starts, a full lamp of oil;
; then play.
restart_round:
        LD A,EXPLORER_START_X
        LD (explorer_x),A
        LD A,EXPLORER_START_Y
        LD (explorer_y),A
        XOR A
        LD (explorer_flip),A
        LD (gem_shown),A
        LD B,2
        CALL hide_slot
        CALL place_explorer
        CALL start_beetles
        LD A,(oil_start)
        LD (oil),A
        LD A,TICKS_A_SECOND
        LD (oil_ticks),A
        CALL show_oil
        LD A,ST_PLAY
        LD (state),A
        RET

; load_level_figures: level_figures from the row of the level table for this level
; (the last row for every level past it).
load_level_figures:
        LD A,(level)
        CP LAST_LEVEL + 1
        JR C,llf_row
        LD A,LAST_LEVEL
llf_row:
        DEC A
        ADD A,A
        ADD A,A                 ; LEVEL_FIGURES bytes a row
        LD E,A
        LD D,0
        LD HL,level_table
        ADD HL,DE
        LD DE,level_figures
        LD BC,LEVEL_FIGURES
        LDIR
        RET

; --- The play state ------------------------------------------------------------
play_tick:
        LD A,(in0_copy)
        LD C,A
        LD E,CELLAR_TOP
        CALL walk_explorer
        CALL place_explorer
        CALL ctrl_pressed
        CALL NZ,light_up
        CALL move_beetles
        CALL place_beetles
        CALL gem_tick
        CALL beetle_catches
        JR C,caught
        CALL burn_oil
        JR Z,oil_out
        LD A,(lanterns_count)
        LD B,A
        LD A,(lit)
        CP B
        RET NZ
        ; Every lantern alight: the oil left is the bonus, ten points a measure.
        LD A,(oil)
        CALL add_tens
        CALL show_score
        LD IX,all_lit_text
        CALL message
        LD A,ST_CLEAR
        LD B,CLEAR_TICKS
        JP enter_state

oil_out:
        LD IX,oil_out_text
        CALL message
caught:
        LD A,0x0F
        LD (voice_b),A
        LD A,0x01
        LD (SOUND_PITCH_B),A
        LD HL,lives
        DEC (HL)
        CALL show_lives
        LD A,ST_CAUGHT
        LD B,CAUGHT_TICKS
        JP enter_state

; light_up: Ctrl pressed: the nearest dark lantern within reach takes light.
light_up:
        CALL light_near
        RET NC
        LD A,(lights)
        INC A
        LD (lights),A
        LD A,(lit)
        LD (SOUND_PITCH_A),A
        LD A,0x0F
        LD (voice_a),A
        LD A,0x01               ; 10 points
        CALL add_tens
        JP show_score

; The explorer spins, upside down, while the beetles hold still.
caught_tick:
        LD A,(state_timer)
        AND 0x08
        RRCA
        RRCA                    ; flip bit 1 every eight ticks, and upside down
        OR FLIP_UPSIDE
        LD (explorer_flip),A
        CALL place_explorer
        LD HL,state_timer
        DEC (HL)
        RET NZ
        LD IX,blank_message
        CALL message
        LD A,(lives)
        OR A
        JP NZ,restart_round
        ; No life left: game over.
        LD IX,game_over_text
        CALL message
        LD A,ST_OVER
        LD B,OVER_TICKS
        JP enter_state


; message: the text at IX on the message row, which is cleared first.
message:
        PUSH IX
        LD A,C_BLACK
        LD (text_colour),A
        LD BC,1 * 256 + MESSAGE_SY
        LD D,26
        LD A,T_BLANK
        CALL fill_row
        POP IX
        LD A,(IX+0)
        INC A
        RET Z                   ; blank_message: the row cleared only
        JP print_at

blank_message:
        DEFB 0xFF

; --- The explorer ------------------------------------------------------------------
; walk_explorer: the arrows held in C move the explorer a pixel a tick, inside the
; cellar from y = E down.
EXPLORER_STEP   EQU 1
walk_explorer:
        LD B,EXPLORER_STEP      ; B: this tick's step
        LD D,0                  ; D: moved this tick
        LD HL,explorer_x
        BIT IN0_LEFT,C
        JR NZ,we_right
        LD A,(HL)
        SUB B
        CP CELLAR_LEFT
        JR C,we_right
        LD (HL),A
        LD A,FLIP_MIRROR_X
        LD (explorer_flip),A
        INC D
we_right:
        BIT IN0_RIGHT,C
        JR NZ,we_up
        LD A,(HL)
        ADD A,B
        CP CELLAR_RIGHT + 1
        JR NC,we_up
        LD (HL),A
        XOR A
        LD (explorer_flip),A
        INC D
we_up:
        LD HL,explorer_y
        BIT IN0_UP,C
        JR NZ,we_down
        LD A,(HL)
        SUB B
        CP E
        JR C,we_down
        LD (HL),A
        INC D
we_down:
        BIT IN0_DOWN,C
        JR NZ,we_moved
        LD A,(HL)
        ADD A,B
        CP CELLAR_BOTTOM + 1
        JR NC,we_moved
        LD (HL),A
        INC D
we_moved:
        LD A,D
        OR A
        RET Z
        LD HL,explorer_steps
        INC (HL)
        RET

; place_explorer: slot 1 from the explorer's place, facing and steps.
place_explorer:
        LD A,(explorer_steps)
        AND 0x08                ; the other frame every eight ticks walked
        LD A,S_EXPLORER << 2
        JR Z,pe_frame
        LD A,S_EXPLORER_STEP << 2
pe_frame:
        LD HL,explorer_flip
        OR (HL)
        LD C,A
        LD A,(explorer_x)
        LD D,A
        LD A,(explorer_y)
        LD E,A
        LD B,1
        LD A,C_YELLOW
        JP place_sprite

; --- The gem ---------------------------------------------------------------------
; Now and then a gem shows at a random place for a while; the explorer picks it up
; for 100 points.
gem_tick:
        LD A,(gem_shown)
        OR A
        JR NZ,gt_shown
        LD HL,gem_timer
        DEC (HL)
        RET NZ
        LD (HL),GEM_STAY
        CALL random
        AND 0x7F
        LD C,A
        CALL random
        AND 0x3F
        ADD A,C                 ; 0 to 190
        ADD A,CELLAR_LEFT
        LD (gem_x),A
        CALL random
        AND 0x7F
        LD C,A
        CALL random
        AND 0x5F
        ADD A,C                 ; 0 to 222
        ADD A,CELLAR_TOP
        LD (gem_y),A
        LD A,1
        LD (gem_shown),A
        LD B,2
        LD C,S_GEM << 2
        LD A,(gem_x)
        LD D,A
        LD A,(gem_y)
        LD E,A
        LD A,C_BLUE
        JP place_sprite
gt_shown:
        LD A,(explorer_x)
        LD HL,gem_x
        SUB (HL)
        JR NC,gt_x
        NEG
gt_x:
        CP CATCH_REACH
        JR NC,gt_wait
        LD A,(explorer_y)
        LD HL,gem_y
        SUB (HL)
        JR NC,gt_y
        NEG
gt_y:
        CP CATCH_REACH
        JR NC,gt_wait
        LD A,0x10               ; 100 points
        CALL add_tens
        CALL show_score
        LD A,0x0F
        LD (SOUND_PITCH_A),A
        LD (voice_a),A
        JR gt_gone
gt_wait:
        LD HL,gem_timer
        DEC (HL)
        RET NZ
gt_gone:
        XOR A
        LD (gem_shown),A
        LD A,GEM_WAIT
        LD (gem_timer),A
        LD B,2
        JP hide_slot

; burn_oil: a measure of oil burns every TICKS_A_SECOND ticks; Z when it is all gone.
burn_oil:
        LD HL,oil_ticks
        DEC (HL)
        JR NZ,bo_left
        LD (HL),TICKS_A_SECOND
        LD A,(oil)
        SUB 1
        DAA
        LD (oil),A
        CALL show_oil
bo_left:
        LD A,(oil)
        OR A
        RET

; --- The lines round the cellar (points: tens_points.asm) --------------------------
show_score:
        LD A,C_ORANGE
        LD (text_colour),A
        LD BC,SCORE_SX * 256 + 0
        LD HL,score
        CALL print_points
        LD BC,HIGH_SCORE_SX * 256 + 0
        LD HL,high_score
        JP print_points

show_level:
        LD A,C_ORANGE
        LD (text_colour),A
        LD A,(level)
        CALL to_bcd
        LD BC,LEVEL_SX * 256 + 1
        JP print_bcd

show_oil:
        LD A,C_ORANGE
        LD (text_colour),A
        LD A,(oil)
        LD BC,OIL_SX * 256 + 34
        JP print_bcd

; show_lives: a lit block for each life left, up to four, every other cell of row 34.
show_lives:
        LD A,C_LIT
        LD (text_colour),A
        LD A,(lives)
        LD E,A
        LD BC,LIVES_SX * 256 + 34
        LD D,MAX_LIVES_SHOWN
sl_each:
        LD A,T_BLANK
        INC E
        DEC E
        JR Z,sl_put
        DEC E
        LD A,T_BLOCK
sl_put:
        CALL put_tile
        INC B
        INC B
        DEC D
        JR NZ,sl_each
        RET
