; The whole screen: made empty, and its sprites.

; clear_screen: every tile empty, every lane pair still at 0 in white, every sprite off.
clear_screen:
        LD HL,TILE_RAM
        LD DE,TILE_RAM + 1
        LD BC,32 * 32 - 1
        LD (HL),OBJ_BLANK
        LDIR
        LD C,LANE_PAIRS - 1
clear_screen_pair:
        XOR A
        CALL set_lane
        LD A,FIELD_WHITE
        CALL set_pair_colour
        DEC C
        JP P,clear_screen_pair
        LD HL,SPRITE_REGS
        LD B,32
clear_screen_sprite:
        LD (HL),0
        INC HL
        DJNZ clear_screen_sprite
        XOR A
        LD (sparkle_timer),A
        LD HL,zappers
        LD B,ZAPPERS * ZAPPER_SIZE
clear_screen_zapper:
        LD (HL),A
        INC HL
        DJNZ clear_screen_zapper
        RET

; put_sprite: sprite slot A shows object B (with TURNED) in colour field C at the
; quarter-pixel position D, E; E = 0 turns the slot off.
; The eight slots lie within one page.
put_sprite:
        ADD A,A
        ADD A,A
        ADD A,SPRITE_REGS MOD 256
        LD L,A
        LD H,SPRITE_REGS / 256
        LD A,D
        RLCA
        RLCA
        RLCA
        RLCA
        LD (HL),A               ; P0: x, nibbles exchanged
        INC L
        LD (HL),B               ; P1
        INC L
        LD (HL),C               ; P2
        INC L
        LD (HL),E               ; P3: y
        RET

; hide_sprite: sprite slot A off.
hide_sprite:
        LD E,0
        JR put_sprite

; sparkle_tick: the sparkle of a caught spark (sprite slot 5) shows for a few steps.
sparkle_tick:
        LD A,(sparkle_timer)
        OR A
        LD E,0
        JR Z,sparkle_show
        DEC A
        LD (sparkle_timer),A
        JR Z,sparkle_show
        LD A,(sparkle_y)
        LD E,A
sparkle_show:
        LD A,(sparkle_x)
        LD D,A
        LD B,OBJ_SPARKLE
        LD C,FIELD_YELLOW
        LD A,SPARKLE_SLOT
        JR put_sprite

SHIP_SLOT       EQU 0
ZAPPER_SLOT     EQU 1           ; to ZAPPER_SLOT + ZAPPERS - 1
SPARKLE_SLOT    EQU 5
SPARKLE_STEPS   EQU 27
