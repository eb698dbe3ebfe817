/*
 * Checks that gera_partidas builds a double round-robin league schedule from a calendar and a
 * country's division lists. Two helpers build the inputs: a country whose clubs are numbered in a
 * run per division, and a calendar for a given division mode. The tests count the matches, check
 * that each club plays as often at home as away, that turn 2 mirrors turn 1, that the output
 * follows a fixed order, that countries share dates, that rounds without a date are dropped and
 * that bad input adds nothing. Both the vector form and the Mundo form are called.
 */
#include "season/gera_partidas.h"

#include "season/berger.h"
#include "season/calendario.h"

#include "world/estado_jogo.h"
#include "world/mundo.h"
#include "world/tipos.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {

// A country whose divisions hold the clubs primeiro, primeiro + 1, ... in position order.
pais_ pais_com(int32_t divisoes, int32_t por_divisao, int32_t primeiro = 0) {
    pais_ p = novo_pais(pais_brasil);
    p.num_divisoes = divisoes;
    for (int32_t d = 0; d < divisoes; ++d)
        for (int32_t k = 0; k < por_divisao; ++k)
            p.divisoes[d][k] = primeiro + d * por_divisao + k;
    return p;
}

calendario_ calendario_de(int32_t modo) {
    estado_jogo_ e;
    e.temporada = 4;
    e.modo_divisoes = modo;
    calendario_ cal;
    constroi_calendario(cal, e, false);
    return cal;
}

struct caso_liga {
    int32_t modo, divisoes, clubes, rodadas;
};

TEST(GeraPartidas, LigaCompleta) {
    // In these cases mode 2 means 20-club divisions and mode 4 means 10-club divisions; each turn
    // has one round fewer than the division has clubs.
    for (const caso_liga& c : {caso_liga{2, 4, 20, 19}, caso_liga{4, 4, 10, 9}, caso_liga{2, 1, 20, 19}}) {
        const calendario_ cal = calendario_de(c.modo);
        const std::vector<double> datas = datas_do_tipo(cal, tipo_liga);
        // The calendar must hold exactly both turns of league dates, e.g. 38 for mode 2 and 18 for
        // mode 4.
        ASSERT_EQ(static_cast<int32_t>(datas.size()), 2 * c.rodadas);
        std::vector<partida_> ps;
        const std::vector<pais_> paises{pais_com(c.divisoes, c.clubes)};
        // Each ordered pair of clubs meets once: 20 × 19 = 380 and 10 × 9 = 90 per division.
        const int32_t por_divisao = c.clubes * (c.clubes - 1);
        EXPECT_EQ(gera_partidas(ps, cal, paises, c.modo, tipo_liga, 0), c.divisoes * por_divisao);
        ASSERT_EQ(static_cast<int32_t>(ps.size()), c.divisoes * por_divisao); // 4 x 380 = 1520 with 20 clubs

        std::map<int32_t, int32_t> jogos, em_casa;
        std::map<std::tuple<int32_t, int32_t, int32_t>, const partida_*> ida; // (round, home, away)
        for (const partida_& p : ps) {
            ++jogos[p.mandante];
            ++jogos[p.visitante];
            ++em_casa[p.mandante];
            EXPECT_EQ(p.tipo, tipo_liga);
            EXPECT_EQ(p.auxiliar, -1);
            EXPECT_EQ(p.competicao, 0);
            EXPECT_EQ(p.jogada, 0);
            EXPECT_EQ(p.mandante / c.clubes, p.visitante / c.clubes); // within one division
            // Turn 2 dates follow all of turn 1's, e.g. with 19 rounds, round 3 of turn 2 takes
            // datas[2 + 19] = datas[21].
            EXPECT_EQ(p.data, datas[p.rodada - 1 + (p.turno == 2 ? c.rodadas : 0)]);
            if (p.turno == 1) ida[{p.rodada, p.mandante, p.visitante}] = &p;
        }
        // Round k of turn 2 is round k of turn 1 with home and away exchanged.
        for (const partida_& p : ps) {
            if (p.turno == 2) {
                // Each return match must find exactly one first-turn match of the same round with
                // the sides swapped.
                EXPECT_EQ(ida.count({p.rodada, p.visitante, p.mandante}), 1u);
            }
        }
        // Every club of every division appears, plays 2·rodadas matches and hosts exactly half of
        // them.
        ASSERT_EQ(static_cast<int32_t>(jogos.size()), c.divisoes * c.clubes);
        for (const auto& [clube, n] : jogos) {
            EXPECT_EQ(n, 2 * c.rodadas) << clube;
            EXPECT_EQ(em_casa[clube], c.rodadas) << clube;
        }
    }
}

