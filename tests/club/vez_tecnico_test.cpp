/*
 * Tests how the day's turns for human coaches are enumerated, the club panel (next match, division
 * line, head-to-head history), squad ordering, per-player action rules and shirt numbers.
 * mundo_vez builds six clubs of one country, each club's coach index equal to its own, with today
 * in calendar slot 1 and a date three days later in slot 2. Its humanos helper fills
 * clubes_humanos in choice order and flags those clubs as human. The vezes helper steps
 * proxima_vez from 0 until it returns 0. After each step it reads clube_atual, so it relies on
 * proxima_vez updating the game state as it moves.
 */
#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "club/vez_tecnico.h"

#include "season/partidas.h"
#include "season/tipos_competicao.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

// Slot 2 is set to hoje + 3, so a match booked there falls on another day.
constexpr double hoje = 42000;

// Six clubs of country 29, coaches at the same indices; today is slot 1.
struct mundo_vez {
    Mundo m;
    mundo_vez() {
        m.times.resize(6);
        for (std::size_t c = 0; c < m.times.size(); ++c) {
            // Making the coach index equal the club index lets a test check tecnico_atual against
            // the club directly.
            m.times[c].tecnico = static_cast<std::int32_t>(c);
            m.times[c].pais = 29;
            m.times[c].divisao = 1;
        }
        m.calendario.dias[1].data = hoje;
        m.calendario.dias[2].data = hoje + 3;
        m.estado.dia_atual = 1;
        // Every human slot starts at -1, so slots the test does not fill count as empty.
        for (auto& c : m.estado.clubes_humanos)
            c = -1;
    }
    void humanos(std::initializer_list<std::int32_t> clubes) {
        m.estado.num_humanos = 0;
        for (std::int32_t c : clubes) {
            m.estado.clubes_humanos[m.estado.num_humanos++] = c;
            // A -1 entry takes a slot without flagging a club, leaving a gap in the turn numbers.
            if (c >= 0) m.times[static_cast<std::size_t>(c)].humano = 1;
        }
    }
    void amistoso(std::int32_t a, std::int32_t b, double data = hoje) {
        // Books a friendly between a and b, today unless another date is given.
        acrescenta_partida(m.partidas, a, b, -1, -1, -1, tipo_amistoso, 0, data);
    }
};

// Every turn of the day, from the first.
std::vector<std::int32_t> vezes(Mundo& m, std::vector<std::int32_t>* clubes = nullptr) {
    std::vector<std::int32_t> r;
    // The walk starts with proxima_vez(m, 0), feeds each turn back in, and stops when 0 comes
    // back.
    for (std::int32_t v = proxima_vez(m, 0); v != 0; v = proxima_vez(m, v)) {
        r.push_back(v);
        if (clubes) clubes->push_back(m.estado.clube_atual);
    }
    return r;
}

} // namespace

