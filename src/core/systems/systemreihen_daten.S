/* The row tables of the built-in systems (data/systemreihen.bin, written by tools/systemgen),
   compiled into the core as read-only data. The file layout is read by systemreihen.cpp. */
    .section .rodata
    .balign 16
    .globl remis_systemreihen_daten
remis_systemreihen_daten:
    .incbin REMIS_SYSTEMREIHEN_BIN
    .globl remis_systemreihen_ende
remis_systemreihen_ende:
    .byte 0
#if defined(__linux__) && defined(__ELF__)
    .section .note.GNU-stack,"",%progbits
#endif
