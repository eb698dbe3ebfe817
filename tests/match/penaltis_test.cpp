// Free kicks, penalties and shootouts between computer sides.
#include "match/penaltis.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "match/decisoes_roteiro.h"
#include "match/disputa_penaltis.h"
#include "mundo_partida.h"
#include "season/partidas.h"

using namespace teste_partida;

namespace {

// Fixture for set pieces: SetUp builds one hand-made match in a two-club world. casa() reads that
// match's home line-up index. esc() returns that line-up by reference, so a test can edit starters
// in place before calling the code under test.
class BolaParadaTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each TEST_F, so the edits a test makes to players, line-ups
    // and forced draws never reach the next test.
    Mundo m = mundo_dois_clubes(13);
    std::int32_t jogo = 0;
    void SetUp() override { jogo = jogo_manual(m); }
    // Returns an index into m.escalacoes, not a club index; club 0 is reached through m.times[0].
    std::int32_t casa() const { return m.jogos[jogo].escalacao[time_casa]; }
    escalacao_& esc() { return m.escalacoes[casa()]; }
};

// Builds n copies of v, used to queue long runs of identical forced draws.
std::vector<std::int32_t> repete(std::int32_t v, std::size_t n) {
    return std::vector<std::int32_t>(n, v);
}

// Takes a by value, so it can append b and return the result while the caller's vector stays
// untouched.
std::vector<std::int32_t> junta(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(BolaParadaTest, CobrancaDeFalta) {
    const std::int32_t batedor = jogador_do(0, 14); // forca 60
    m.times[0].batedor = batedor;
    // Each case pairs the keeper's strength with the single forced draw; gol says whether the kick
    // must score.
    struct caso_ {
        std::int32_t goleiro, sorteio;
        bool gol;
    };
    // 13 % when the taker is stronger than the keeper, 3 % otherwise.
    for (const caso_& c :
         std::vector<caso_>{{59, 12, true}, {59, 13, false}, {60, 2, true}, {60, 3, false}}) {
        // Each case sits on one side of a threshold. Against keeper 59, draw 12 scores and 13
        // misses. Against keeper 60, draw 2 scores and 3 misses. So a kick scores when the draw is
        // below the chance.
        m.rng.impoe({c.sorteio});
        // A goal returns the taker's index; a miss returns -1.
        EXPECT_EQ(cobranca_falta(m, casa(), c.goleiro), c.gol ? batedor : -1)
            << c.goleiro << " " << c.sorteio;
    }
    // No valid taker: a drawn outfield starter takes it and becomes the club's taker.
    m.jogadores[batedor].escalado = 0;
    // The first draw, 4, picks starter entry 5. The second draw, 0, is under either chance, so the
    // kick scores and the function returns that starter.
    m.rng.impoe({4, 0});
    EXPECT_EQ(cobranca_falta(m, casa(), 0), esc().titulares[5]);
    // The drawn starter is written back as the club's batedor, so the next free kick has a valid
    // taker without a new draw.
    EXPECT_EQ(m.times[0].batedor, esc().titulares[5]);
    // The drawn one is off the pitch: the first starter on it.
    m.times[0].batedor = 0;
    m.rng.impoe({0, 0});
    EXPECT_EQ(cobranca_falta(m, casa(), 0), esc().titulares[2]);
}

TEST_F(BolaParadaTest, PenaltiDoComputador) {
    // No designated taker: the highest outfield entry on the pitch (entry 10).
    m.rng.impoe({85});
    // Arguments after the line-up are the keeper's strength and a forced taker, -1 meaning none.
    // Against 59 the cut lies between 85 and 86. Against 60 it lies between 75 and 76, so one
    // point of keeper strength here moves the chance by ten.
    penalti_ p = penalti_computador(m, casa(), 59, -1);
    EXPECT_EQ(p.batedor, esc().titulares[10]);
    EXPECT_EQ(p.resultado, penalti_gol);
    m.rng.impoe({86});
    EXPECT_EQ(penalti_computador(m, casa(), 59, -1).resultado, penalti_perdido);
    m.rng.impoe({75});
    EXPECT_EQ(penalti_computador(m, casa(), 60, -1).resultado, penalti_gol);
    m.rng.impoe({76});
    EXPECT_EQ(penalti_computador(m, casa(), 60, -1).resultado, penalti_perdido);
    // The designated taker, unless another is forced.
    m.times[0].batedor = jogador_do(0, 15);
    m.rng.impoe({0});
    EXPECT_EQ(penalti_computador(m, casa(), 0, -1).batedor, jogador_do(0, 15));
    m.rng.impoe({0});
    // A taker passed as the last argument wins over the club's designated one.
    EXPECT_EQ(penalti_computador(m, casa(), 0, jogador_do(0, 9)).batedor, jogador_do(0, 9));
}

TEST_F(BolaParadaTest, ChanceDaTelaDePenalti) {
    const std::int32_t b = jogador_do(0, 14);
    const std::int32_t g = jogador_do(1, 0);
    // Each case sets both skills and the star flag of the taker and of the keeper; a is the chance
    // chance_penalti_valor must give.
    struct caso_ {
        std::int32_t b1, b2;
        bool estrela_b;
        std::int32_t g1, g2;
        bool estrela_g;
        std::int32_t a;
    };
    // With no finishing or penalty-saving skill on either side the value is 70, ten under the
    // keeperless 80 checked at the end. The other rows move away from that 70 as the skills and
    // star flags change.
    const std::vector<caso_> casos{
        {hab_finalizacao, hab_finalizacao, true, hab_reflexo, hab_saida_gol, false, 90},
        {hab_passe, hab_drible, false, hab_reflexo, hab_saida_gol, false, 70},
        {hab_finalizacao, hab_passe, false, hab_def_penalti, hab_saida_gol, false, 65},
        {hab_passe, hab_passe, false, hab_def_penalti, hab_def_penalti, true, 40},
        {hab_passe, hab_finalizacao, true, hab_reflexo, hab_def_penalti, false, 70},
    };
    for (const caso_& c : casos) {
        m.jogadores[b].habilidade1 = c.b1;
        m.jogadores[b].habilidade2 = c.b2;
        m.jogadores[b].estrela = c.estrela_b;
        m.jogadores[g].habilidade1 = c.g1;
        m.jogadores[g].habilidade2 = c.g2;
        m.jogadores[g].estrela = c.estrela_g;
        // chance_penalti draws against the same value: a-1 must succeed and a must fail, so the
        // draw is compared strictly below the chance.
        EXPECT_EQ(chance_penalti_valor(m, b, g), c.a);
        m.rng.impoe({c.a - 1});
        EXPECT_TRUE(chance_penalti(m, b, g));
        m.rng.impoe({c.a});
        EXPECT_FALSE(chance_penalti(m, b, g));
    }
    // A keeper index of -1 drops every keeper modifier, leaving the base value.
    EXPECT_EQ(chance_penalti_valor(m, b, -1), 80); // no keeper modifiers
}

TEST_F(BolaParadaTest, GoleiroDefensorEListagem) {
    // With the keeper entry filled, its player defends.
    EXPECT_EQ(goleiro_defensor(m, esc()), jogador_do(0, 0));
    // The keeper entry empty, a goleiro playing outfield: he is the keeper.
    esc().titulares[entrada_goleiro] = 0;
    m.jogadores[esc().titulares[3]].posicao = goleiro;
    // With no keeper entry, a starter whose position is goleiro defends even from an outfield
    // entry.
    EXPECT_EQ(goleiro_defensor(m, esc()), esc().titulares[3]);
    m.jogadores[esc().titulares[3]].posicao = meio_campo;
    // With no goleiro among the starters, the player in entry 1 defends.
    EXPECT_EQ(goleiro_defensor(m, esc()), esc().titulares[1]);

    esc().titulares[entrada_goleiro] = jogador_do(0, 0);
    // Goalkeeper, back line right to left (9, 6, 8, 2), midfield (13, 11, 16, 14), attack (24, 22).
    const std::vector<std::int32_t> n_esperados{0, 2, 5, 6, 3, 10, 9, 12, 11, 15, 14};
    std::vector<std::int32_t> esperado;
    for (std::int32_t n : n_esperados)
        esperado.push_back(jogador_do(0, n));
    EXPECT_EQ(jogadores_listados(m, esc()), esperado);
}

TEST(Disputa, CalculadaVenceQuemSorteiaMais) {
    Mundo m = mundo_dois_clubes(1);
    // Equal draws 3 and 3 still give a winner, home 5-4; draws 2 and 5 give away 7-6. A computed
    // shootout is never level.
    m.rng.impoe({3, 3});
    disputa_penaltis_ d = disputa_calculada(m, 0, 1);
    EXPECT_EQ(d.vencedor, time_casa);
    EXPECT_EQ(d.gols_casa, 5);
    EXPECT_EQ(d.gols_fora, 4);
    m.rng.impoe({2, 5});
    d = disputa_calculada(m, 0, 1);
    EXPECT_EQ(d.vencedor, time_fora);
    EXPECT_EQ(d.gols_casa, 6);
    EXPECT_EQ(d.gols_fora, 7);
}

// Kick by kick (0 = goal, 2 = miss in the draws of Random(3)).
TEST(Disputa, CobradaAteAMorteSubita) {
    Mundo m = mundo_dois_clubes(1);
    // Home has two takers and away one, so both lists must wrap around as kicks go on.
    const std::vector<std::int32_t> casa{jogador_do(0, 14), jogador_do(0, 15)};
    const std::vector<std::int32_t> fora{jogador_do(1, 14)};
    struct caso_ {
        const char* nome;
        std::vector<std::int32_t> sorteios;
        std::int32_t vencedor, gols_casa, gols_fora;
        std::size_t cobrancas;
    };
    // Worked cases: ten goals reach 5-5, then home scores and away misses, ending 6-5 after 12
    // kicks. In the 3-0 case away still has two kicks but cannot reach three, so it ends after 6.
    // In 4-1 home's fourth goal on kick 7 leaves away at most two, so it ends there.
    const std::vector<caso_> casos{
        {"cinco a cinco, gol contra erro", junta(repete(0, 10), {0, 2}), time_casa, 6, 5, 12},
        {"dois erros seguem, depois erro contra gol", junta(repete(0, 10), {2, 2, 2, 0}), time_fora, 5, 6,
         14},
        {"tres a zero em tres rodadas", {0, 2, 0, 2, 0, 2}, time_casa, 3, 0, 6},
        {"tres a zero do visitante", {2, 0, 2, 0, 2, 0}, time_fora, 0, 3, 6},
        {"quatro a um no quarto chute do mandante", {0, 2, 0, 2, 0, 0, 0}, time_casa, 4, 1, 7},
    };
    for (const caso_& c : casos) {
        m.rng.impoe(c.sorteios);
        const disputa_penaltis_ d = disputa_cobrada(m, 0, 1, casa, fora);
        EXPECT_EQ(d.vencedor, c.vencedor) << c.nome;
        EXPECT_EQ(d.gols_casa, c.gols_casa) << c.nome;
        EXPECT_EQ(d.gols_fora, c.gols_fora) << c.nome;
        ASSERT_EQ(d.cobrancas.size(), c.cobrancas) << c.nome;
        // Home first in each turn, each list wrapping around.
        EXPECT_EQ(d.cobrancas[0].equipe, time_casa);
        // Kicks alternate home then away, so index 2 is home's second kick (casa[1]) and index 4
        // wraps back to casa[0]; away's only taker takes index 3 too.
        EXPECT_EQ(d.cobrancas[2].batedor, casa[1]);
        EXPECT_EQ(d.cobrancas[4].batedor, casa[0]);
        EXPECT_EQ(d.cobrancas[3].batedor, fora[0]);
    }
    // A side with nobody to kick misses every kick; nobody on either side: the computed result.
    m.rng.impoe({0, 0, 0});
    const disputa_penaltis_ d = disputa_cobrada(m, 0, 1, {}, fora);
    EXPECT_EQ(d.vencedor, time_fora);
    EXPECT_EQ(d.gols_fora, 3);
    EXPECT_EQ(d.cobrancas[0].batedor, -1);
    // With both lists empty the computed shootout runs on draws 1 and 4, giving away 6 goals.
    m.rng.impoe({1, 4});
    const disputa_penaltis_ d2 = disputa_cobrada(m, 0, 1, {}, {});
    EXPECT_EQ(d2.vencedor, time_fora);
    EXPECT_EQ(d2.gols_fora, 6);
}

// Computer clubs: computed without a screen, unless op_verpenalty asks to watch (never in the quick flow).
// The result goes to the match record and the fixture.
TEST(Disputa, EntreClubesDoComputador) {
    // Runs all four combinations of watching and quick flow, each on a fresh world, so a shown
    // shootout in one run cannot touch the next.
    for (const bool ver : {false, true}) {
        for (const bool rapido : {false, true}) {
            Mundo m = mundo_dois_clubes(17);
            // The scripted decider records each shootout it is asked to show, which is how the
            // test knows whether a screen would have appeared.
            decisoes_roteiro roteiro;
            m.decisor = &roteiro;
            m.fluxo_rapido = rapido;
            m.estado.op_verpenalty = ver ? 1 : 0;
            const std::int32_t jogo = jogo_manual(m);
            // The match gets a fixture, so disputa_penaltis has a record to write the shootout
            // goals back to.
            m.jogos[jogo].partida = static_cast<std::int32_t>(nova_partida(m.partidas, 0, 1, 1, 2, 0, 2, 1));
            const std::int32_t v = disputa_penaltis(m, jogo);
            const jogo_& j = m.jogos[jogo];
            EXPECT_EQ(j.disputa_penaltis, 1);
            // The returned winner must agree with the goals stored on the match.
            EXPECT_EQ(v == time_casa, j.gols_disputa[time_casa] > j.gols_disputa[time_fora]);
            EXPECT_EQ(m.partidas[j.partida].penaltis_mandante, j.gols_disputa[time_casa]);
            EXPECT_EQ(m.partidas[j.partida].penaltis_visitante, j.gols_disputa[time_fora]);
            // A shootout is shown only when op_verpenalty is on and the quick flow is off.
            const bool mostrada = ver && !rapido;
            EXPECT_EQ(roteiro.disputas_mostradas.size(), mostrada ? 1u : 0u);
            if (mostrada) {
                // Computer takers: the starters on the pitch from slot 25 down.
                EXPECT_EQ(roteiro.disputas_mostradas[0].cobrancas[0].batedor, jogador_do(0, 15));
                EXPECT_EQ(roteiro.disputas_mostradas[0].vencedor, v);
            } else {
                // Unshown shootouts take the computed path, whose results always differ by exactly
                // one goal.
                EXPECT_EQ(std::abs(j.gols_disputa[time_casa] - j.gols_disputa[time_fora]), 1);
            }
        }
    }
    Mundo m = mundo_dois_clubes(1);
    EXPECT_EQ(disputa_penaltis(m, 1), 0); // no such match
}
