; Zoop Pellorin demo data: pellorin.7m to pellorin.7u, loaded at 0x8000-0xDFFF and
; assembled with the program (pellorin_demo.asm INCLUDEs it). The program reads the walker's starting place here. 0x8100 and 0x8101 are the input
; latch bytes, which the board sets to their released values after loading.

        ORG DATA_WALKER
        DEFB 128, 128           ; x (from the right) and y: the middle of the field
        DEFS 0xE000 - $,0x00
