#include "season/sobe_e_desce.h"

#include "mundo_ligas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using teste_ligas::acrescenta_clube;
using teste_ligas::mundo_ligas;

namespace {

using tabelas_ = std::vector<std::vector<std::int32_t>>;

// Standings unlike the division lists (each list reversed), so the rule must read the standings.
tabelas_ inverte_classificacoes(Mundo& m) {
    pais_& p = m.paises[0];
    const std::int32_t n = clubes_por_divisao(m.estado.modo_divisoes);
    tabelas_ s(static_cast<std::size_t>(p.num_divisoes));
    for (std::int32_t d = 0; d < p.num_divisoes; ++d)
        for (std::int32_t i = 0; i < n; ++i) {
            p.classificacao[d][i] = p.divisoes[d][n - 1 - i];
            s[static_cast<std::size_t>(d)].push_back(p.classificacao[d][i]);
        }
    return s;
}

// A run of places of a new division list taken from a run of last season's standings (1-based).
struct trecho {
    std::int32_t divisao, lugar, origem_divisao, origem_lugar, quantos;
};

// R1 or R2 (`regional` 1 or 2) at that place of the new list; the club it replaces goes to division 0.
struct regional {
    std::int32_t divisao, lugar, qual;
};

struct caso {
    const char* nome;
    std::int32_t modo, divisoes;
    std::vector<trecho> trechos;
    std::vector<regional> regionais;
};

void confere(const caso& c) {
    SCOPED_TRACE(c.nome);
    Mundo m = mundo_ligas(c.modo, c.divisoes, 6);
    m.estado.rodada_liga = 10;
    m.estado.turno_liga = 2;
    const tabelas_ s = inverte_classificacoes(m);
    Mundo copia = m;
    const std::array<std::int32_t, 2> r = sorteia_regionais(copia, pais_brasil);
    ASSERT_GE(r[0], 0);
    ASSERT_GE(r[1], 0);

    sobe_e_desce(m, 0);
    const pais_& p = m.paises[0];
    const std::int32_t n = clubes_por_divisao(c.modo);
    std::int32_t conferidos = 0;
    for (const trecho& t : c.trechos)
        for (std::int32_t k = 0; k < t.quantos; ++k, ++conferidos)
            EXPECT_EQ(p.divisoes[t.divisao - 1][t.lugar - 1 + k],
                      s[static_cast<std::size_t>(t.origem_divisao - 1)]
                       [static_cast<std::size_t>(t.origem_lugar - 1 + k)])
                << "divisão " << t.divisao << " lugar " << t.lugar + k;
    for (const regional& g : c.regionais) {
        ++conferidos;
        const std::int32_t clube = r[static_cast<std::size_t>(g.qual - 1)];
        EXPECT_EQ(p.divisoes[g.divisao - 1][g.lugar - 1], clube);
        const std::int32_t rebaixado =
            s[static_cast<std::size_t>(g.divisao - 1)][static_cast<std::size_t>(g.lugar - 1)];
        EXPECT_EQ(m.times[static_cast<std::size_t>(rebaixado)].divisao, 0);
        EXPECT_EQ(m.times[static_cast<std::size_t>(clube)].cd, 100);
        EXPECT_EQ(m.times[static_cast<std::size_t>(clube)].ct, 100);
    }
    EXPECT_EQ(conferidos, n * c.divisoes) << "every place of every division is checked";
    // Every club placed has its division, the standings follow the lists, the pool keeps its size.
    for (std::int32_t d = 1; d <= c.divisoes; ++d)
        for (std::int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(m.times[static_cast<std::size_t>(p.divisoes[d - 1][i])].divisao, d);
            EXPECT_EQ(p.classificacao[d - 1][i], p.divisoes[d - 1][i]);
        }
    EXPECT_EQ(std::count_if(m.times.begin(), m.times.end(), [](const time_& t) { return t.divisao == 0; }),
              6);
    EXPECT_EQ(m.estado.rodada_liga, 1);
    EXPECT_EQ(m.estado.turno_liga, 1);
}

} // namespace

