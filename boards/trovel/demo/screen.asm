; The Trovel screen's own routines: the cellar, its walls and the sprite registers.
; Cells and text are in ../../common/demo/portrait_text.asm.

; clear_cellar: blank and black inside the walls, columns 1 to 26 of rows 3 to 32.
clear_cellar:
        LD A,C_BLACK
        LD (text_colour),A
        LD C,3
cc_row:
        LD B,1
        LD D,26
        LD A,T_BLANK
        CALL fill_row
        INC C
        LD A,C
        CP 33
        JR NZ,cc_row
        RET

; draw_walls: the bricks round the cellar, drawn afresh in the tile bank of the
; moment: each cell is written blank first, so that even a brick already there is
; listed and drawn again.
draw_walls:
        LD BC,0x0002            ; rows 2 and 33, columns 0 to 27
dw_across:
        CALL wall_cell
        LD C,33
        CALL wall_cell
        LD C,2
        INC B
        LD A,B
        CP SCREEN_COLUMNS
        JR NZ,dw_across
        LD BC,0x0003            ; columns 0 and 27, rows 3 to 32
dw_down:
        CALL wall_cell
        LD B,SCREEN_COLUMNS - 1
        CALL wall_cell
        LD B,0
        INC C
        LD A,C
        CP 33
        JR NZ,dw_down
        RET
wall_cell:
        LD A,C_BLACK
        LD (text_colour),A
        LD A,T_BLANK
        CALL put_tile
        LD A,C_WALL
        LD (text_colour),A
        LD A,T_BRICK
        JP put_tile

; hide_sprites: every slot past the right edge.
hide_sprites:
        LD HL,SPRITE_POS
        LD B,8
hs_next:
        LD (HL),SPRITE_HIDDEN
        INC HL
        INC HL
        DJNZ hs_next
        RET

; place_sprite: slot B at arcade (D = x, E = y) with attribute C and colour A. Uses
; HL; keeps BC and DE.
place_sprite:
        PUSH AF
        LD A,B
        ADD A,A
        LD L,A
        LD H,0
        PUSH HL
        PUSH DE
        LD DE,SPRITE_POS
        ADD HL,DE
        LD A,SPRITE_LEFT
        POP DE
        SUB D
        LD (HL),A
        INC HL
        LD A,SPRITE_TOP - 256   ; 272 - y fits a byte for every y from 17 up
        SUB E
        LD (HL),A
        POP HL
        PUSH DE
        LD DE,SPRITE_ATTR
        ADD HL,DE
        POP DE
        LD (HL),C
        INC HL
        POP AF
        LD (HL),A
        RET

; hide_slot: slot B past the right edge. Uses A, HL.
hide_slot:
        LD A,B
        ADD A,A
        ADD A,LOW SPRITE_POS
        LD L,A
        LD H,HIGH SPRITE_POS
        LD (HL),SPRITE_HIDDEN
        RET
