/*
 * These tests cover how league tables are ordered and kept. They check the tiebreak comparator,
 * the building of a sorted table from a club list, when a position number is shown, and how a
 * match result is booked into per-competition totals. They also check how rounds and turns
 * advance, and the end-of-league pass that records titles, prizes and placement points. The
 * helpers `ts` and `define_liga` write records straight into a `timesort_` or a club, so no
 * matches need to be played. `atualiza_tabelas` always reorders the tables, but it pays titles and
 * prizes only while `titulos_liga_pendentes` is set. `avanca_rodada_liga` sets that flag after the
 * last round.
 */
#include "season/tabelas.h"

#include "mundo_ligas.h"
#include "season/competicoes.h"
#include "season/tabelas_liga.h"
#include "season/tipos_competicao.h"
#include "season/titulos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using teste_ligas::mundo_ligas;

namespace {

// Builds a table row from points, wins, goal difference and goals for. Goals against is derived as
// `gols_pro - saldo`, so `ts(5, 40, 10, -5, 20)` has 25 against. Other fields keep whatever
// `timesort_`'s own initialisation gives them.
timesort_ ts(std::int32_t clube, std::int32_t pontos, std::int32_t vitorias, std::int32_t saldo,
             std::int32_t gols_pro) {
    timesort_ t;
    t.clube = clube;
    t.pontos = pontos;
    t.vitorias = vitorias;
    t.saldo = saldo;
    t.gols_pro = gols_pro;
    t.gols_contra = gols_pro - saldo;
    return t;
}

// Gives club c of the world the league record (points, wins, draws, goals for, goals against).
void define_liga(Mundo& m, std::int32_t c, std::int32_t v, std::int32_t e, std::int32_t d, std::int32_t gp,
                 std::int32_t gc) {
    // A win is worth 3 and a draw 1, so (5, 5, 5) gives 20 points over 15 games. Draws enter only
    // through points and games played; no draw count is written here.
    time_& t = m.times[static_cast<std::size_t>(c)];
    t.pontos[tipo_liga] = 3 * v + e;
    t.vitorias[tipo_liga] = v;
    t.derrotas[tipo_liga] = d;
    t.disputados[tipo_liga] = v + e + d;
    t.gols_pro[tipo_liga] = gp;
    t.gols_contra[tipo_liga] = gc;
}

} // namespace

TEST(OrdemTabela, CriteriosDeDesempate) {
    struct caso {
        const char* nome;
        timesort_ a, b;
        bool a_antes;
    };
    // The cases walk the tiebreaks in order: points, then wins (even against a much better
    // difference), then goal difference, then goals for, then the lower club index. A club
    // compared with itself gives false both ways, as a strict ordering requires.
    const caso casos[] = {
        {"mais pontos", ts(5, 40, 10, -5, 20), ts(1, 39, 12, 20, 50), true},
        {"mais vitórias com saldo pior", ts(5, 40, 12, -3, 20), ts(1, 40, 10, 15, 40), true},
        {"menos vitórias com saldo melhor", ts(1, 40, 10, 15, 40), ts(5, 40, 12, -3, 20), false},
        {"saldo", ts(5, 40, 12, 4, 20), ts(1, 40, 12, 3, 40), true},
        {"gols pró", ts(5, 40, 12, 4, 31), ts(1, 40, 12, 4, 30), true},
        {"empate total: menor índice", ts(1, 40, 12, 4, 30), ts(5, 40, 12, 4, 30), true},
        {"empate total: maior índice", ts(5, 40, 12, 4, 30), ts(1, 40, 12, 4, 30), false},
        {"o mesmo clube", ts(3, 40, 12, 4, 30), ts(3, 40, 12, 4, 30), false},
    };
    for (const caso& c : casos) {
        EXPECT_EQ(compara_times(c.a, c.b), c.a_antes) << c.nome;
        // For two different clubs exactly one direction must be true, so no pair of distinct rows
        // is ever left unordered. The same-club case is skipped because both directions are false
        // there.
        if (c.a.clube != c.b.clube) {
            EXPECT_NE(compara_times(c.a, c.b), compara_times(c.b, c.a)) << c.nome;
        }
    }
}

