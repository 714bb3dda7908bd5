; A Quarble program one instruction longer than its four ROM files.
        ORG 0x0000
        DEFS 0x4000, 0x00
        RET
