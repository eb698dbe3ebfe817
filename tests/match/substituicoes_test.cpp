// The bench search and the computer coach's changes during a match.
#include "match/substituicoes.h"

#include <gtest/gtest.h>

#include "mundo_partida.h"

using namespace teste_partida;

namespace {

class SubstituicaoTest : public ::testing::Test {
  protected:
    Mundo m = mundo_dois_clubes(11);
    std::int32_t jogo = 0;
    std::int32_t fora = -1;

    void SetUp() override { jogo = jogo_manual(m); }

    // The away side with `banco` on the bench and its goalkeeper sent off.
    void sem_goleiro(const std::vector<no_campo_>& titulares, const std::vector<std::int32_t>& banco) {
        fora = escalacao_manual(m, 1, titulares, banco);
        m.jogos[jogo].escalacao[time_fora] = fora;
        m.jogadores[jogador_do(1, 0)].escalado = 0;
    }
    escalacao_& e() { return m.escalacoes[fora]; }
};

// Centre backs on slots 6 and 8 only counted once: a single one on slot 6.
const std::vector<no_campo_> um_zagueiro{{0, 1},   {14, 22}, {15, 24}, {16, 20}, {9, 11}, {10, 13},
                                         {11, 14}, {12, 16}, {3, 2},   {2, 9},   {5, 6}};

} // namespace

// No goalkeeper on the bench: the most advanced outfielder makes room for a zagueiro, else a lateral,
// else a meio-campo, who then stands in goal; the line-up is irregular even for a computer club.
TEST_F(SubstituicaoTest, JogadorDeLinhaNoGol) {
    const std::vector<std::pair<std::vector<std::int32_t>, std::int32_t>> casos{
        {{4, 7, 13, 16}, 7}, {{13, 4, 16}, 4}, {{16, 13}, 13}};
    for (const auto& [banco, esperado] : casos) {
        SCOPED_TRACE(esperado);
        sem_goleiro(quatro_quatro_dois, banco);
        m.jogos[jogo].substituicoes_restantes[time_fora] = 3;
        const troca_ t = substituicao_computador(m, fora, jogo, time_fora);
        EXPECT_EQ(t.sai, jogador_do(1, 15)); // the atacante on slot 24
        EXPECT_EQ(t.entra, jogador_do(1, esperado));
        EXPECT_EQ(e().titulares[entrada_goleiro], t.entra);
        EXPECT_EQ(e().posicao_campo[entrada_goleiro], slot_goleiro);
        EXPECT_EQ(e().titulares[2], 0); // the entry of the player taken off stays empty
        EXPECT_EQ(m.jogadores[t.sai].escalado, 0);
        EXPECT_EQ(m.jogadores[t.entra].escalado, 1);
        EXPECT_EQ(m.jogos[jogo].substituicoes_restantes[time_fora], 2);
        calcula_forca(m, fora);
        EXPECT_EQ(e().forca_goleiro, 6);
        EXPECT_EQ(e().formacao_irregular, 1);
        for (std::int32_t n = 0; n < 18; ++n)
            m.jogadores[jogador_do(1, n)].escalado = 0;
    }
}

// A later rule whose bench search finds nothing keeps the goalkeeper found by the first rule.
TEST_F(SubstituicaoTest, RegraSemResultadoNaoDescartaOPar) {
    sem_goleiro(um_zagueiro, {1});
    const troca_ t = substituicao_computador(m, fora, jogo, time_fora);
    EXPECT_EQ(t.entra, jogador_do(1, 1));
    EXPECT_EQ(e().titulares[entrada_goleiro], jogador_do(1, 1));
    EXPECT_EQ(e().reservas[1], -1);
}

// A later rule that finds a whole pair replaces the earlier one; the goalkeeper the first rule looked
// at stays on the bench and comes on at the next change.
TEST_F(SubstituicaoTest, RegraPosteriorTrocaOParMasNaoGastaOBanco) {
    sem_goleiro(quatro_quatro_dois, {1, 13});
    const std::int32_t cansado = jogador_do(1, 14); // entry 1, slot 22
    m.jogadores[cansado].energia = 50;
    m.jogos[jogo].passo = 100;
    m.rng.impoe({99});
    const troca_ t = substituicao_computador(m, fora, jogo, time_fora);
    EXPECT_EQ(t.sai, cansado);
    EXPECT_EQ(t.entra, jogador_do(1, 13));
    EXPECT_EQ(e().titulares[1], jogador_do(1, 13));
    EXPECT_EQ(e().posicao_campo[1], 22);
    EXPECT_EQ(e().reservas[1], jogador_do(1, 1));

    m.jogos[jogo].passo = 104;
    m.rng.impoe({0});
    const troca_ t2 = substituicao_computador(m, fora, jogo, time_fora);
    EXPECT_EQ(t2.entra, jogador_do(1, 1));
    EXPECT_EQ(e().titulares[entrada_goleiro], jogador_do(1, 1));
    EXPECT_EQ(m.jogos[jogo].substituicoes_restantes[time_fora], 1);

    // No substitution left: nothing.
    m.jogos[jogo].substituicoes_restantes[time_fora] = 0;
    m.jogadores[jogador_do(1, 1)].escalado = 0;
    EXPECT_FALSE(substituicao_computador(m, fora, jogo, time_fora).completa());
}

TEST_F(SubstituicaoTest, BuscaNoBancoPorPosicaoEFuncao) {
    fora = escalacao_manual(m, 1, quatro_quatro_dois, {1, 13, 17});
    m.jogadores[jogador_do(1, 13)].funcao = 1;
    m.jogadores[jogador_do(1, 17)].posicao = meio_campo;
    m.jogadores[jogador_do(1, 17)].funcao = 0;
    // Slot 12 asks for a meio-campo of role 0: the second one on the bench.
    EXPECT_EQ(procura_reserva(m, e(), 12, 4), 3);
    // Slot 15 asks for role 1: the first.
    EXPECT_EQ(procura_reserva(m, e(), 15, 4), 2);
    // Only a goalkeeper left: not among a tactical change's four positions, but after an injury.
    e().reservas = {0, jogador_do(1, 1), -1, -1, 0, 0, 0, 0};
    EXPECT_EQ(procura_reserva(m, e(), 22, 4), 0);
    EXPECT_EQ(procura_reserva(m, e(), 22, 5), 1);
    const troca_ t = substituto_para(m, fora, jogador_do(1, 14), 22, 5);
    EXPECT_EQ(t.entra, jogador_do(1, 1));
    EXPECT_EQ(e().reservas[1], -1);
    EXPECT_EQ(procura_reserva(m, e(), 0, 5), 0); // no such slot
}