// Clubs level on every criterion must come out in index order whatever order they are passed in.
// Three shuffles of the input list check this.
TEST(OrdemTabela, EmpateTotalTemOrdemFixa) {
    Mundo m = mundo_ligas(2, 1, 0);
    std::vector<std::int32_t> lista(20);
    std::iota(lista.begin(), lista.end(), 0);
    // Every club level: 5 wins, 5 draws, 5 defeats, 20-20.
    for (std::int32_t c : lista)
        define_liga(m, c, 5, 5, 5, 20, 20);
    // Club 7 gets 6 wins, 5 draws and 4 defeats: 23 points against everyone else's 20. It must
    // head every table.
    define_liga(m, 7, 6, 5, 4, 20, 20);
    for (std::uint64_t semente : {1u, 2u, 3u}) {
        std::vector<std::int32_t> embaralhada = lista;
        aleatorio rng(semente);
        // A Fisher–Yates style shuffle: each slot from the end swaps with a partner index drawn by
        // `rng.Random(i + 1)`. Each seed gives a different input order.
        for (std::size_t i = embaralhada.size() - 1; i > 0; --i)
            std::swap(embaralhada[i],
                      embaralhada[static_cast<std::size_t>(rng.Random(static_cast<std::int32_t>(i) + 1))]);
        const std::vector<timesort_> tabela = classifica(m, embaralhada, tipo_liga);
        ASSERT_EQ(tabela.size(), 20u);
        EXPECT_EQ(tabela[0].clube, 7);
        std::vector<std::int32_t> resto;
        for (std::size_t i = 1; i < tabela.size(); ++i)
            resto.push_back(tabela[i].clube);
        // Below the leader, all 19 clubs are fully level, so only the index tiebreak orders them.
        EXPECT_TRUE(std::is_sorted(resto.begin(), resto.end())) << semente;
    }
}

// -1 and 99 are both outside the 10-club world, and `classifica` drops them, leaving 3 rows. Club
// 2's single 2-0 win gives 1 game and +2 difference. Clubs 1 and 3 stay level at zero and follow
// in index order.
TEST(OrdemTabela, ClassificaIgnoraLugaresVazios) {
    Mundo m = mundo_ligas(4, 1, 0);
    const std::int32_t lista[] = {3, -1, 1, 99, 2};
    define_liga(m, 2, 1, 0, 0, 2, 0);
    const std::vector<timesort_> tabela = classifica(m, lista, tipo_liga);
    ASSERT_EQ(tabela.size(), 3u);
    EXPECT_EQ(tabela[0].clube, 2);
    EXPECT_EQ(tabela[0].jogos, 1);
    EXPECT_EQ(tabela[0].saldo, 2);
    EXPECT_EQ(tabela[1].clube, 1);
    EXPECT_EQ(tabela[2].clube, 3);
}

// A position is shown only when a row's record differs from the one above it; the club index does
// not count. Rows 0 and 1 are identical, so row 1 is hidden. Row 2 differs in goal difference and
// row 3 in points, so both are shown. Row 4 repeats row 3. Index 5 is past the end and gives
// false.
TEST(OrdemTabela, PosicaoMostradaSoNoPrimeiroDoEmpate) {
    const timesort_ tabela[] = {ts(4, 10, 3, 2, 5), ts(2, 10, 3, 2, 5), ts(3, 10, 3, 1, 5), ts(1, 9, 3, 1, 5),
                                ts(0, 9, 3, 1, 5)};
    const bool esperado[] = {true, false, true, true, false};
    for (std::size_t i = 0; i < std::size(tabela); ++i)
        EXPECT_EQ(exibe_posicao(tabela, i), esperado[i]) << i;
    EXPECT_FALSE(exibe_posicao(tabela, 5));
}

