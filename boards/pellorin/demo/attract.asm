; Flipwick's attract screen: the logo, the keys, the high score, and a little hall at
; the foot where the arrows walk the wick and Ctrl flips it, while a gloom rolls along
; its ceiling. '1' starts a game.

enter_attract:
        CALL screen_off
        CALL clear_sprites
        XOR A
        CALL set_banks
        CALL clear_screen
        LD BC,0 * 256 + LOGO_Y
        CALL cell_address
        LD DE,logo
        CALL draw_logo
        LD A,T_TEXT
        LD (text_base),A
        LD HL,attract_texts
        CALL draw_text_list
        LD C,ATTRACT_HIGH_Y
        CALL draw_high_score
        LD C,PRACTICE_CEILING_ROW
        CALL draw_stone_row
        LD C,PRACTICE_FLOOR_ROW
        CALL draw_stone_row
        LD HL,PRACTICE_CEILING_Y * 256 + PRACTICE_FLOOR_Y
        LD (floor_y),HL         ; floor_y, then ceiling_y
        LD IX,wick
        LD B,START_X
        XOR A                   ; on the floor
        CALL stand_figure
        XOR A
        LD (wick_facing),A
        LD (grace),A
        LD (drop_chance),A
        LD (gloom_fraction),A
        INC A
        LD (gloom_count),A
        LD (gloom_speed),A
        LD IX,glooms
        LD B,HALL_MIN_X
        LD A,1                  ; on the ceiling
        CALL stand_figure
        LD (IX+FG_DIR),0
        LD A,ST_ATTRACT
        LD (state),A
        JP screen_on

attract_frame:
        CALL walk_wick
        CALL move_glooms
        CALL place_sprites
        CALL keys_pressed
        BIT IN0_ONE,A
        RET Z
        JP start_game
