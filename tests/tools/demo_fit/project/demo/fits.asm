; Exactly the 16 KB of the Quarble board's four program ROM files.
        ORG 0x0000
        JP 0x0000
        DEFS 0x4000 - $, 0xFF