TEST(OrdemTabela, ContabilizaResultado) {
    Mundo m = mundo_ligas(4, 1, 0);
    // The arguments are first club, its goals, the other's goals, second club. Club 0 beats club 1
    // by 3-1.
    contabiliza_resultado(m, tipo_liga, 0, 3, 1, 1);
    // Club 1 and club 0 draw 2-2.
    contabiliza_resultado(m, tipo_liga, 1, 2, 2, 0);
    contabiliza_resultado(m, tipo_estadual, 2, 0, 1, 0);
    // No tables for friendlies and the Recopa; indices outside the club array are skipped.
    contabiliza_resultado(m, tipo_amistoso, 0, 5, 0, 1);
    contabiliza_resultado(m, tipo_recopa, 0, 5, 0, 1);
    // Club 500 is skipped, but club 0's 1-0 win still counts. Club 0 ends with 3 games, 2 wins and
    // 1 draw (7 points) and goals 3+2+1 for, 1+2+0 against. Club 1 has 1 loss and 1 draw, with a
    // difference of 3-5 = -2.
    contabiliza_resultado(m, tipo_liga, 0, 1, 0, 500);
    const timesort_ a = timesort_do_clube(m, 0, tipo_liga), b = timesort_do_clube(m, 1, tipo_liga);
    EXPECT_EQ(a.jogos, 3);
    EXPECT_EQ(a.pontos, 7);
    EXPECT_EQ(a.vitorias, 2);
    EXPECT_EQ(a.empates, 1);
    EXPECT_EQ(a.derrotas, 0);
    EXPECT_EQ(a.gols_pro, 6);
    EXPECT_EQ(a.gols_contra, 3);
    EXPECT_EQ(b.jogos, 2);
    EXPECT_EQ(b.pontos, 1);
    EXPECT_EQ(b.derrotas, 1);
    EXPECT_EQ(b.saldo, -2);
    const time_& estadual = m.times[0];
    EXPECT_EQ(estadual.pontos[tipo_estadual], 3);
    EXPECT_EQ(estadual.gols_pro[tipo_estadual], 1);
    EXPECT_EQ(m.times[2].derrotas[tipo_estadual], 1);
    EXPECT_EQ(m.times[0].disputados[tipo_amistoso], 0);
}

// A division of 20 plays 19 rounds per turn, and a division of 10 plays 9. Over 2 × that many
// calls, the league must stay open before every call. After the first turn's last round, play
// moves to turn 2, round 1. The final call is the only one to report the end.
TEST(TabelasLiga, RodadasETurnos) {
    for (std::int32_t modo : {2, 4}) {
        Mundo m = mundo_ligas(modo, 1, 0);
        const std::int32_t ultima = ultima_rodada_liga(modo);
        EXPECT_EQ(ultima, modo == 2 ? 19 : 9);
        std::int32_t fins = 0;
        for (std::int32_t dia = 1; dia <= 2 * ultima; ++dia) {
            EXPECT_FALSE(liga_encerrada(m)) << dia;
            if (avanca_rodada_liga(m)) ++fins;
            if (dia == ultima) {
                EXPECT_EQ(m.estado.turno_liga, 2);
                EXPECT_EQ(m.estado.rodada_liga, 1);
            }
        }
        EXPECT_EQ(fins, 1);
        EXPECT_TRUE(liga_encerrada(m));
        EXPECT_TRUE(m.titulos_liga_pendentes);
        // Once the league is over, further advances report nothing and leave round `ultima + 1` of
        // turn 2 in place.
        EXPECT_FALSE(avanca_rodada_liga(m));
        EXPECT_EQ(m.estado.turno_liga, 2);
        EXPECT_EQ(m.estado.rodada_liga, ultima + 1);
    }
}

