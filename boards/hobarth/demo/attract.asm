; Glowbug's attract screen: the logo, the keys, the high score, and a strip at the
; foot where the arrows fly the glowbug and Ctrl flashes, while a spider walks to and
; fro below it. '1' starts a game.

enter_attract:
        CALL screen_off
        CALL clear_sprites
        XOR A
        CALL set_palette_bank
        CALL clear_screen
        LD BC,LOGO_X * 256 + LOGO_Y
        CALL cell_address
        LD DE,logo
        CALL draw_logo
        LD HL,attract_texts
        CALL draw_text_list
        LD BC,HIGH_SCORE_X * 256 + HIGH_SCORE_Y
        CALL cell_address
        PUSH HL
        LD HL,high_score
        CALL number_to_text
        POP HL
        CALL draw_text
        ; The glowbug's strip, and the spider's walk below it.
        LD HL,FIELD_MAX_X * 256 + FIELD_MIN_X
        LD (min_x),HL           ; min_x, then max_x
        LD HL,PRACTICE_MAX_Y * 256 + PRACTICE_MIN_Y
        LD (min_y),HL           ; min_y, then max_y
        LD HL,PRACTICE_MIN_Y * 256 + PRACTICE_START_X
        LD (glowbug_x),HL       ; x, then y
        XOR A
        LD (glowbug_facing),A
        LD (burst),A
        LD (grace),A
        LD A,1
        LD (spider_count),A
        LD IX,spiders
        LD (IX+SP_X),FIELD_MIN_X
        LD (IX+SP_Y),PATROL_Y
        LD (IX+SP_DIR),DIR_RIGHT
        LD (IX+SP_STUN),0
        LD A,ST_ATTRACT
        LD (state),A
        JP screen_on

attract_frame:
        CALL fly_glowbug
        CALL keys_pressed
        BIT IN0_CTRL,A
        JR Z,attract_no_flash
        LD A,BURST_FRAMES
        LD (burst),A
attract_no_flash:
        CALL patrol_spider
        CALL place_sprites
        CALL count_down_burst
        CALL start_pressed
        RET Z
        JP start_game

; The attract screen's spider walks along its row from hedge to hedge.
patrol_spider:
        LD IX,spiders
        INC (IX+SP_ANIM)
        LD A,(IX+SP_ANIM)
        AND 1
        RET NZ                  ; a step every second frame
        LD A,(IX+SP_X)
        LD B,(IX+SP_DIR)
        DEC B                   ; DIR_LEFT
        JR Z,patrol_left
        INC A
        CP FIELD_MAX_X
        JR C,patrol_moved
        LD (IX+SP_DIR),DIR_LEFT
        JR patrol_moved
patrol_left:
        DEC A
        CP FIELD_MIN_X + 1
        JR NC,patrol_moved
        LD (IX+SP_DIR),DIR_RIGHT
patrol_moved:
        LD (IX+SP_X),A
        RET
