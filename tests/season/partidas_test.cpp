/*
 * Checks that nova_partida fills a match record and that the two lookups return the first matching
 * index or -1.
 */
#include "season/partidas.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Partidas, NovaPartidaZeraOQueNaoFoiDado) {
    std::vector<partida_> ps;
    // Arguments go home, away, auxiliary, turn, competition, type, round; the result is the new
    // record's index.
    EXPECT_EQ(nova_partida(ps, 3, 7, -1, 2, 0, 1, 5), 0u);
    const partida_& p = ps[0];
    EXPECT_EQ(p.mandante, 3);
    EXPECT_EQ(p.visitante, 7);
    EXPECT_EQ(p.auxiliar, -1);
    EXPECT_EQ(p.turno, 2);
    EXPECT_EQ(p.competicao, 0);
    EXPECT_EQ(p.tipo, 1);
    EXPECT_EQ(p.rodada, 5);
    EXPECT_EQ(p.gols_mandante + p.gols_visitante + p.penaltis_mandante + p.penaltis_visitante, 0);
    EXPECT_EQ(p.jogada, 0);
    EXPECT_EQ(p.data, 0.0);
    EXPECT_EQ(p.renda + p.publico + p.reservado2, 0);
    const uint8_t zeros[4] = {};
    EXPECT_EQ(std::memcmp(p.reservado1, zeros, 4), 0);
    EXPECT_EQ(std::memcmp(p.preenchimento, zeros, 3), 0);
}

TEST(Partidas, BuscasDevolvemAPrimeiraOuMenosUm) {
    std::vector<partida_> ps;
    nova_partida(ps, 1, 2, -1, 1, 0, 1, 1);
    acrescenta_partida(ps, -1, -1, 31, 1, 0, 2, 2, 43000.0);
    acrescenta_partida(ps, 5, 1, -1, 1, 0, 1, 2, 43000.0);
    acrescenta_partida(ps, 1, 9, -1, -1, -1, 0, 0, 43000.0);
    EXPECT_EQ(ps[1].data, 43000.0);

    // busca_partida matches competition, type and round: index 2 is the only type-1 round-2 match
    // of competition 0.
    EXPECT_EQ(busca_partida(ps, 0, 1, 1), 0);
    EXPECT_EQ(busca_partida(ps, 0, 1, 2), 2);
    EXPECT_EQ(busca_partida(ps, 0, 2, 2), 1);
    EXPECT_EQ(busca_partida(ps, 1, 1, 1), -1);

    // Club 1 is also at home in match 3 on that date, but the first match, 2, is returned.
    EXPECT_EQ(partida_do_clube_na_data(ps, 1, 43000.0), 2);
    EXPECT_EQ(partida_do_clube_na_data(ps, 9, 43000.0), 3);
    EXPECT_EQ(partida_do_clube_na_data(ps, 2, 43000.0), -1);
    EXPECT_EQ(partida_do_clube_na_data(ps, 5, 43001.0), -1);
    // The open places of an undrawn tie are not a club.
    EXPECT_EQ(partida_do_clube_na_data(ps, -1, 43000.0), -1);
}

} // namespace
