; Texts and start values. Tile codes of letters, digits and punctuation are their
; ASCII codes.

title_text:
        DEFB "ZOOP QUARBLE", 0
game_vector_text:
        DEFB "V2", 0

; X, Y, colour, text: the fixed parts of the screen.
label_table:
        DEFB 8, 0, C_WHITE, "ZOOP QUARBLE", 0
        DEFB 1, 1, C_WHITE, "SCORE", 0
        DEFB 11, 1, C_ORANGE, "0", 0
        DEFB 14, 1, C_WHITE, "ROUND", 0
        DEFB 25, 1, C_WHITE, "V1", 0
        DEFB 10, 17, C_WHITE, "PRESS 1", 0
        DEFB 1, 34, C_WHITE, "IN0", 0
        DEFB 14, 34, C_WHITE, "IN1", 0
        DEFB 1, 35, C_WHITE, "DSW", 0
        DEFB 14, 35, C_WHITE, "FRAME", 0
        DEFB 0xFF

; Sprite slots 0 to 7: attribute and colour, then horizontal and vertical.
sprite_start_table:
        DEFB 0, C_BLACK                         ; slot 0, never shown
        DEFB S_PLAYER * 4, C_YELLOW             ; slot 1, the player
        DEFB S_CHASER * 4, C_RED                ; slot 2
        DEFB S_CHASER * 4, C_PINK               ; slot 3
        DEFB S_FRUIT * 4, C_GREEN               ; slot 4
        DEFB S_STAR * 4, C_CYAN                 ; slot 5
        DEFB S_WALKER * 4, C_YELLOW             ; slot 6
        DEFB 0, C_BLACK                         ; slot 7, never shown
        DEFB 0, 0                               ; slot 0
        DEFB 0, 0                               ; slot 1, set by place_player
        DEFB 190, 220                           ; slot 2
        DEFB 60, 100                            ; slot 3
        DEFB 124, 150                           ; slot 4
        DEFB 0, 120                             ; slot 5
        DEFB 30, 40                             ; slot 6
        DEFB 0, 0                               ; slot 7
