; The cellar's lanterns: the level's layout from ic105, each lantern 2 x 2 cells (its
; glass over its stand), alight or dark by the colour of its glass.

; set_up_lanterns: the lanterns of the level's cellar, all dark, drawn.
set_up_lanterns:
        LD A,(layout_number)
        ADD A,A
        LD E,A
        LD D,0
        LD HL,cellars
        ADD HL,DE
        LD E,(HL)
        INC HL
        LD D,(HL)
        EX DE,HL                ; HL: the layout
        LD IX,lanterns
        LD B,0                  ; lanterns
sl_next:
        LD A,(HL)
        CP 0xFF
        JR Z,sl_done
        LD (IX+LANTERN_SX),A
        INC HL
        LD A,(HL)
        LD (IX+LANTERN_SY),A
        INC HL
        LD (IX+LANTERN_LIT),0
        PUSH HL
        PUSH BC
        CALL draw_lantern
        POP BC
        POP HL
        LD DE,LANTERN_SIZE
        ADD IX,DE
        INC B
        JR sl_next
sl_done:
        LD A,B
        LD (lanterns_count),A
        XOR A
        LD (lit),A
        RET

; draw_lantern: the lantern at IX, its glass in the colour of its state, its stand.
draw_lantern:
        LD B,(IX+LANTERN_SX)
        LD C,(IX+LANTERN_SY)
        LD A,C_STAND
        LD (text_colour),A
        INC C
        LD A,T_STAND_L
        CALL put_tile
        INC B
        LD A,T_STAND_R
        CALL put_tile
        DEC B
        DEC C
; draw_glass: the glass of the lantern at IX, from (B, C), alight or dark.
draw_glass:
        LD A,C_UNLIT
        BIT 0,(IX+LANTERN_LIT)
        JR Z,dg_colour
        LD A,C_LIT
dg_colour:
        LD (text_colour),A
        LD A,T_GLASS_L
        CALL put_tile
        INC B
        LD A,T_GLASS_R
        CALL put_tile
        DEC B
        RET

; lantern_at: IX = lantern A (0 up). Uses DE.
lantern_at:
        LD IX,lanterns
        LD DE,LANTERN_SIZE
        OR A
la_step:
        RET Z
        ADD IX,DE
        DEC A
        JR la_step

; set_lantern: the lantern at IX alight (A = 1) or dark (A = 0), drawn, and lit
; counted.
set_lantern:
        CP (IX+LANTERN_LIT)
        RET Z
        LD (IX+LANTERN_LIT),A
        LD HL,lit
        OR A
        JR Z,st_dark
        INC (HL)
        JR st_draw
st_dark:
        DEC (HL)
st_draw:
        LD B,(IX+LANTERN_SX)
        LD C,(IX+LANTERN_SY)
        JR draw_glass

; light_near: Ctrl lights the first dark lantern within LIGHT_REACH of the explorer
; in x and in y; carry if it did.
light_near:
        LD IX,lanterns
        LD A,(lanterns_count)
        LD B,A
ln_next:
        BIT 0,(IX+LANTERN_LIT)
        JR NZ,ln_skip
        LD A,(IX+LANTERN_SX)    ; the lantern as a sprite would stand on it: 8 sx, 8 sy
        ADD A,A
        ADD A,A
        ADD A,A
        LD HL,explorer_x
        SUB (HL)
        JR NC,ln_x
        NEG
ln_x:
        CP LIGHT_REACH + 1
        JR NC,ln_skip
        LD A,(IX+LANTERN_SY)
        ADD A,A
        ADD A,A
        ADD A,A
        LD HL,explorer_y
        SUB (HL)
        JR NC,ln_y
        NEG
ln_y:
        CP LIGHT_REACH + 1
        JR NC,ln_skip
        LD A,1
        CALL set_lantern
        SCF
        RET
ln_skip:
        LD DE,LANTERN_SIZE
        ADD IX,DE
        DJNZ ln_next
        OR A
        RET

; pick_lit: A = a lantern alight, picked at random, or TARGET_EXPLORER if none is.
pick_lit:
        LD A,(lit)
        OR A
        LD A,TARGET_EXPLORER
        RET Z
        CALL random
        LD C,A
        LD A,(lanterns_count)
        LD B,A
        LD A,C
pl_mod:                         ; A = the random byte mod the count
        CP B
        JR C,pl_scan
        SUB B
        JR pl_mod
pl_scan:                        ; the first lantern alight from there on, round
        LD C,A
        PUSH BC
        CALL lantern_at
        POP BC
        BIT 0,(IX+LANTERN_LIT)
        LD A,C
        RET NZ
        INC A
        CP B
        JR C,pl_scan
        XOR A
        JR pl_scan
