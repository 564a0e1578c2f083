/* The program's bundled files (sounds, pictures, translations) in pages of their own,
   ahead of its other read-only data. Start-up reads little of them: kept apart, the
   pages it does not read are not mapped along with the constants it reads. */
SECTIONS
{
  .rodata.bundled : ALIGN(0x10000)
  {
    *qrc_tavro_sounds.cpp.o(.rodata .rodata.*)
    *qrc_tavro_images.cpp.o(.rodata .rodata.*)
    *qrc_tavro_i18n.cpp.o(.rodata .rodata.*)
    . = ALIGN(0x10000);
  }
}
INSERT BEFORE .rodata;
