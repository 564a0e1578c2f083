# high links low; low links nothing, yet low/Low.h includes high/High.h.
set(TAVRO_LAYER_TARGETS low high)
set(low_SOURCES "${ROOT}/low/Low.h")
set(low_LINKS "")
set(high_SOURCES "${ROOT}/high/High.h")
set(high_LINKS "low")
