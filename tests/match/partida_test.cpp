// The step engine over whole matches and in its single rules.
#include "match/partida.h"

#include <gtest/gtest.h>

#include "match/disputa_penaltis.h"
#include "mundo_partida.h"

using namespace teste_partida;

namespace {

// Digest of the events and score of the match below; any change of the engine's behaviour (or of the
// result model, the strength rules or the computer coach it runs on) changes it.
constexpr std::uint64_t resumo_partida = 0x8fcb10ea2a89dbcbull;

std::int32_t gols_registrados(const Mundo& m, std::int32_t clube) {
    std::int32_t n = 0;
    for (const evento_& e : m.eventos_do_dia)
        if (e.clube == clube && (e.tipo == evento_gol || e.tipo == evento_gol_contra ||
                                 e.tipo == evento_gol_falta || e.tipo == evento_gol_penalti))
            ++n;
    return n;
}

class PassoTest : public ::testing::Test {
  protected:
    Mundo m = mundo_dois_clubes(5);
    std::int32_t jogo = 0;
    void SetUp() override { jogo = jogo_manual(m); }
    jogo_& j() { return m.jogos[jogo]; }
    escalacao_& casa() { return m.escalacoes[j().escalacao[time_casa]]; }
    void prepara_passo(std::int32_t posse, std::int32_t zona, std::int32_t pendente,
                       std::int32_t passo = 40) {
        j().posse_bola = posse;
        j().zona_bola = zona;
        j().codigo_pendente = pendente;
        j().passo = passo;
    }
};

} // namespace

TEST(Partida, PartidaInteiraComSementeFixaReproduzOResumo) {
    std::uint64_t primeiro = 0;
    for (int vez = 0; vez < 2; ++vez) {
        Mundo m = mundo_dois_clubes(20260101, 70, 55);
        const std::int32_t jogo = prepara_jogo(m);
        joga_ate_o_fim(m);
        const jogo_& j = m.jogos[jogo];
        if (vez == 0) primeiro = resumo(m);
        EXPECT_EQ(resumo(m), primeiro);

        EXPECT_EQ(j.passo, j.ultimo_passo);
        EXPECT_GE(j.ultimo_passo, 184);
        EXPECT_LE(j.ultimo_passo, passos_partida);
        EXPECT_EQ(j.posse[time_casa] + j.posse[time_fora], j.passo);
        EXPECT_EQ(j.gols[time_casa], gols_registrados(m, 0));
        EXPECT_EQ(j.gols[time_fora], gols_registrados(m, 1));
        for (std::size_t i = 1; i < m.eventos_do_dia.size(); ++i)
            EXPECT_LE(m.eventos_do_dia[i - 1].passo, m.eventos_do_dia[i].passo);
    }
    EXPECT_EQ(primeiro, resumo_partida) << std::hex << primeiro;
}

// Regular line-ups: the open-play goals are the scheduled ones that found a scorer, never more.
TEST(Partida, GolsDeBolaRolandoVemDoSorteioEnquantoRegular) {
    for (std::uint64_t semente = 1; semente <= 20; ++semente) {
        Mundo m = mundo_dois_clubes(semente, 65, 60);
        const std::int32_t jogo = prepara_jogo(m);
        std::array<std::int32_t, 3> agendados{};
        for (const gol_agendado_& g : m.gols_agendados)
            if (g.jogo == jogo) ++agendados[g.equipe];
        joga_ate_o_fim(m);
        const bool irregular = m.escalacoes[m.jogos[jogo].escalacao[time_casa]].formacao_irregular ||
                               m.escalacoes[m.jogos[jogo].escalacao[time_fora]].formacao_irregular;
        if (irregular) continue;
        for (std::int32_t t : {time_casa, time_fora}) {
            std::int32_t bola_rolando = 0;
            for (const evento_& e : m.eventos_do_dia)
                if (e.clube == m.jogos[jogo].clube[t] &&
                    (e.tipo == evento_gol || e.tipo == evento_gol_contra))
                    ++bola_rolando;
            EXPECT_LE(bola_rolando, agendados[t]) << semente;
        }
    }
}

TEST_F(PassoTest, UltimoPassoComDoisVermelhos) {
    for (const auto& [sorteio, ultimo] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 188}, {1, 189}, {2, 190}, {3, 190}}) {
        j().vermelhos = {0, 1, 1};
        prepara_passo(time_casa, 5, 0, 179);
        m.rng.impoe({sorteio});
        passo_partida(m, jogo);
        EXPECT_EQ(j().ultimo_passo, ultimo);
    }
    j().vermelhos = {0, 0, 0};
    prepara_passo(time_casa, 5, 0, 179);
    m.rng.impoe({0});
    passo_partida(m, jogo);
    EXPECT_EQ(j().ultimo_passo, 184);
}