// Two divisions of 10: club 19 has 9 points and club 12 has 7. The other eight are level at zero
// and follow by index, so 10, 11, 13, … and club 18 is last. `colocacao` is 1-based, while
// `classificacao` rows are 0-based.
TEST(TabelasLiga, OrdenaDivisoesEGravaPosicoes) {
    Mundo m = mundo_ligas(4, 2, 0);
    // Division 2 (clubs 10..19): club 19 first, club 12 second; the rest level.
    define_liga(m, 19, 3, 0, 0, 6, 1);
    define_liga(m, 12, 2, 1, 0, 3, 1);
    atualiza_tabelas(m);
    const pais_& p = m.paises[0];
    EXPECT_EQ(p.classificacao[1][0], 19);
    EXPECT_EQ(p.classificacao[1][1], 12);
    EXPECT_EQ(p.classificacao[1][2], 10);
    EXPECT_EQ(p.classificacao[1][9], 18);
    EXPECT_EQ(m.times[19].colocacao[tipo_liga], 1);
    EXPECT_EQ(m.times[12].colocacao[tipo_liga], 2);
    EXPECT_EQ(m.times[18].colocacao[tipo_liga], 10);
    // The division lists (the fixtures' order) are not touched.
    EXPECT_EQ(p.divisoes[1][0], 10);
    // Nothing is paid before the league ends.
    EXPECT_TRUE(m.registro_titulos.empty());
    EXPECT_EQ(m.financas[19].premios, 0);
}

