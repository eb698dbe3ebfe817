#pragma once
// A friendly booked by a human coach (`amistoso_`, saved with the game). The booking also appends a
// fixture of kind 0 that the match day plays; the booking keeps who asked for it and whether it is done.
#include <cstdint>

#include "world/layout.h"

#pragma pack(push, 1)
struct amistoso_ {
    std::int32_t mandante = -1;  // home club; -1 after a cancellation
    std::int32_t visitante = -1; // away club; -1 after a cancellation
    std::uint8_t feito = 0;      // played (set when the match day sets it up) or cancelled
    std::uint8_t zero[7] = {};
    double data = 0; // the date of one of the calendar's friendly days
};
#pragma pack(pop)

QV_REGISTRO(amistoso_, 24);
QV_CAMPO_EM(amistoso_, mandante, 0);
QV_CAMPO_EM(amistoso_, visitante, 4);
QV_CAMPO_EM(amistoso_, feito, 8);
QV_CAMPO_EM(amistoso_, zero, 9);
QV_CAMPO_EM(amistoso_, data, 16);
