#pragma once
// The saved records of the transfer market: every move of a player between clubs, and every loan.
#include <cstdint>

#include "world/layout.h"

#pragma pack(push, 1)
// One move, appended in order; the transfer history screens read them.
struct transferencia_ {
    std::int32_t jogador = 0;
    std::int32_t reservado_4 = 0;
    double data = 0;
    std::int32_t de = -1;   // the club the player left
    std::int32_t para = -1; // the club he joined
    std::int32_t preco = 0; // whole units; 0 for a loan
    std::int32_t reservado_28 = 0;
};

// One loan ever made; it is active until its player returns or is bought (player -1 from then on).
struct emprestimo_ {
    std::int32_t jogador = -1;
    std::int32_t dono = -1; // the club that lends him
    double fim = 0;         // the day the loan ends
    std::uint8_t reservado_16[8] = {};
};
#pragma pack(pop)

QV_REGISTRO(transferencia_, 32);
QV_CAMPO_EM(transferencia_, jogador, 0);
QV_CAMPO_EM(transferencia_, data, 8);
QV_CAMPO_EM(transferencia_, de, 16);
QV_CAMPO_EM(transferencia_, para, 20);
QV_CAMPO_EM(transferencia_, preco, 24);

QV_REGISTRO(emprestimo_, 24);
QV_CAMPO_EM(emprestimo_, jogador, 0);
QV_CAMPO_EM(emprestimo_, dono, 4);
QV_CAMPO_EM(emprestimo_, fim, 8);
