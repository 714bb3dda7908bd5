; Zoop Pellorin demo program, second area: pellorin.7c at 0xF000-0xFFFF, assembled
; with the first (pellorin_demo.asm INCLUDEs it last). The main program calls
; show_status here once a step.

        ORG HIGH_ROM
; The lamps of Ctrl and '1' and the digits of the tile and palette banks. The board
; marks a cell dirty only when its byte changes, so writing them every step costs nothing.
show_status:
        LD A,(IN0)
        LD B,A
        LD A,T_LAMP_DARK
        BIT IN0_CTRL,B
        JR Z,status_ctrl
        LD A,T_LAMP_LIT
status_ctrl:
        LD (CTRL_LAMP),A
        LD A,T_LAMP_DARK
        BIT IN0_ONE,B
        JR Z,status_one
        LD A,T_LAMP_LIT
status_one:
        LD (ONE_LAMP),A
        LD A,(tile_bank)
        ADD A,T_DIGIT_0
        LD (TILE_DIGIT),A
        LD A,(palette_bank)
        ADD A,T_DIGIT_0
        LD (PALETTE_DIGIT),A
        RET

        IF $ > 0xFFFF
        .ERROR The second area is larger than its 4 KB
        ENDIF
        DEFS 0x10000 - $,0xFF