TEST(SobeEDesce, ListasNovasPorModoEDivisoes) {
    const caso casos[] = {
        {"20 times, 4 divisões",
         2,
         4,
         {{1, 1, 1, 1, 16},
          {1, 17, 2, 1, 4},
          {2, 1, 1, 17, 4},
          {2, 5, 2, 5, 12},
          {2, 17, 3, 1, 4},
          {3, 1, 2, 17, 4},
          {3, 5, 3, 5, 12},
          {3, 17, 4, 1, 4},
          {4, 1, 3, 17, 4},
          {4, 5, 4, 5, 12},
          {4, 17, 4, 17, 2}},
         {{4, 19, 1}, {4, 20, 2}}},
        {"20 times, 1 divisão: ninguém sobe, 17 e 18 ficam",
         2,
         1,
         {{1, 1, 1, 1, 18}},
         {{1, 19, 1}, {1, 20, 2}}},
        {"20 times, 2 divisões",
         2,
         2,
         {{1, 1, 1, 1, 16}, {1, 17, 2, 1, 4}, {2, 1, 1, 17, 4}, {2, 5, 2, 5, 14}},
         {{2, 19, 1}, {2, 20, 2}}},
        {"10 times, 2 divisões",
         4,
         2,
         {{1, 1, 1, 1, 8}, {1, 9, 2, 1, 2}, {2, 1, 1, 9, 2}, {2, 3, 2, 3, 6}},
         {{2, 9, 1}, {2, 10, 2}}},
        {"10 times, 3 divisões",
         4,
         3,
         {{1, 1, 1, 1, 8},
          {1, 9, 2, 1, 2},
          {2, 1, 1, 9, 2},
          {2, 3, 2, 3, 6},
          {2, 9, 3, 1, 2},
          {3, 1, 2, 9, 2},
          {3, 3, 3, 3, 6}},
         {{3, 9, 1}, {3, 10, 2}}},
        {"10 times, 4 divisões",
         4,
         4,
         {{1, 1, 1, 1, 8},
          {1, 9, 2, 1, 2},
          {2, 1, 1, 9, 2},
          {2, 3, 2, 3, 6},
          {2, 9, 3, 1, 2},
          {3, 1, 2, 9, 2},
          {3, 3, 3, 3, 6},
          {3, 9, 4, 1, 2},
          {4, 1, 3, 9, 2},
          {4, 3, 4, 3, 6}},
         {{4, 9, 1}, {4, 10, 2}}},
        {"10 times, 1 divisão", 4, 1, {{1, 1, 1, 1, 8}}, {{1, 9, 1}, {1, 10, 2}}},
    };
    for (const caso& c : casos)
        confere(c);
}

