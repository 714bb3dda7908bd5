; The Quarble screen's own routines: clearing it, the fence round the playfield and
; the sprite registers. Cells and text are in ../../common/demo/portrait_text.asm.

; clear_screen: every tile blank, every colour black.
clear_screen:
        LD HL,TILE_RAM
        LD DE,TILE_RAM + 1
        LD BC,0x03FF
        LD (HL),T_BLANK
        LDIR
        LD HL,COLOUR_RAM
        LD DE,COLOUR_RAM + 1
        LD BC,0x03FF
        LD (HL),C_BLACK
        LDIR
        RET

; clear_row: row C blank from column 1 to 26, inside the fence.
clear_row:
        LD B,1
cr_next:
        LD A,T_BLANK
        CALL put_tile
        INC B
        LD A,B
        CP 27
        JR NZ,cr_next
        RET

; draw_fence: the fence round the playfield, rows 2 and 33, columns 0 and 27.
draw_fence:
        LD A,C_FENCE
        LD (text_colour),A
        LD B,1
df_across:
        LD C,2
        LD A,T_FENCE_H
        CALL put_tile
        LD C,33
        LD A,T_FENCE_H
        CALL put_tile
        INC B
        LD A,B
        CP 27
        JR NZ,df_across
        LD C,3
df_down:
        LD B,0
        LD A,T_FENCE_V
        CALL put_tile
        LD B,27
        LD A,T_FENCE_V
        CALL put_tile
        INC C
        LD A,C
        CP 33
        JR NZ,df_down
        LD BC,0x0002
        LD A,T_CORNER_TL
        CALL put_tile
        LD BC,0x1B02
        LD A,T_CORNER_TR
        CALL put_tile
        LD BC,0x0021
        LD A,T_CORNER_BL
        CALL put_tile
        LD BC,0x1B21
        LD A,T_CORNER_BR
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

; place_sprite: slot B at arcade (D = x, E = y) with attribute C and colour A, for
; slots 3 to 6. Uses HL.
place_sprite:
        PUSH AF
        LD A,SPRITE_LEFT
place_in_slot:
        SUB D
        LD H,HIGH SPRITE_POS
        PUSH AF
        LD A,B
        ADD A,A
        ADD A,LOW SPRITE_POS
        LD L,A
        POP AF
        LD (HL),A
        INC L
        LD A,LOW SPRITE_TOP     ; 272 - y fits a byte for every y from 17 up
        SUB E
        LD (HL),A
        LD A,B
        ADD A,A
        ADD A,LOW SPRITE_ATTR
        LD L,A
        LD H,HIGH SPRITE_ATTR
        LD (HL),C
        INC L
        POP AF
        LD (HL),A
        RET

; place_sprite_12: the same for slots 1 and 2, which the board puts one arcade pixel
; further left.
place_sprite_12:
        PUSH AF
        LD A,SPRITE_LEFT_12
        JR place_in_slot

; hide_slot: slot B past the right edge. Uses A, HL.
hide_slot:
        LD A,B
        ADD A,A
        ADD A,LOW SPRITE_POS
        LD L,A
        LD H,HIGH SPRITE_POS
        LD (HL),SPRITE_HIDDEN
        RET
