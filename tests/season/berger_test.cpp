/*
 * Tests the round-robin pairing functions par_berger20, par_berger10 and par_grupo4, which map a
 * (round, turn, match) triple to a home/away par_, and tabela_circular, which builds a whole
 * single-turn table as a list of rounds. A shared checker, confere_turnos, runs each pairing
 * function through both turns and checks round coverage, once-per-turn meetings and mirrored home
 * advantage. Other tests pin exact pairs for early rounds, the home/away alternation of the last
 * position, and out-of-range inputs that must give a par_ whose valido() is false. The circular
 * tests check sizes, coverage and which club counts are accepted.
 */
#include "season/berger.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <utility>

namespace {

using tabela_fn = std::function<par_(int32_t, int32_t, int32_t)>;

// Bundles one pairing function with its club count so one checker can run over every table; nome
// only labels failure messages.
struct caso_tabela {
    const char* nome;
    tabela_fn par;
    int32_t clubes;
};

// Checks a double round robin given as (round, turn, match) -> pair: every position plays once per
// round, every pair of positions meets exactly once per turn, and the second turn swaps home and away.
void confere_turnos(const caso_tabela& c) {
    // With n clubs a single round robin has n-1 rounds of n/2 matches, e.g. 20 clubs give 19
    // rounds of 10 matches.
    const int32_t rodadas = c.clubes - 1, jogos = c.clubes / 2;
    std::map<std::pair<int32_t, int32_t>, int32_t> mando; // (home, away) -> times seen
    for (int32_t t = 1; t <= 2; ++t) {
        // Cleared for each turn, so each turn on its own must reach n(n-1)/2 distinct meetings.
        std::set<std::pair<int32_t, int32_t>> encontros;
        for (int32_t r = 1; r <= rodadas; ++r) {
            std::set<int32_t> na_rodada;
            for (int32_t j = 1; j <= jogos; ++j) {
                const par_ p = c.par(r, t, j);
                // ASSERT leaves the helper at the first invalid pair, because the field checks
                // below would mean nothing for it.
                ASSERT_TRUE(p.valido()) << c.nome << " r" << r << " t" << t << " j" << j;
                EXPECT_GE(p.mandante, 1);
                EXPECT_LE(p.mandante, c.clubes);
                EXPECT_LE(p.visitante, c.clubes);
                na_rodada.insert(p.mandante);
                na_rodada.insert(p.visitante);
                // minmax makes 3-2 and 2-3 the same meeting, so this count ignores who is at home.
                encontros.insert(std::minmax(p.mandante, p.visitante));
                ++mando[{p.mandante, p.visitante}];
                // The second turn must be the first turn with the sides swapped, at the same round
                // and match index.
                if (t == 2) {
                    const par_ ida = c.par(r, 1, j);
                    EXPECT_EQ(p, (par_{ida.visitante, ida.mandante})) << c.nome << " r" << r << " j" << j;
                }
            }
            // A round of n/2 matches covers n distinct positions only if nobody plays twice in it.
            EXPECT_EQ(static_cast<int32_t>(na_rodada.size()), c.clubes) << c.nome << " r" << r << " t" << t;
        }
        EXPECT_EQ(static_cast<int32_t>(encontros.size()), c.clubes * (c.clubes - 1) / 2)
            << c.nome << " t" << t;
    }
    // Across both turns every ordered pair (home, away) occurs exactly once.
    EXPECT_EQ(static_cast<int32_t>(mando.size()), c.clubes * (c.clubes - 1)) << c.nome;
    // Checked as well as the size, because a fixture counted twice would still leave other entries
    // in the map.
    for (const auto& [par, vezes] : mando)
        EXPECT_EQ(vezes, 1) << c.nome << " " << par.first << "-" << par.second;
}

TEST(Berger, TodoParSeEncontraEmCasaEForaUmaVezPorTurno) {
    for (const caso_tabela& c :
         {caso_tabela{"berger20", par_berger20, 20}, caso_tabela{"berger10", par_berger10, 10},
          caso_tabela{"grupo4", par_grupo4, 4}})
        confere_turnos(c);
}

// Round 1 of the 20-club table pairs j with 21-j, e.g. match 1 is 1 vs 20 and match 10 is 10 vs
// 11; round 2 is given in full.
TEST(Berger, PrimeiraESegundaRodadas) {
    for (int32_t j = 1; j <= 10; ++j)
        EXPECT_EQ(par_berger20(1, 1, j), (par_{j, 21 - j}));
    const par_ r2_20[] = {{20, 11}, {12, 10}, {13, 9}, {14, 8}, {15, 7},
                          {16, 6},  {17, 5},  {18, 4}, {19, 3}, {1, 2}};
    for (int32_t j = 1; j <= 10; ++j)
        EXPECT_EQ(par_berger20(2, 1, j), r2_20[j - 1]) << j;
    const par_ r2_10[] = {{10, 6}, {7, 5}, {8, 4}, {9, 3}, {1, 2}};
    for (int32_t j = 1; j <= 5; ++j)
        EXPECT_EQ(par_berger10(2, 1, j), r2_10[j - 1]) << j;
    // Round 2, turn 2, match 1 is the swap of round 2, turn 1, match 1 (10 vs 6).
    EXPECT_EQ(par_berger10(2, 2, 1), (par_{6, 10}));
}

// In the first turn the last position n is away in odd rounds and at home in even ones, so exactly
// one of casa and fora is 1 per round.
TEST(Berger, UltimaPosicaoAlternaMandoNoPrimeiroTurno) {
    for (const auto& [fn, n] : {std::pair<tabela_fn, int32_t>{par_berger20, 20}, {par_berger10, 10}}) {
        for (int32_t r = 1; r < n; ++r) {
            int32_t casa = 0, fora = 0;
            for (int32_t j = 1; j <= n / 2; ++j) {
                const par_ p = fn(r, 1, j);
                casa += p.mandante == n;
                fora += p.visitante == n;
            }
            // E.g. round 1: r is odd, so casa must be 0 and fora 1, matching 1 vs 20 in round 1 of
            // the 20-club table.
            EXPECT_EQ(casa, r % 2 == 0 ? 1 : 0) << "n" << n << " r" << r;
            EXPECT_EQ(fora, r % 2 == 1 ? 1 : 0) << "n" << n << " r" << r;
        }
    }
}

// Every call here is out of range: round 0 or at least the club count, a turn other than 1 or 2, a
// match beyond clubs/2, or a negative round.
TEST(Berger, ForaDaTabelaNaoDaPar) {
    const par_ invalidos[] = {par_berger20(0, 1, 1),  par_berger20(20, 1, 1), par_berger20(1, 3, 1),
                              par_berger20(1, 1, 11), par_berger10(10, 1, 1), par_berger10(1, 1, 6),
                              par_berger10(1, 0, 1),  par_grupo4(4, 1, 1),    par_grupo4(1, 1, 3),
                              par_grupo4(-1, 2, 1)};
    for (const par_& p : invalidos)
        EXPECT_FALSE(p.valido());
}

TEST(Grupo4, TabelaDoPrimeiroTurno) {
    // Expected first-turn table for four clubs, indexed [round-1][match-1]; the second turn must
    // mirror each entry.
    const par_ esperado[3][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {4, 2}}, {{4, 1}, {2, 3}}};
    for (int32_t r = 1; r <= 3; ++r)
        for (int32_t j = 1; j <= 2; ++j) {
            EXPECT_EQ(par_grupo4(r, 1, j), esperado[r - 1][j - 1]);
            EXPECT_EQ(par_grupo4(r, 2, j),
                      (par_{esperado[r - 1][j - 1].visitante, esperado[r - 1][j - 1].mandante}));
        }
}

