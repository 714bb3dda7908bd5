; Flipwick's start: pellorin.3f and pellorin.3j, loaded at 0x6000-0x7FFF, assembled
; with the program (pellorin_demo.asm INCLUDEs it). Work RAM (the variables, every
; sprite slot empty) starts at zero and video RAM blank; the program draws its
; screens itself.

        ORG WORK_RAM
        DEFS VIDEO_RAM - WORK_RAM,0x00

        IF $ != VIDEO_RAM
        .ERROR Video RAM must follow
        ENDIF
        DEFS VIDEO_CELLS,T_BLANK
        DEFS 0x8000 - $,0x00            ; the latch area's plain memory
