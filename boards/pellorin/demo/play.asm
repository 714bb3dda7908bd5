; Flipwick's play: a game, its levels, the lamps the wick lights, being snuffed, a
; level's end and the game's.

; '1' on the attract screen: the frame count seeds the random numbers.
start_game:
        CALL new_game
        ; fall through

; A new hall for the level: its numbers from the level table, stone or brick by the
; tile bank, its lamps, the figures at their starts.
enter_level:
        CALL screen_off
        CALL clear_sprites
        LD A,(level)
        CP LEVELS_IN_TABLE + 1
        JR C,level_in_table
        LD A,LEVELS_IN_TABLE
level_in_table:
        DEC A
        LD E,A
        ADD A,A
        ADD A,A
        ADD A,E                 ; x 5
        LD E,A
        LD D,0
        LD HL,level_table
        ADD HL,DE
        LD A,(HL)
        LD (gloom_count),A
        INC HL
        LD A,(HL)
        LD (gloom_speed),A
        INC HL
        LD A,(HL)
        LD (gloom_fraction),A
        INC HL
        LD A,(HL)
        LD (drop_chance),A
        INC HL
        LD A,(HL)
        PUSH AF                 ; lamps on each side
        ADD A,A
        LD (lamps_left),A
        LD A,(level)
        DEC A
        AND 1
        CALL set_banks
        CALL clear_screen
        CALL draw_hall
        CALL draw_hud
        POP AF
        CALL hang_lamps
        LD HL,CEILING_Y * 256 + FLOOR_Y
        LD (floor_y),HL         ; floor_y, then ceiling_y
        CALL reset_places
        LD A,ST_PLAY
        LD (state),A
        JP screen_on

; The wick in the middle of the floor, blinking for a while; the glooms at their starts.
reset_places:
        LD IX,wick
        LD B,START_X
        XOR A
        CALL stand_figure
        LD (wick_facing),A
        LD A,GRACE_FRAMES
        LD (grace),A
        LD IX,glooms
        LD HL,gloom_starts
        LD A,MAX_GLOOMS
reset_gloom:
        PUSH AF
        LD B,(HL)
        INC HL
        LD A,(HL)
        INC HL
        CALL stand_figure
        LD A,(HL)
        INC HL
        LD (IX+FG_DIR),A
        LD DE,FIGURE_BYTES
        ADD IX,DE
        POP AF
        DEC A
        JR NZ,reset_gloom
        RET

play_frame:
        CALL walk_wick
        CALL light_lamps
        CALL move_glooms
        CALL check_snuffed
        CALL place_sprites
        LD HL,grace
        LD A,(HL)
        OR A
        RET Z
        DEC (HL)
        RET

; The dark lamps under the middle of the wick (its middle two pixels lie in one or two
; cells across) light up, while it stands on their side.
light_lamps:
        LD IX,wick
        LD A,(IX+FG_FALL)
        OR A
        RET NZ
        LD C,FLOOR_GLASS_ROW
        LD A,(IX+FG_SIDE)
        OR A
        JR Z,lamps_row
        LD C,CEILING_GLASS_ROW
lamps_row:
        LD A,(IX+FG_X)
        SRL A                   ; window x
        INC A
        LD B,A
        SRL B                   ; the first cell: (x + 1) / 2
        INC A
        SRL A
        SUB B
        LD D,A                  ; 1 when the middle spans a second cell
        CALL cell_address
        CALL light_lamp_at
        LD A,D
        OR A
        RET Z
        DEC HL                  ; the cell to the right
        ; fall through

; HL -> a cell: a dark lamp there lights, for 10 points; the last of the level ends it.
; Keeps DE and HL.
light_lamp_at:
        LD A,(HL)
        CP T_GLASS_DARK
        RET NZ
        LD (HL),T_GLASS_LIT
        PUSH HL
        PUSH DE
        LD BC,0x0010
        CALL add_score
        LD HL,lamps_left
        DEC (HL)
        JR NZ,lamp_scored
        LD BC,0x0100            ; the level's bonus
        CALL add_score
        CALL end_level
lamp_scored:
        CALL draw_score
        POP DE
        POP HL
        RET

end_level:
        LD BC,ST_CLEARED * 256 + CLEARED_FRAMES
        CALL enter_state
        LD DE,cleared_text
        JP draw_banner

; A gloom touching the wick snuffs it, unless it blinks.
check_snuffed:
        LD A,(state)
        CP ST_PLAY
        RET NZ                  ; the level has just ended
        LD A,(grace)
        OR A
        RET NZ
        LD IX,wick
        LD IY,glooms
        LD A,(gloom_count)
        OR A
        RET Z
        LD B,A
snuffed_by:
        CALL touching
        JR NZ,snuffed
        LD DE,FIGURE_BYTES
        ADD IY,DE
        DJNZ snuffed_by
        RET
snuffed:
        LD BC,ST_SNUFFED * 256 + SNUFFED_FRAMES
        CALL enter_state
        RET

; Snuffed: the wick smokes a while, then a life is gone.
snuffed_frame:
        CALL place_sprites
        CALL count_down
        RET NZ
        CALL lose_life
        JR Z,enter_over
        CALL reset_places
        LD A,ST_PLAY
        LD (state),A
        RET

; Every lamp lit: a pause, then the next level.
cleared_frame:
        LD IX,wick
        CALL fall               ; a flip under way ends
        CALL place_sprites
        CALL count_down
        RET NZ
        CALL next_level
        JP enter_level

enter_over:
        CALL keep_high_score
        CALL clear_sprites
        LD DE,game_over_text
        CALL draw_banner
        LD C,HIGH_SCORE_Y
        CALL draw_high_score
        LD BC,ST_OVER * 256 + OVER_FRAMES
        CALL enter_state
        RET

over_frame:
        CALL count_down
        RET NZ
        JP enter_attract
