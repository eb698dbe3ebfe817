/*
 * Tests define_contrato, which sets a player's contract end to a base date plus weeks times seven
 * days and clears the contract notice. It takes either a player and a date, or a player index in
 * the world, using the calendar date of the current day.
 */
#include "world/contrato.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

TEST(DefineContrato, SemanasAPartirDaDataAtual) {
    jogador_ j{};
    j.aviso_contrato = 2;
    define_contrato(j, 42000.0, 10);
    // 10 weeks from 42000 gives 42000 + 70; zero weeks leaves the base date.
    EXPECT_DOUBLE_EQ(j.contrato_ate, 42070.0);
    EXPECT_EQ(j.aviso_contrato, 0);
    define_contrato(j, 42000.0, 0);
    EXPECT_DOUBLE_EQ(j.contrato_ate, 42000.0);
}

TEST(DefineContrato, DataDoDiaAtualDoCalendario) {
    Mundo m;
    m.jogadores.resize(2);
    m.calendario.dias[40].data = 42000.0;
    m.estado.dia_atual = 40;
    m.jogadores[1].aviso_contrato = 1;
    define_contrato(m, 1, 39);
    EXPECT_DOUBLE_EQ(m.jogadores[1].contrato_ate, 42000.0 + 7 * 39);
    EXPECT_EQ(m.jogadores[1].aviso_contrato, 0);

    // An index outside the array changes nothing.
    define_contrato(m, 2, 1);
    define_contrato(m, -1, 1);
    EXPECT_DOUBLE_EQ(m.jogadores[0].contrato_ate, 0.0);
    EXPECT_DOUBLE_EQ(m.jogadores[1].contrato_ate, 42000.0 + 7 * 39);
}

} // namespace