TEST_F(PassoTest, DesgastePorIdadeEGoleiroSoNoSegundoTempo) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> perdas{
        {16, 1}, {26, 1}, {27, 2}, {33, 2}, {34, 3}, {36, 3}, {37, 4},
        {42, 4}, {43, 5}, {55, 5}, {56, 6}, {60, 6}, {61, 7}, {70, 7}};
    const std::int32_t linha = casa().titulares[1];
    const std::int32_t goleiro_ = casa().titulares[entrada_goleiro];
    for (const auto& [idade, perda] : perdas) {
        m.jogadores[linha].idade = idade;
        m.jogadores[linha].energia = 50;
        m.jogadores[goleiro_].energia = 50;
        desgaste_energia(m, j().escalacao[time_casa], 90);
        EXPECT_EQ(m.jogadores[linha].energia, 50 - perda) << idade;
        EXPECT_EQ(m.jogadores[goleiro_].energia, 50);
    }
    desgaste_energia(m, j().escalacao[time_casa], 105);
    EXPECT_EQ(m.jogadores[goleiro_].energia, 49);
    // A star above 33 gets one back; energy never drops below 1.
    m.jogadores[linha].idade = 40;
    m.jogadores[linha].estrela = 1;
    m.jogadores[linha].energia = 2;
    desgaste_energia(m, j().escalacao[time_casa], 105);
    EXPECT_EQ(m.jogadores[linha].energia, 1);
    // A player off the pitch keeps his energy.
    m.jogadores[linha].escalado = 0;
    m.jogadores[linha].energia = 70;
    desgaste_energia(m, j().escalacao[time_casa], 105);
    EXPECT_EQ(m.jogadores[linha].energia, 70);
}

// A pass completed into zone 12, where the home side has nobody left, is turned over on the next step:
// the completed pass becomes a misplaced one.
TEST_F(PassoTest, PasseParaZonaVazia) {
    m.jogadores[casa().titulares[1]].escalado = 0; // the atacante on slot 22 covered zones 11 and 12
    calcula_forca(m, j().escalacao[time_casa]);
    ASSERT_EQ(casa().ataque[12], 0);
    j().passes_certos[time_casa] = 5;
    prepara_passo(time_casa, 12, 2);
    EXPECT_EQ(passo_partida(m, jogo), -1);
    EXPECT_EQ(j().posse_bola, time_fora);
    EXPECT_EQ(j().codigo_pendente, 10);
    EXPECT_EQ(j().passes_certos[time_casa], 4);
    EXPECT_EQ(j().passes_errados[time_casa], 1);
    EXPECT_EQ(j().posse[time_casa], 1);
}

// A shot from zone 11 that beats the keeper: it stands only once a line-up is irregular, and a side
// with goals already is sometimes denied.
TEST_F(PassoTest, GolDoMotorSoContaComEscalacaoIrregular) {
    struct caso_ {
        bool irregular;
        std::int32_t gols_antes;
        std::vector<std::int32_t> veto;
        bool conta;
    };
    const std::vector<caso_> casos{{false, 0, {}, false},  {true, 0, {}, true},   {true, 2, {80}, true},
                                   {true, 2, {81}, false}, {true, 4, {30}, true}, {true, 5, {2}, false}};
    for (const caso_& c : casos) {
        casa().formacao_irregular = c.irregular ? 1 : 0;
        j().gols[time_casa] = c.gols_antes;
        m.eventos_do_dia.clear();
        prepara_passo(time_casa, 11, 0);
        // no direct foul, the advance holds, a shot, it beats the keeper, not an own goal, scorer from
        // area 11 (the atacante on slot 24), then the veto roll
        std::vector<std::int32_t> sorteios{50, 99, 0, 97, 5, 0, 0};
        sorteios.insert(sorteios.end(), c.veto.begin(), c.veto.end());
        m.rng.impoe(sorteios);
        const std::int32_t ev = passo_partida(m, jogo);
        EXPECT_EQ(j().posse_bola, time_fora); // the away side kicks off either way
        EXPECT_EQ(j().zona_bola, 8);
        EXPECT_EQ(j().codigo_pendente, pendente_reinicio);
        EXPECT_EQ(j().gols[time_casa], c.gols_antes + (c.conta ? 1 : 0)) << c.irregular << c.gols_antes;
        if (c.conta) {
            ASSERT_GE(ev, 0);
            EXPECT_EQ(m.eventos_do_dia[ev].tipo, evento_gol);
            EXPECT_EQ(m.eventos_do_dia[ev].jogador, jogador_do(0, 15));
        } else {
            EXPECT_EQ(ev, -1);
        }
    }
}