TEST(SobeEDesce, SorteioDaReservaRegional) {
    Mundo m = mundo_ligas(2, 1, 0);
    // Levels 5, 9, 9, 9, 3; the three of level 9 are ordered by their draws, the last two tie on both.
    acrescenta_clube(m, pais_brasil, 0, 5); // a
    const std::int32_t b = acrescenta_clube(m, pais_brasil, 0, 9);
    acrescenta_clube(m, pais_brasil, 0, 9); // c
    const std::int32_t d = acrescenta_clube(m, pais_brasil, 0, 9);
    acrescenta_clube(m, pais_brasil, 0, 3); // e
    acrescenta_clube(m, 3, 0, 25);          // another country
    m.estado.num_clubes = static_cast<std::int32_t>(m.times.size());
    acrescenta_clube(m, pais_brasil, 0, 25); // after the clubs of the countries in play (a national team)

    std::vector<std::int32_t> pedidos;
    m.rng.registra(&pedidos);
    // Draws: a 10, b 20, c 50, d 50, e 0; then the shuffle: place 1 with place 3, place 2 with place 9
    // (empty: no exchange), the rest stay.
    m.rng.impoe({10, 20, 50, 50, 0, 2, 8, 2, 3, 4, 5, 6, 7, 8, 9});
    const std::array<std::int32_t, 2> r = sorteia_regionais(m, pais_brasil);
    // Ranked: c, d (tie: club order), b, a, e; after the shuffle: b, d, c, a, e.
    EXPECT_EQ(r[0], b);
    EXPECT_EQ(r[1], d);
    EXPECT_EQ(pedidos,
              (std::vector<std::int32_t>{100, 100, 100, 100, 100, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
}

TEST(SobeEDesce, ReservaComMenosDeDoisClubes) {
    for (std::int32_t regionais : {0, 1}) {
        Mundo m = mundo_ligas(2, 1, regionais);
        const tabelas_ s = inverte_classificacoes(m);
        sobe_e_desce(m, 0);
        const pais_& p = m.paises[0];
        // A place without a regional club stays with the club that finished there.
        EXPECT_EQ(p.divisoes[0][19], s[0][19]) << regionais;
        EXPECT_EQ(m.times[static_cast<std::size_t>(s[0][19])].divisao, 1);
        if (regionais == 1) {
            EXPECT_EQ(p.divisoes[0][18], 20);
            EXPECT_EQ(m.times[static_cast<std::size_t>(s[0][18])].divisao, 0);
        } else {
            EXPECT_EQ(p.divisoes[0][18], s[0][18]);
        }
        for (std::int32_t i = 0; i < 20; ++i)
            EXPECT_GE(p.divisoes[0][i], 0);
    }
}

TEST(SobeEDesce, PromovidosDaReservaPagamPrecosDaNovaDivisao) {
    Mundo m = mundo_ligas(2, 2, 3);
    m.precos_sugeridos[2] = {8, 14, 21, 71};
    Mundo copia = m;
    const std::array<std::int32_t, 2> r = sorteia_regionais(copia, pais_brasil);
    sobe_e_desce(m, 0);
    for (std::int32_t c : r) {
        const time_& t = m.times[static_cast<std::size_t>(c)];
        EXPECT_EQ(t.divisao, 2);
        EXPECT_EQ(std::vector<std::int32_t>(std::begin(t.precos), std::end(t.precos)),
                  (std::vector<std::int32_t>{8, 14, 21, 71}));
    }
}

TEST(SobeEDesce, QuartaDivisaoEstadualVoltaAReserva) {
    Mundo m = mundo_ligas(2, 4, 4);
    m.estado.quarta_regional = 1;
    const tabelas_ s = inverte_classificacoes(m);
    sobe_e_desce(m, 0);
    const pais_& p = m.paises[0];
    EXPECT_EQ(p.num_divisoes, 3);
    // Positions 5..8 of the new fourth division: its clubs that finished 5th..8th.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m.extras_copa[i], s[3][4 + i]);
    for (std::int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(p.divisoes[3][i], -1);
        EXPECT_EQ(p.classificacao[3][i], -1);
    }
    // Division 3 took division 4's best four; everybody else of the old fourth division is regional.
    EXPECT_EQ(p.divisoes[2][16], s[3][0]);
    EXPECT_EQ(std::count_if(m.times.begin(), m.times.end(), [](const time_& t) { return t.divisao == 4; }),
              0);
    EXPECT_EQ(std::count_if(m.times.begin(), m.times.end(), [](const time_& t) { return t.divisao == 0; }),
              4 + 20);

    // Without the state-based mode Brazil has no extra entrants; another country leaves them alone.
    Mundo sem = mundo_ligas(2, 4, 4);
    sem.extras_copa = {1, 2, 3, 4};
    sobe_e_desce(sem, 0);
    EXPECT_EQ(sem.extras_copa, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(sem.paises[0].num_divisoes, 4);
    Mundo outro = mundo_ligas(2, 2, 4, 3);
    outro.extras_copa = {1, 2, 3, 4};
    sobe_e_desce(outro, 0);
    EXPECT_EQ(outro.extras_copa, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
}

TEST(SobeEDesce, EntradasInvalidasNaoMudamNada) {
    Mundo m = mundo_ligas(2, 1, 4);
    const std::vector<time_> antes = m.times;
    sobe_e_desce(m, 1);
    sobe_e_desce(m, -1);
    m.estado.modo_divisoes = 3;
    sobe_e_desce(m, 0);
    for (std::size_t i = 0; i < antes.size(); ++i)
        EXPECT_EQ(m.times[i].divisao, antes[i].divisao);
}