// A lone human club on a league day gets turn 1, and the step makes both that club and its coach
// (index 3) current.
TEST(VezTecnico, UmHumanoNaLigaSempreJoga) {
    mundo_vez w;
    w.humanos({3});
    w.m.estado.tipo_dia = tipo_liga;
    std::vector<std::int32_t> clubes;
    EXPECT_EQ(vezes(w.m, &clubes), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(clubes, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(w.m.estado.tecnico_atual, 3);
    EXPECT_EQ(vezes_do_dia(w.m), (std::vector<std::int32_t>{1}));
}

TEST(VezTecnico, VariosHumanosNaOrdemDaEscolhaSoQuemJoga) {
    mundo_vez w;
    w.humanos({4, -1, 1, 2, 5});
    w.m.estado.tipo_dia = tipo_liga;
    std::vector<std::int32_t> clubes;
    // Turn numbers are 1-based slot positions in clubes_humanos. Slot 2 holds -1 and is skipped,
    // which gives 1, 3, 4, 5 for clubs 4, 1, 2, 5.
    EXPECT_EQ(vezes(w.m, &clubes), (std::vector<std::int32_t>{1, 3, 4, 5}));
    EXPECT_EQ(clubes, (std::vector<std::int32_t>{4, 1, 2, 5}));

    // A friendly day: only the clubs with a friendly booked today and not yet played.
    w.m.estado.tipo_dia = tipo_amistoso;
    // Club 1 (turn 3) and club 5 (turn 5) have friendlies today. Club 4's friendly is on another
    // day, and club 2's match is marked played, so neither of them gets a turn.
    w.amistoso(1, 0);
    w.amistoso(3, 5);
    w.amistoso(4, 0, hoje + 3); // another day
    w.amistoso(2, 3);
    w.m.partidas.back().jogada = 1; // already played
    clubes.clear();
    EXPECT_EQ(vezes(w.m, &clubes), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(clubes, (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(vezes_do_dia(w.m), (std::vector<std::int32_t>{3, 5}));
    // Club 4 only plays on another day, and 9 is outside the six clubs; both give false.
    EXPECT_FALSE(clube_joga_hoje(w.m, 4));
    EXPECT_FALSE(clube_joga_hoje(w.m, 9));

    // Kinds whose competitions are not built give nobody a turn; so does a garbage count.
    w.m.estado.tipo_dia = tipo_estadual;
    EXPECT_TRUE(vezes(w.m).empty());
    w.m.estado.tipo_dia = tipo_liga;
    // A count above the list still yields the same four turns, and a negative count yields none.
    w.m.estado.num_humanos = 99;
    EXPECT_EQ(vezes(w.m).size(), 4u);
    w.m.estado.num_humanos = -3;
    EXPECT_TRUE(vezes(w.m).empty());
}

TEST(VezTecnico, NaCopaQuemAindaEstaNelaEDaFaseDeHoje) {
    mundo_vez w;
    w.humanos({1, 2, 3});
    // Country 29 gets a pais_ entry, which the cup-phase check reads.
    w.m.paises.push_back(pais_{});
    w.m.paises[0].pais = 29;
    w.m.estado.tipo_dia = tipo_copa;
    w.m.times[1].na_copa_nacional = 1;
    w.m.times[2].na_copa_nacional = 1;
    // First phase: only while the country's cup plays that phase today.
    w.m.estado.fase_copa = 1;
    EXPECT_TRUE(vezes(w.m).empty());
    // Once one cup match of the country is on today in phase 1, both human clubs still in the cup
    // get turns, even club 2 with no match. Club 3, not in the cup, gets none.
    acrescenta_partida(w.m.partidas, 1, 4, 31, 1, 0, tipo_copa, 1, hoje);
    EXPECT_EQ(vezes(w.m), (std::vector<std::int32_t>{1, 2})); // club 2 has a walkover, still its turn
    // From the Oitavas every club still in the cup; club 3 is out.
    w.m.partidas.clear();
    // From phase 2 no match is needed: every human club still in the cup gets a turn.
    w.m.estado.fase_copa = 2;
    EXPECT_EQ(vezes(w.m), (std::vector<std::int32_t>{1, 2}));
}

TEST(PainelClube, ProximoJogoDivisaoEConfrontos) {
    mundo_vez w;
    w.m.estado.tipo_dia = tipo_liga;
    w.m.estado.rodada_liga = 1;
    w.m.estado.turno_liga = 1;
    w.m.times[2].pais = 11;
    // The returned index is kept to confirm which match proxima_jogo picks.
    const std::size_t liga = acrescenta_partida(w.m.partidas, 1, 0, -1, 2, 0, tipo_liga, 4, hoje + 3);
    acrescenta_partida(w.m.partidas, 0, 3, -1, 1, 0, tipo_liga, 3, hoje);
    // This earlier match today is marked played, so the later league match at hoje + 3 is taken as
    // the next game.
    w.m.partidas.back().jogada = 1;
    w.m.times[1].colocacao[tipo_liga] = 4;

    proximo_jogo_ p = proximo_jogo(w.m, 0);
    EXPECT_EQ(p.partida, static_cast<std::int32_t>(liga));
    EXPECT_EQ(p.adversario, 1);
    EXPECT_FALSE(p.em_casa);
    EXPECT_EQ(p.competicao, "Campeonato Brasileiro");
    EXPECT_EQ(p.local_fase, "Fora - 4ª rodada/2º turno");
    // Until the league has passed round 1, the opponent's ranking is reported as 0 even though
    // club 1 is set to 4th.
    EXPECT_EQ(p.colocacao_adversario, 0); // before the first round
    w.m.estado.rodada_liga = 2;
    EXPECT_EQ(proximo_jogo(w.m, 0).colocacao_adversario, 4);

    // An earlier friendly comes first; abroad it is international.
    w.amistoso(0, 2);
    // The friendly today comes before the league match at hoje + 3. Club 2 is in country 11, so it
    // is labelled international until its country is set back to 29.
    p = proximo_jogo(w.m, 0);
    EXPECT_EQ(p.adversario, 2);
    EXPECT_TRUE(p.em_casa);
    EXPECT_EQ(p.competicao, "Amistoso Internacional");
    EXPECT_EQ(p.local_fase, "Casa");
    w.m.times[2].pais = 29;
    EXPECT_EQ(proximo_jogo(w.m, 0).competicao, "Amistoso");
    // Club 5 has no match and 77 is outside the clubs; both give -1.
    EXPECT_EQ(proximo_jogo(w.m, 5).partida, -1);
    EXPECT_EQ(proximo_jogo(w.m, 77).partida, -1);

    // The ranking is appended only once it is set, and division 0 gives an empty line.
    EXPECT_EQ(linha_divisao(w.m, 0), "1ª divisão");
    w.m.times[0].colocacao[tipo_liga] = 5;
    EXPECT_EQ(linha_divisao(w.m, 0), "1ª divisão - 5º colocado");
    w.m.times[0].divisao = 0;
    EXPECT_EQ(linha_divisao(w.m, 0), "");

    // History: 0 beat 1 twice, drew once, lost once; the last one recorded is shown.
    auto confronto = [&](std::int32_t a, std::int32_t b, std::int32_t ga, std::int32_t gb, std::int32_t t) {
        // From the expected totals, each record reads as home, away, home goals, away goals,
        // season, then competition kind.
        w.m.arquivo.confrontos.push_back({a, b, ga, gb, t, tipo_liga});
    };
    historico_confrontos_ h = historico_confrontos(w.m, 0, 1);
    EXPECT_EQ(h.jogos, 0);
    EXPECT_FALSE(h.tem_ultimo);
    EXPECT_EQ(titulo_confrontos(h), "Histórico de Confrontos  0 jogos (0 empates)");
    confronto(0, 1, 2, 0, 1);
    confronto(1, 0, 1, 1, 1);
    confronto(2, 3, 5, 0, 1); // other clubs
    confronto(1, 0, 3, 1, 2);
    confronto(1, 0, 0, 4, 3);
    // From club 0's side: a win 2-0, a draw 1-1, a loss 1-3 and an away win 4-0 give 2 wins, 1
    // draw and 1 loss, with 8 goals for and 4 against. The record between clubs 2 and 3 is
    // ignored. With the extra argument 2, temporadas lists season 3 and then season 2, leaving
    // season 1 out.
    h = historico_confrontos(w.m, 0, 1, 2);
    EXPECT_EQ(h.jogos, 4);
    EXPECT_EQ(h.empates, 1);
    EXPECT_EQ(h.vitorias[0], 2);
    EXPECT_EQ(h.derrotas[0], 1);
    EXPECT_EQ(h.vitorias[1], 1);
    EXPECT_EQ(h.gols_pro[0], 8);
    EXPECT_EQ(h.gols_contra[0], 4);
    EXPECT_EQ(h.gols_pro[1], 4);
    ASSERT_TRUE(h.tem_ultimo);
    EXPECT_EQ(h.ultimo.gols_visitante, 4);
    ASSERT_EQ(h.temporadas.size(), 2u);
    EXPECT_EQ(h.temporadas[0].first, 3);
    EXPECT_EQ(h.temporadas[1].first, 2);
    EXPECT_EQ(titulo_confrontos(h), "Histórico de Confrontos  4 jogos (1 empate)");
    // With one record left, the title uses the singular "jogo", just as one draw gave "1 empate"
    // above.
    w.m.arquivo.confrontos.resize(1);
    EXPECT_EQ(titulo_confrontos(historico_confrontos(w.m, 0, 1)),
              "Histórico de Confrontos  1 jogo (0 empates)");
}

// The expected order puts goalkeeper, lateral, zagueiro, midfielders and then attackers. The two
// midfielders are equal except for energia, and the one with 80 comes before the one with 90.
// Attacker a0 (funcao 0) comes before a1 (funcao 2), and the junior goalkeeper is left out.
// ordem_posicao gives 2 for the lateral, 5 for the funcao-1 zagueiro and 11 for the funcao-2
// attacker.
TEST(PainelClube, OrdemDoElenco) {
    Mundo m;
    m.times.resize(1);
    m.jogadores.resize(1);
    m.jogadores[0].time = -1;
    auto jogador = [&](std::int32_t posicao, std::int32_t funcao, std::int32_t forca, std::int32_t energia) {
        jogador_ j;
        j.time = 0;
        j.posicao = posicao;
        j.funcao = funcao;
        j.forca = forca;
        j.energia = energia;
        m.jogadores.push_back(j);
        return static_cast<std::int32_t>(m.jogadores.size()) - 1;
    };
    const std::int32_t a1 = jogador(atacante, 2, 50, 100);
    const std::int32_t g = jogador(goleiro, 0, 70, 100);
    const std::int32_t z = jogador(zagueiro, 1, 60, 100);
    const std::int32_t l = jogador(lateral, 0, 60, 100);
    const std::int32_t m1 = jogador(meio_campo, 0, 60, 90);
    const std::int32_t m2 = jogador(meio_campo, 0, 60, 80);
    const std::int32_t a0 = jogador(atacante, 0, 80, 100);
    jogador(goleiro, 0, 10, 100);
    m.jogadores.back().junior = 1;
    EXPECT_EQ(elenco_ordenado(m, 0), (std::vector<std::int32_t>{g, l, z, m2, m1, a0, a1}));
    EXPECT_EQ(ordem_posicao(m.jogadores[static_cast<std::size_t>(l)]), 2);
    EXPECT_EQ(ordem_posicao(m.jogadores[static_cast<std::size_t>(z)]), 5);
    EXPECT_EQ(ordem_posicao(m.jogadores[static_cast<std::size_t>(a1)]), 11);
}

TEST(RegrasElenco, Tabela) {
    mundo_vez w;
    w.m.jogadores.resize(1);
    w.m.jogadores[0].time = -1;
    time_& t = w.m.times[0];
    auto jogador = [&](std::int32_t idade, std::int32_t posicao = meio_campo) {
        jogador_ j;
        j.time = 0;
        j.idade = idade;
        j.posicao = posicao;
        // Each contract ends 100 days after today, so no player counts as out of contract unless a
        // test changes it.
        j.contrato_ate = hoje + 100;
        w.m.jogadores.push_back(j);
        return static_cast<std::int32_t>(w.m.jogadores.size()) - 1;
    };
    const std::int32_t p31 = jogador(31);
    const std::int32_t p32 = jogador(32);
    const std::int32_t gol = jogador(25, goleiro);
    auto regras = [&](std::int32_t p) { return regras_do_jogador(w.m, p); };
    const struct {
        std::int32_t nelenco, disponiveis;
        bool vende;
    } elencos[] = {{11, 11, false}, {12, 10, false}, {12, 11, true}, {30, 30, true}};
    for (const auto& e : elencos) {
        t.nelenco = e.nelenco;
        t.disponiveis = e.disponiveis;
        EXPECT_EQ(regras(p31).vender, e.vende) << e.nelenco << " " << e.disponiveis;
        EXPECT_EQ(regras(p31).menu_vender, e.vende);
    }
    EXPECT_FALSE(regras(p31).aposentar);
    EXPECT_FALSE(regras(p31).menu_aposentar);
    // Retirement is offered at 32 but not at 31.
    EXPECT_TRUE(regras(p32).aposentar);
    EXPECT_TRUE(regras(p32).menu_aposentar);
    EXPECT_TRUE(regras(p32).contrato);
    EXPECT_FALSE(regras(p32).retirar_lista);

    // A goalkeeper whose contract ended, the only one: the button refuses, the menu does not.
    t.nposicao[goleiro] = 1;
    // The only goalkeeper, out of contract, cannot be sold with the button. The menu still lists
    // the sale, and a second goalkeeper frees the button.
    w.m.jogadores[static_cast<std::size_t>(gol)].contrato_ate = hoje - 1;
    EXPECT_FALSE(regras(gol).vender);
    EXPECT_TRUE(regras(gol).menu_vender);
    t.nposicao[goleiro] = 2;
    EXPECT_TRUE(regras(gol).vender);

    // Listed for sale.
    w.m.jogadores[static_cast<std::size_t>(p31)].avenda = 1;
    EXPECT_TRUE(regras(p31).retirar_lista);

    // A borrowed player.
    jogador_& emp = w.m.jogadores[static_cast<std::size_t>(p32)];
    emp.emprestimo = emprestimo_aqui;
    emp.passe = 500 * escala_dinheiro;
    emp.preco_venda = 5000 * escala_dinheiro; // the purchase charges the value, not the asking price
    // Adds the loan record for p32, so the rules see him as borrowed.
    w.m.emprestimos.push_back({p32, 1, hoje + 30, {}});
    // With 499 in cash against a value of 500, buying stays disabled; it is enabled once cash
    // equals the value.
    t.caixa = 499 * escala_dinheiro;
    regras_jogador_ r = regras(p32);
    EXPECT_FALSE(r.vender || r.contrato || r.aposentar || r.menu_vender || r.menu_propor_contrato ||
                 r.menu_aposentar);
    EXPECT_TRUE(r.menu_cancelar_emprestimo_visivel);
    EXPECT_TRUE(r.menu_comprar_visivel);
    EXPECT_FALSE(r.menu_comprar);
    EXPECT_FALSE(r.menu_emprestimo_visivel);
    t.caixa = 500 * escala_dinheiro;
    EXPECT_TRUE(regras(p32).menu_comprar);

    // Loans offered: two already offered disable a third; an offered one can be withdrawn.
    EXPECT_TRUE(regras(p31).menu_emprestimo);
    EXPECT_FALSE(regras(p31).menu_nao_emprestar);
    const std::int32_t o1 = jogador(20);
    const std::int32_t o2 = jogador(21);
    w.m.jogadores[static_cast<std::size_t>(o1)].emprestimo = emprestimo_oferecido;
    w.m.jogadores[static_cast<std::size_t>(o2)].emprestimo = emprestimo_oferecido;
    // Two players already offered for loan disable the offer for a third, while each offered one
    // can still be withdrawn.
    EXPECT_FALSE(regras(p31).menu_emprestimo);
    EXPECT_TRUE(regras(o1).menu_emprestimo);
    EXPECT_TRUE(regras(o1).menu_nao_emprestar);

    // The placeholder at index 0 and an index past the end are given no contract action.
    EXPECT_FALSE(regras(0).contrato);
    EXPECT_FALSE(regras(999).contrato);
}

// Player 3 wears 9 at club 1 only, so player 1 gets 9 and player 3 keeps it. Player 2 is a
// teammate wearing 10, so giving player 1 the number 10 makes them swap, and player 2 ends with 9.
TEST(RegrasElenco, NumeroDaCamisa) {
    mundo_vez w;
    w.m.jogadores.resize(5);
    // Players 0 and 4 have no club, and the refusal cases below use them.
    const std::int32_t times[] = {-1, 0, 0, 1, -1};
    const std::int32_t numeros[] = {0, 7, 10, 9, 0};
    for (std::size_t p = 0; p < 5; ++p) {
        w.m.jogadores[p].time = times[p];
        w.m.jogadores[p].numero = numeros[p];
    }
    auto numero = [&](std::size_t p) { return w.m.jogadores[p].numero; };
    // A free number is simply given; the club's other wearer of a number swaps with the player.
    EXPECT_TRUE(da_numero(w.m, 1, 9)); // 9 is worn at another club only
    EXPECT_EQ(numero(1), 9);
    EXPECT_EQ(numero(3), 9);
    EXPECT_TRUE(da_numero(w.m, 1, 10));
    EXPECT_EQ(numero(1), 10);
    EXPECT_EQ(numero(2), 9);
    // Refused: numbers outside 1..99, the placeholder, a player without a club, an index outside.
    for (const auto& [p, n] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {1, 0}, {1, 100}, {0, 5}, {4, 5}, {5, 5}, {-1, 5}})
        EXPECT_FALSE(da_numero(w.m, p, n)) << p << " " << n;
    EXPECT_EQ(numero(1), 10);
    EXPECT_EQ(numero(4), 0);
}