TEST_F(PassoTest, GolContraECreditadoAoOutroClube) {
    const std::int32_t ev = registra_evento(m, time_casa, jogador_do(1, 5), jogo, 0, evento_gol);
    EXPECT_EQ(m.eventos_do_dia[ev].tipo, evento_gol_contra);
    EXPECT_EQ(m.eventos_do_dia[ev].clube, 0);
    const std::int32_t ev2 = registra_evento(m, time_fora, jogador_do(1, 5), jogo, 0, evento_gol);
    EXPECT_EQ(m.eventos_do_dia[ev2].tipo, evento_gol);
    EXPECT_EQ(m.eventos_do_dia[ev2].clube, 1);
    EXPECT_EQ(registra_evento(m, time_casa, 1, 99, 0, evento_gol), -1);
    EXPECT_EQ(passo_partida(m, 0), -1);
    EXPECT_EQ(passo_partida(m, 99), -1);
}

TEST_F(PassoTest, AutorDoGolPelaAreaEGolContraNaDefesa) {
    // Area 11 from the first slot of its row: the atacante on 24.
    m.rng.impoe({0, 0});
    EXPECT_EQ(escolhe_autor_gol(m, j().escalacao[time_casa], false), jogador_do(0, 15));
    // An own goal comes from area 2 (91 in 100): the zagueiro on slot 6.
    m.rng.impoe({0, 90, 0});
    EXPECT_EQ(escolhe_autor_gol(m, j().escalacao[time_casa], true), jogador_do(0, 5));
    // Area 5 otherwise: slot 12 is empty, 15 too, then 11.
    m.rng.impoe({0, 91, 0});
    EXPECT_EQ(escolhe_autor_gol(m, j().escalacao[time_casa], true), jogador_do(0, 9));
    // Nobody on the pitch: no scorer.
    for (std::int32_t e = 1; e <= num_titulares; ++e)
        m.jogadores[casa().titulares[e]].escalado = 0;
    EXPECT_EQ(escolhe_autor_gol(m, j().escalacao[time_casa], false), -1);
    EXPECT_EQ(escolhe_jogador_area(m, j().escalacao[time_casa], -1), -1);
    EXPECT_EQ(escolhe_autor_gol(m, 99, false), -1);
}

// Garbage in the records (player, club, line-up and slot indices) never crashes a match: rules that find
// nobody produce nothing and play goes on.
TEST(Partida, EntradasInvalidasNaoDerrubamAPartida) {
    for (std::uint64_t semente = 1; semente <= 10; ++semente) {
        Mundo m = mundo_dois_clubes(semente);
        m.fluxo_rapido = false;
        const std::int32_t jogo = prepara_jogo(m);
        escalacao_& casa = m.escalacoes[m.jogos[jogo].escalacao[time_casa]];
        casa.titulares[3] = 99999;
        casa.titulares[entrada_goleiro] = -7;
        casa.posicao_campo[4] = 77;
        casa.reservas[1] = 123456;
        casa.reservas[2] = -1;
        m.times[0].batedor = 424242;
        m.jogadores[casa.titulares[5]].energia = 1000;
        m.jogadores[casa.titulares[6]].idade = -3;
        m.jogadores[casa.titulares[7]].habilidade1 = 99;
        if (semente % 2) m.jogos[jogo].escalacao[time_fora] = 55;
        if (semente % 3 == 0) m.jogos[jogo].clube[time_fora] = -9;
        joga_ate_o_fim(m);
        EXPECT_EQ(m.jogos[jogo].passo, m.jogos[jogo].ultimo_passo);
        EXPECT_GE(disputa_penaltis(m, jogo), 1);
    }
    Mundo m = mundo_dois_clubes(1);
    const std::int32_t jogo = jogo_manual(m);
    const lance_ l = sorteia_lance(m, 5, 3, 0, jogo);
    EXPECT_EQ(l.codigo, 0);
    EXPECT_EQ(lance_normal(m, 13, 1, 0, jogo).codigo, 0);
    EXPECT_EQ(sorteia_lance(m, 5, 1, 0, 9).codigo, 0);
}