// The cases check `premio_liga(divisao, colocacao, modo)` for the top two places of several
// divisions. The first division's champion prize differs between the two modes, while the
// runner-up gets 3500000 in both.
TEST(TabelasLiga, TitulosEPremiosNoFimDaLiga) {
    struct caso {
        std::int32_t modo, divisao, campeao, vice;
    };
    for (const caso& c :
         {caso{2, 1, 7000000, 3500000}, caso{4, 1, 5000000, 3500000}, caso{2, 2, 2500000, 2000000},
          caso{4, 3, 1500000, 1000000}, caso{2, 4, 750000, 500000}})
        EXPECT_TRUE(premio_liga(c.divisao, 1, c.modo) == c.campeao &&
                    premio_liga(c.divisao, 2, c.modo) == c.vice)
            << c.modo << " " << c.divisao;
    // A fifth division and a third place are both unpaid.
    EXPECT_EQ(premio_liga(5, 1, 2), 0);
    EXPECT_EQ(premio_liga(1, 3, 2), 0);

    for (std::int32_t modo : {2, 4}) {
        Mundo m = mundo_ligas(modo, 2, 0);
        const std::int32_t n = clubes_por_divisao(modo);
        // In each division the last club of the list wins, the second-last is runner-up.
        for (std::int32_t d = 0; d < 2; ++d) {
            // The last club of each division gets 12 points with 8-0 goals, and the second-last
            // gets 9. Every other club stays level at zero, so the clubs with the lowest indices
            // follow.
            define_liga(m, d * n + n - 1, 4, 0, 0, 8, 0);
            define_liga(m, d * n + n - 2, 3, 0, 1, 6, 2);
        }
        const std::int64_t caixa_antes = m.times[static_cast<std::size_t>(n - 1)].caixa;
        // Set the flag by hand so that one `atualiza_tabelas` call runs the end-of-league pass
        // without playing the rounds.
        m.titulos_liga_pendentes = true;
        atualiza_tabelas(m);
        EXPECT_FALSE(m.titulos_liga_pendentes);

        // There are four records, champion then runner-up for division 1, then the same for
        // division 2. The coach index equals the club index in this world.
        ASSERT_EQ(m.registro_titulos.size(), 4u);
        const titulo_& t = m.registro_titulos[0];
        EXPECT_EQ(t.temporada, 3);
        EXPECT_EQ(t.competicao, numero_competicao(m, tipo_liga, pais_brasil, 1));
        EXPECT_EQ(t.clube, n - 1);
        EXPECT_EQ(t.colocacao, 1);
        EXPECT_EQ(t.tecnico, n - 1);
        EXPECT_EQ(m.registro_titulos[1].clube, n - 2);
        EXPECT_EQ(m.registro_titulos[1].colocacao, 2);
        EXPECT_EQ(m.registro_titulos[2].competicao, numero_competicao(m, tipo_liga, pais_brasil, 2));
        EXPECT_EQ(m.registro_titulos[2].clube, 2 * n - 1);

        ASSERT_EQ(m.titulos_tecnicos.size(), 4u);
        EXPECT_EQ(m.titulos_tecnicos[0].tipo, tipo_liga);
        EXPECT_EQ(m.titulos_tecnicos[0].divisao, 1);
        EXPECT_EQ(m.titulos_tecnicos[0].pais, pais_brasil);
        EXPECT_EQ(m.titulos_tecnicos[3].colocacao, 2);

        EXPECT_EQ(m.financas[static_cast<std::size_t>(n - 1)].premios, premio_liga(1, 1, modo));
        // Cash rises by the prize times `escala_dinheiro`, while the ledger's `premios` keeps the
        // unscaled prize.
        EXPECT_EQ(m.times[static_cast<std::size_t>(n - 1)].caixa - caixa_antes,
                  std::int64_t{premio_liga(1, 1, modo)} * escala_dinheiro);
        EXPECT_EQ(m.financas[static_cast<std::size_t>(n - 2)].premios, 3500000);
        EXPECT_EQ(m.financas[static_cast<std::size_t>(2 * n - 1)].premios, premio_liga(2, 1, modo));
        EXPECT_EQ(m.financas[0].premios, 0);

        EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(n - 1)].titulos_tecnico[tipo_liga], 1);
        // Only the champion's coach gets a league title counted; the runner-up's coach gets none.
        EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(n - 2)].titulos_tecnico[tipo_liga], 0);
        // Placement points in division 1 only: the champion 12, the runner-up 10, then clubs 0, 1, ... level.
        EXPECT_EQ(m.times[static_cast<std::size_t>(n - 1)].pontos_colocacao[0], 12);
        EXPECT_EQ(m.times[static_cast<std::size_t>(n - 2)].pontos_colocacao[0], 10);
        // After 12 and 10, points fall by one per place. Third place (club 0) gets 8 and tenth
        // place (club 7) gets 1. With 20 clubs, club 8 is eleventh and gets 0. With 10 clubs, club
        // 8 is the runner-up and gets 10.
        EXPECT_EQ(m.times[0].pontos_colocacao[0], 8);
        EXPECT_EQ(m.times[7].pontos_colocacao[0], 1);
        EXPECT_EQ(m.times[8].pontos_colocacao[0], modo == 2 ? 0 : 10);
        EXPECT_EQ(m.times[static_cast<std::size_t>(2 * n - 1)].pontos_colocacao[0], 0);
        // Every club's final position, with kind 1 and its division.
        ASSERT_EQ(m.resultados_competicoes.size(), static_cast<std::size_t>(2 * n));
        // Division 1's n clubs come first, so entry n is division 2's champion, with result 1 and
        // subcode 2 for its division.
        const resultado_competicao_& r = m.resultados_competicoes[static_cast<std::size_t>(n)];
        EXPECT_EQ(r.clube, 2 * n - 1);
        EXPECT_EQ(r.temporada, 3);
        EXPECT_EQ(r.tipo, tipo_liga);
        EXPECT_EQ(r.resultado, 1);
        EXPECT_EQ(r.subcodigo, 2);

        // Given once: a later update pays nothing more.
        atualiza_tabelas(m);
        // The first pass cleared the flag, so the repeat adds no records and no prize.
        EXPECT_EQ(m.registro_titulos.size(), 4u);
        EXPECT_EQ(m.financas[static_cast<std::size_t>(n - 1)].premios, premio_liga(1, 1, modo));
    }
}

// In one division of 10, club 4 beats club 5 by 1-0 every day, so club 4 is champion and club 5 is
// last. The league runs 2 × 9 = 18 days. Tables are updated after each round, yet titles are
// recorded once: 2 records.
TEST(TabelasLiga, UmaTemporadaDeRodadasPagaUmaVez) {
    Mundo m = mundo_ligas(4, 1, 0);
    std::int32_t dias = 0;
    while (!liga_encerrada(m)) {
        // A win for the club of the day's round, so the champion is fixed.
        contabiliza_resultado(m, tipo_liga, 4, 1, 0, 5);
        avanca_rodada_liga(m);
        atualiza_tabelas(m);
        ++dias;
    }
    EXPECT_EQ(dias, 18);
    ASSERT_EQ(m.registro_titulos.size(), 2u);
    EXPECT_EQ(m.registro_titulos[0].clube, 4);
    EXPECT_EQ(m.paises[0].classificacao[0][9], 5);
}
