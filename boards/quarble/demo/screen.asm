; Screen routines. Cells are addressed by screen column X (0 left .. 27 right) and
; row Y (0 top .. 35 bottom). Video RAM holds them in three bands:
;   rows 2-33, the playfield: offset = 32 * (29 - X) + (Y - 2)
;   rows 0-1, the top:        offset = 32 * (30 + Y) + (29 - X)
;   rows 34-35, the bottom:   offset = 32 * (Y - 34) + (29 - X)

; cell_address: B = X, C = Y -> HL = tile RAM address of the cell. Uses A, DE.
cell_address:
        LD A,C
        CP 2
        JR C,ca_top
        CP 34
        JR NC,ca_bottom
        SUB 2
        LD E,A                  ; column in RAM: Y - 2
        LD A,29
        SUB B                   ; row in RAM: 29 - X
        JR ca_combine
ca_top:
        ADD A,30
        JR ca_edge
ca_bottom:
        SUB 34
ca_edge:
        LD D,A                  ; row in RAM
        LD A,29
        SUB B
        LD E,A                  ; column in RAM: 29 - X
        LD A,D
ca_combine:                     ; A = row, E = column
        LD L,A
        LD H,0
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        LD D,HIGH TILE_RAM
        ADD HL,DE
        RET

; put_tile: A = tile code at (B, C) in the colour at text_colour. Keeps A and BC;
; uses DE, HL.
put_tile:
        PUSH AF
        CALL cell_address
        POP AF
        LD (HL),A
        SET 2,H                 ; the same cell in colour RAM
        PUSH AF
        LD A,(text_colour)
        LD (HL),A
        POP AF
        RET

; print: the zero-terminated text at IX from (B, C) rightward. Letters, digits and
; punctuation use their ASCII codes as tile codes. Leaves B after the text and IX on
; its zero.
print:
        LD A,(IX+0)
        OR A
        RET Z
        CALL put_tile
        INC IX
        INC B
        JR print

; print_at: the text at IX with its place in front, X, Y, colour, then the letters
; and a zero. Leaves IX after the zero.
print_at:
        LD B,(IX+0)
        LD C,(IX+1)
        LD A,(IX+2)
        LD (text_colour),A
        INC IX
        INC IX
        INC IX
        CALL print
        INC IX
        RET

; print_list: print_at for each text of the list at IX, up to a 0xFF.
print_list:
        LD A,(IX+0)
        INC A
        RET Z
        CALL print_at
        JR print_list

; print_bcd: A as two decimal digits at (B, C); B moves on by two.
print_bcd:
        PUSH AF
        RRCA
        RRCA
        RRCA
        RRCA
        CALL print_digit
        POP AF
print_digit:
        AND 0x0F
        ADD A,T_DIGIT_0
        CALL put_tile
        INC B
        RET

; print_points: the three BCD bytes at HL (tens of points, low byte first, at most
; 99999) as six digits at (B, C), the last one the points' own 0.
print_points:
        LD E,(HL)
        INC HL
        LD D,(HL)
        INC HL
        LD A,(HL)
        PUSH DE                 ; drawing a cell takes DE and HL
        CALL print_digit        ; the highest byte's low digit
        POP DE
        PUSH DE
        LD A,D
        CALL print_bcd
        POP DE
        LD A,E
        CALL print_bcd
        LD A,T_DIGIT_0
        CALL put_tile
        INC B
        RET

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
