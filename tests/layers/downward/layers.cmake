# high links low and includes it: allowed.
set(TAVRO_LAYER_TARGETS low high)
set(low_SOURCES "${ROOT}/low/Low.h")
set(low_LINKS "")
set(high_SOURCES "${ROOT}/high/High.h")
set(high_LINKS "low")
