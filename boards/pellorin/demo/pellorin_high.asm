; Flipwick's second program area: pellorin.7c at 0xF000-0xFFFF, assembled with the
; first (pellorin_demo.asm INCLUDEs it last). It holds the routines the game shares
; with the other small-cell board's game: frames and states, the top line, text, random
; numbers and scores.

        ORG HIGH_ROM
        INCLUDE "../../common/demo/game.asm"
        INCLUDE "../../common/demo/top_line.asm"
        INCLUDE "../../common/demo/text.asm"
        INCLUDE "../../common/demo/random.asm"
        INCLUDE "../../common/demo/score.asm"

        IF $ > 0xFFFF
        .ERROR The second area is larger than its 4 KB
        ENDIF
        DEFS 0x10000 - $,0xFF
