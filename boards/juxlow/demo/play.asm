; A game: from the start press through the lives to the game over.

LIVES_AT_START  EQU 3
SPARKS_TO_LEVEL EQU 10          ; sparks caught for the next level
DYING_STEPS     EQU 150         ; the burst
SAFE_STEPS      EQU 300         ; the new ship blinks and cannot be hurt
OVER_STEPS      EQU 450         ; "GAME OVER" before the title comes back
FLASH_STEPS     EQU 72          ; the lanes flash yellow at a new level

SCORE_PAIR      EQU 0           ; the score and the meter
LEVEL_PAIR      EQU 15          ; the ships left and the level
FIRST_PLAY_PAIR EQU 1
LAST_PLAY_PAIR  EQU 14
OVER_PAIR       EQU 7           ; where "GAME OVER" shows

start_game:
        LD HL,(tick_count)
        CALL seed_random
        LD HL,games_played
        INC (HL)
        CALL clear_screen
        LD HL,0
        LD (score),HL
        LD A,1
        LD (level),A
        XOR A
        LD (level_index),A
        LD (flash_timer),A
        LD A,LIVES_AT_START
        LD (lives),A
        LD A,SPARKS_TO_LEVEL
        LD (sparks_left),A
        LD C,FIRST_PLAY_PAIR
start_game_pair:
        LD A,C                  ; each lane pair starts at its own place
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,C
        LD DE,0                 ; apply_level gives the speeds
        LD B,KIND_PLAY
        CALL set_lane_moving
        INC C
        LD A,C
        CP LAST_PLAY_PAIR + 1
        JR NZ,start_game_pair
        CALL apply_level
        CALL show_lane_colours
        LD C,LEVEL_PAIR
        LD A,FIELD_SHIP
        CALL set_pair_colour
        LD HL,level_text
        LD B,VISIBLE_SLOTS - 6
        CALL print_at
        CALL show_score
        CALL show_meter
        CALL show_lives
        CALL show_level
        CALL place_ship
        LD A,MODE_PLAY
        LD (mode),A
        RET

play_tick:
        CALL scroll_play_lanes
        CALL move_ship
        CALL flash_tick
        CALL zapper_tick
        CALL sparkle_tick
        CALL catch_sparks
        LD HL,(invulnerable)
        LD A,H
        OR L
        JR Z,play_tick_hurt
        DEC HL
        LD (invulnerable),HL
        JP show_ship
play_tick_hurt:
        CALL ship_hit
        JR C,ship_lost
        CALL zapper_hits
        JP NC,show_ship
ship_lost:
        LD HL,lives
        DEC (HL)
        CALL show_lives
        LD HL,DYING_STEPS
        LD (mode_timer),HL
        LD A,MODE_DYING
        LD (mode),A
        JP show_burst

dying_tick:
        CALL scroll_play_lanes
        CALL flash_tick
        CALL zapper_tick
        CALL sparkle_tick
        CALL count_down
        JP NZ,show_burst
        LD A,(lives)
        OR A
        JR Z,game_over
        CALL place_ship
        LD HL,SAFE_STEPS
        LD (invulnerable),HL
        LD A,MODE_PLAY
        LD (mode),A
        JP show_ship

game_over:
        LD HL,(score)
        LD DE,(hi_score)
        OR A
        SBC HL,DE
        JR C,game_over_shown
        LD HL,(score)
        LD (hi_score),HL
game_over_shown:
        LD A,SHIP_SLOT
        CALL hide_sprite
        LD C,OVER_PAIR
        CALL clear_pair
        LD HL,game_over_text
        CALL print_centred
        LD B,FIELD_YELLOW
        LD A,FIELD_ORANGE
        CALL set_pair_colours
        LD HL,OVER_STEPS
        LD (mode_timer),HL
        LD A,MODE_OVER
        LD (mode),A
        RET

over_tick:
        CALL scroll_play_lanes
        CALL zapper_tick
        CALL sparkle_tick
        CALL count_down
        RET NZ
        JP attract_enter

; count_down: one step off mode_timer; Z set when it has run out.
count_down:
        LD HL,(mode_timer)
        DEC HL
        LD (mode_timer),HL
        LD A,H
        OR L
        RET

; spark_caught: points for a spark (ten times the level), its sparkle, and a level
; when enough are caught. Keeps IY.
spark_caught:
        LD A,(found_x)
        LD (sparkle_x),A
        LD A,(found_pair)
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,A
        INC A
        LD (sparkle_y),A
        LD A,SPARKLE_STEPS
        LD (sparkle_timer),A
        LD A,(level)
        LD HL,score
        ADD A,(HL)
        DAA
        LD (HL),A
        INC HL
        LD A,(HL)
        ADC A,0
        DAA
        LD (HL),A
        JR NC,spark_caught_scored
        LD A,0x99               ; the score stops at 99990
        LD (HL),A
        DEC HL
        LD (HL),A
spark_caught_scored:
        CALL show_score
        LD HL,sparks_left
        DEC (HL)
        JP NZ,show_meter
        LD (HL),SPARKS_TO_LEVEL
        LD A,(level)
        ADD A,1
        DAA
        JR NC,spark_caught_level
        LD A,0x99
spark_caught_level:
        LD (level),A
        LD A,(level_index)
        CP LEVEL_LAST
        JR NC,spark_caught_last
        INC A
        LD (level_index),A
spark_caught_last:
        CALL apply_level
        LD A,FLASH_STEPS
        LD (flash_timer),A
        CALL show_level
        JP show_meter

game_over_text:
        DEFB "GAME OVER", 0
