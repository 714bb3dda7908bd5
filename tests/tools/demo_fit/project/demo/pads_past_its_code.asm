; A Quarble program whose code has passed the end it pads to: a negative DEFS count.
        ORG 0x0000
        DEFS 0x4002, 0xC9
        DEFS 0x4000 - $, 0xFF