TEST(GeraPartidas, OrdemTurnoRodadaDivisaoJogo) {
    const calendario_ cal = calendario_de(4);
    std::vector<partida_> ps;
    gera_partidas(ps, cal, {pais_com(2, 10)}, 4, tipo_liga, 0);
    // Two divisions of 10 give 2 × 90 = 180 matches.
    ASSERT_EQ(ps.size(), 180u);
    // Round 1 of turn 1: division 1 by the table, then division 2.
    for (int32_t j = 1; j <= 5; ++j) {
        // par_berger10 gives 1-based places, so 1 is subtracted for the club number and 10 is
        // added for division 2.
        const par_ p = par_berger10(1, 1, j);
        EXPECT_EQ(ps[j - 1].mandante, p.mandante - 1);
        EXPECT_EQ(ps[j - 1].visitante, p.visitante - 1);
        EXPECT_EQ(ps[5 + j - 1].mandante, 10 + p.mandante - 1);
    }
    // Each round has 5 matches per division, 10 in all, so index 10 opens round 2 and the 9 rounds
    // of turn 1 fill indices 0 to 89.
    EXPECT_EQ(ps[10].rodada, 2);
    EXPECT_EQ(ps[90].turno, 2);
    EXPECT_EQ(ps[90].rodada, 1);
}

TEST(GeraPartidas, PaisesJogamNasMesmasDatas) {
    const calendario_ cal = calendario_de(2);
    std::vector<partida_> ps;
    const std::vector<pais_> paises{pais_com(1, 20, 0), pais_com(2, 20, 20)};
    gera_partidas(ps, cal, paises, 2, tipo_liga, 0);
    // The second call appends country 1's matches after country 0's: one division plus two gives 3
    // × 380.
    gera_partidas(ps, cal, paises, 2, tipo_liga, 1);
    ASSERT_EQ(ps.size(), 3u * 380u);
    std::set<double> datas0, datas1;
    for (const partida_& p : ps)
        (p.competicao == 0 ? datas0 : datas1).insert(p.data);
    EXPECT_EQ(datas0, datas1);
    EXPECT_EQ(datas0.size(), 38u);
}

TEST(GeraPartidas, RodadasSemDataNaoSaoMontadas) {
    // A calendar with only 20 league dates plays 20 rounds: turn 1 whole and round 1 of turn 2.
    calendario_ cal = calendario_de(2);
    int32_t vistos = 0;
    for (auto& d : cal.dias)
        if (d.tipo == tipo_liga && ++vistos > 20) d.tipo = tipo_livre;
    std::vector<partida_> ps;
    // Twenty rounds of 10 matches each give 200.
    EXPECT_EQ(gera_partidas(ps, cal, {pais_com(1, 20)}, 2, tipo_liga, 0), 200);
    const std::vector<double> datas = datas_do_tipo(cal, tipo_liga);
    for (const partida_& p : ps) {
        EXPECT_TRUE(p.turno == 1 || p.rodada == 1);
        // Round 1 of turn 2 takes datas[19], the last of the 20 dates left.
        EXPECT_EQ(p.data, datas[p.rodada - 1 + (p.turno == 2 ? 19 : 0)]);
    }
    // No date at all: no match.
    for (auto& d : cal.dias)
        d.tipo = tipo_livre;
    ps.clear();
    EXPECT_EQ(gera_partidas(ps, cal, {pais_com(1, 20)}, 2, tipo_liga, 0), 0);
    EXPECT_TRUE(ps.empty());
}

TEST(GeraPartidas, LigaDoMundo) {
    Mundo m;
    m.estado.temporada = 1;
    m.estado.modo_divisoes = 4;
    m.paises = {pais_com(3, 10)};
    constroi_calendario(m);
    // The Mundo form reads the countries and mode from the world: three divisions of 10 give 270
    // matches, and cup matches add none here.
    EXPECT_EQ(gera_partidas(m, tipo_liga, 0), 3 * 90);
    EXPECT_EQ(m.partidas.size(), 270u);
    EXPECT_EQ(gera_partidas(m, tipo_copa, 0), 0);
}

TEST(GeraPartidas, EntradaInvalidaNaoAcrescentaNada) {
    const calendario_ cal = calendario_de(2);
    const std::vector<pais_> paises{pais_com(1, 20)};
    std::vector<partida_> ps;
    // Competition 1 names no country in this one-country list, -1 none at all, and mode 3 is not a
    // valid mode.
    EXPECT_EQ(gera_partidas(ps, cal, paises, 2, tipo_liga, 1), 0);
    EXPECT_EQ(gera_partidas(ps, cal, paises, 2, tipo_liga, -1), 0);
    EXPECT_EQ(gera_partidas(ps, cal, paises, 3, tipo_liga, 0), 0);
    // Kinds built elsewhere append nothing here.
    for (int32_t tipo : {tipo_copa, tipo_estadual, tipo_continental1, tipo_amistoso, 99})
        EXPECT_EQ(gera_partidas(ps, cal, paises, 2, tipo, 0), 0);
    EXPECT_TRUE(ps.empty());
    // A division count beyond four is read as four; an empty place plays no match.
    std::vector<pais_> estranho{pais_com(1, 20)};
    estranho[0].num_divisoes = 9;
    estranho[0].divisoes[0][19] = -1;
    // Only the one filled division plays, less the 38 matches (19 at home, 19 away) of its empty
    // place.
    EXPECT_EQ(gera_partidas(ps, cal, estranho, 2, tipo_liga, 0), 380 - 38);
}

} // namespace