// For each even n the table must have n-1 rounds of n/2 pairs, every round must use n distinct
// positions, and all unordered pairs must appear over the table.
TEST(Circular, TodosSeEncontramUmaVez) {
    for (int32_t n : {2, 4, 6, 8, 10, 12, 16}) {
        const auto tabela = tabela_circular(n);
        ASSERT_EQ(static_cast<int32_t>(tabela.size()), n - 1) << n;
        std::set<std::pair<int32_t, int32_t>> encontros;
        for (const rodada_& r : tabela) {
            ASSERT_EQ(static_cast<int32_t>(r.size()), n / 2);
            std::set<int32_t> na_rodada;
            for (const par_& p : r) {
                na_rodada.insert(p.mandante);
                na_rodada.insert(p.visitante);
                encontros.insert(std::minmax(p.mandante, p.visitante));
            }
            EXPECT_EQ(static_cast<int32_t>(na_rodada.size()), n);
            // Together with the size check, a smallest value of 1 and a largest of n pin the
            // round's positions to exactly 1..n.
            EXPECT_EQ(*na_rodada.begin(), 1);
            EXPECT_EQ(*na_rodada.rbegin(), n);
        }
        EXPECT_EQ(static_cast<int32_t>(encontros.size()), n * (n - 1) / 2) << n;
    }
}

// Position 6 sits in the last pair of every round, at home at indices 0, 2 and 4 (rounds 1, 3, 5)
// and away at indices 1 and 3.
TEST(Circular, SeisClubesOSextoJogaEmCasaNasRodadasImpares) {
    const auto tabela = tabela_circular(6);
    ASSERT_EQ(tabela.size(), 5u);
    for (std::size_t r = 0; r < tabela.size(); ++r) {
        const par_ ultimo = tabela[r].back();
        if (r % 2 == 0)
            EXPECT_EQ(ultimo.mandante, 6) << "rodada " << r + 1;
        else
            EXPECT_EQ(ultimo.visitante, 6) << "rodada " << r + 1;
    }
    EXPECT_EQ(tabela[0], (rodada_{{1, 4}, {2, 3}, {6, 5}}));
    EXPECT_EQ(tabela[1], (rodada_{{3, 5}, {2, 1}, {4, 6}}));
}

// At max_clubes_circular the table has 499 rounds of 250 pairs, so the limit is 500 clubs.
TEST(Circular, TamanhoMaximo) {
    const auto tabela = tabela_circular(max_clubes_circular);
    ASSERT_EQ(tabela.size(), 499u);
    EXPECT_EQ(tabela.back().size(), 250u);
}

// Negative, zero, one, odd counts and a count above the 500-club limit (502) all give an empty
// table.
TEST(Circular, TamanhoInvalidoDaTabelaVazia) {
    for (int32_t n : {-2, 0, 1, 3, 7, 502})
        EXPECT_TRUE(tabela_circular(n).empty()) << n;
}

} // namespace
