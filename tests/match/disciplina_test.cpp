// Cards, suspensions and injuries.
#include "match/disciplina.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "match/partida.h"
#include "mundo_partida.h"
#include "world/arredonda.h"

using namespace teste_partida;

namespace {

// A 3-4-3 whose only centre back stands on slot 6; no other shape rule fires for a computer side.
const std::vector<no_campo_> um_zagueiro{{0, 1},   {14, 22}, {15, 24}, {16, 20}, {9, 11}, {10, 13},
                                         {11, 14}, {12, 16}, {3, 2},   {2, 9},   {5, 6}};
const std::vector<std::int32_t> banco_sem_16{1, 4, 7, 13, 8, 17};

class DisciplinaTest : public ::testing::Test {
  protected:
    Mundo m = mundo_dois_clubes(7);
    std::int32_t jogo = 0;

    void SetUp() override { jogo = jogo_manual(m); }

    // The next step of the match starts with the ball in `zona` held by `posse`, after `pendente`.
    void prepara_passo(std::int32_t posse, std::int32_t zona, std::int32_t pendente,
                       std::int32_t passo = 40) {
        jogo_& j = m.jogos[jogo];
        j.posse_bola = posse;
        j.zona_bola = zona;
        j.codigo_pendente = pendente;
        j.passo = passo;
    }
};

} // namespace

// The away side fouled; its only centre back, booked earlier today, is booked again: sent off, banned for
// ten league matches by the draw 0 of 35, and the line-up without a centre back falls to a tenth.
TEST_F(DisciplinaTest, SegundoAmareloAoUnicoZagueiroDerrubaAEscalacao) {
    for (const bool humano : {false, true}) {
        SCOPED_TRACE(humano);
        m.times[1].humano = humano ? 1 : 0;
        const std::int32_t fora = escalacao_manual(m, 1, um_zagueiro, banco_sem_16);
        m.jogos[jogo].escalacao[time_fora] = fora;
        const std::int32_t zagueiro = jogador_do(1, 5);
        m.amarelados_do_dia = {zagueiro};
        const escalacao_ antes = m.escalacoes[fora];
        EXPECT_EQ(antes.formacao_irregular, humano ? 1 : 0); // a human side with one centre back is irregular

        prepara_passo(time_casa, 5, pendente_falta);
        // card roll, area roll (71..99: back rows), row 2 of 3, first slot tried, no keeper swap, ban draw
        m.rng.impoe({99, 80, 1, 0, 0, 0});
        const std::int32_t ev = passo_partida(m, jogo);

        ASSERT_GE(ev, 0);
        const evento_ e = m.eventos_do_dia[ev];
        EXPECT_EQ(e.tipo, evento_cartao);
        EXPECT_EQ(e.extra, cartao_segundo_amarelo);
        EXPECT_EQ(e.jogador, zagueiro);
        EXPECT_EQ(e.clube, 1);
        EXPECT_EQ(m.jogos[jogo].vermelhos[time_fora], 1);
        EXPECT_EQ(m.jogos[jogo].codigo_pendente, pendente_cartao);
        EXPECT_EQ(m.jogadores[zagueiro].escalado, 0);
        EXPECT_EQ(m.jogadores[zagueiro].suspensao[tipo_liga], 10);
        EXPECT_EQ(m.jogadores[zagueiro].cartoes_total, 1);

        const escalacao_& depois = m.escalacoes[fora];
        if (!humano) {
            // Without the centre back (60 on zones 2 and 3) every value is a tenth.
            for (std::int32_t z = 1; z <= num_zonas; ++z) {
                const std::int32_t sem = antes.ataque[z] - (z == 2 || z == 3 ? 60 : 0);
                EXPECT_EQ(depois.ataque[z], arredonda(sem * 0.1)) << z;
                EXPECT_EQ(depois.defesa[z], arredonda(sem * 0.1)) << z;
            }
            EXPECT_EQ(depois.forca_goleiro, 6);
            EXPECT_EQ(depois.formacao_irregular, 0);
        } else {
            EXPECT_EQ(depois.formacao_irregular, 1);
            EXPECT_LT(depois.forca_goleiro, antes.forca_goleiro);
        }
        m.jogadores[zagueiro].escalado = 1;
        m.jogadores[zagueiro].suspensao[tipo_liga] = 0;
        m.jogadores[zagueiro].cartoes_total = 0;
        m.jogos[jogo].vermelhos[time_fora] = 0;
    }
}

TEST_F(DisciplinaTest, CartoesDoPassoAposFalta) {
    const std::int32_t fora = m.jogos[jogo].escalacao[time_fora];
    std::vector<std::int32_t> pedidos;
    m.rng.registra(&pedidos);
    // First booking, then the second one of the same player: sent off.
    m.rng.impoe({94, 80, 1, 0, 0});
    const cartao_ a = cartao_apos_falta(m, fora, 10);
    EXPECT_EQ(a.tipo, cartao_amarelo);
    EXPECT_EQ(m.amarelados_do_dia, std::vector<std::int32_t>{a.jogador});
    EXPECT_EQ(m.jogadores[a.jogador].escalado, 1);
    m.rng.impoe({95, 80, 1, 0, 0});
    const cartao_ b = cartao_apos_falta(m, fora, 10);
    EXPECT_EQ(b.jogador, a.jogador);
    EXPECT_EQ(b.tipo, cartao_segundo_amarelo);
    EXPECT_EQ(m.jogadores[a.jogador].escalado, 0);

    // No booking roll: a straight red needs Random(700) = 1 before step 90, Random(400) = 1 after.
    pedidos.clear();
    m.rng.impoe({93, 0});
    EXPECT_EQ(cartao_apos_falta(m, fora, 89).jogador, -1);
    EXPECT_EQ(pedidos, (std::vector<std::int32_t>{100, 700}));
    pedidos.clear();
    m.rng.impoe({93, 1, 80, 1, 0, 0});
    const cartao_ c = cartao_apos_falta(m, fora, 90);
    EXPECT_EQ(pedidos[1], 400);
    EXPECT_EQ(c.tipo, cartao_vermelho);
    EXPECT_EQ(m.jogadores[c.jogador].escalado, 0);
    m.rng.registra(nullptr);
}

TEST(Suspensao, JogosPorSorteio) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> casos{{0, 10}, {1, 5},  {2, 5},  {3, 3}, {5, 3},
                                                                   {6, 2},  {15, 2}, {16, 1}, {34, 1}};
    for (const auto& [r, jogos] : casos)
        EXPECT_EQ(jogos_suspensao(r), jogos) << r;
}

// Cards count for today's competition kind only, and each kind serves its own bans.
TEST(Suspensao, CumpridaPorTipoDeCompeticao) {
    Mundo m = mundo_dois_clubes(3);
    const std::int32_t p = jogador_do(0, 9);
    m.estado.tipo_dia = tipo_copa;
    consequencias_cartao(m, p, cartao_amarelo);
    m.rng.impoe({3});
    consequencias_cartao(m, p, cartao_vermelho);
    jogador_& j = m.jogadores[p];
    EXPECT_EQ(j.amarelos[tipo_copa], 1);
    EXPECT_EQ(j.suspensao[tipo_copa], 3);
    EXPECT_EQ(j.amarelos[tipo_liga], 0);
    EXPECT_EQ(j.suspensao[tipo_liga], 0);
    EXPECT_EQ(j.cartoes_total, 2);

    j.amarelos[tipo_liga] = 3;
    j.suspensao[tipo_estadual] = 1;
    EXPECT_FALSE(pode_jogar_tipo(m, p, tipo_liga));
    EXPECT_FALSE(pode_jogar_tipo(m, p, tipo_copa));
    EXPECT_FALSE(pode_jogar_tipo(m, p, tipo_estadual));
    EXPECT_TRUE(pode_jogar_tipo(m, p, tipo_amistoso));

    // A league day: the three yellows cost this match and are wiped; the other kinds wait for theirs.
    const candidatos_ c = candidatos_escalacao(m, 0, tipo_liga);
    EXPECT_EQ(std::count(c.jogadores.begin(), c.jogadores.end(), p), 0);
    cumpre_suspensoes(m, tipo_liga);
    EXPECT_EQ(j.amarelos[tipo_liga], 0);
    EXPECT_EQ(j.suspensao[tipo_copa], 3);
    EXPECT_EQ(j.suspensao[tipo_estadual], 1);
    cumpre_suspensoes(m, tipo_copa);
    EXPECT_EQ(j.suspensao[tipo_copa], 2);
    EXPECT_EQ(j.amarelos[tipo_copa], 1);
    cumpre_suspensoes(m, tipo_estadual);
    EXPECT_EQ(j.suspensao[tipo_estadual], 0);
    EXPECT_TRUE(pode_jogar_tipo(m, p, tipo_liga));
    EXPECT_TRUE(pode_jogar_tipo(m, p, tipo_estadual));

    // A kind outside 0..10 touches nothing.
    cumpre_suspensoes(m, 1001);
    EXPECT_EQ(j.suspensao[tipo_copa], 2);
}

TEST(Lesao, SemanasForcaEData) {
    struct caso_ {
        std::int32_t idade, energia, habilidade1, habilidade2;
        std::vector<std::int32_t> sorteios;
        std::int32_t forca, dias;
    };
    const std::vector<caso_> casos{
        {24, 40, hab_passe, hab_passe, {0}, 57, 16},            // 1 + 1 weeks, -3
        {24, 40, hab_resistencia, hab_passe, {0}, 59, 9},       // a week less, 2 back
        {24, 40, hab_passe, hab_resistencia, {0}, 58, 16},      // 1 back
        {28, 80, hab_passe, hab_passe, {2, 0}, 56, 23},         // 0 + 1 + 2 weeks, -4
        {45, 90, hab_passe, hab_passe, {0, 0}, 60, 30},         // 4 weeks, nothing lost at 41..60
        {65, 30, hab_passe, hab_passe, {3, 0}, 50, 72},         // 1 + 6 + 3 weeks, -10
        {19, 60, hab_passe, hab_passe, {1, 5}, 58, 7 * 20 + 2}, // serious: 15 + 5 weeks
    };
    for (const caso_& c : casos) {
        Mundo m = mundo_dois_clubes(1);
        const std::int32_t p = jogador_do(0, 9);
        jogador_& j = m.jogadores[p];
        j.idade = c.idade;
        j.energia = c.energia;
        j.habilidade1 = c.habilidade1;
        j.habilidade2 = c.habilidade2;
        m.rng.impoe(c.sorteios);
        consequencias_lesao(m, p);
        EXPECT_EQ(j.forca, c.forca) << c.idade;
        EXPECT_EQ(j.lesionado_ate, hoje() + c.dias) << c.idade;
    }
}

// After a card, the fouled home side's attacker in zone 11 is hurt; the computer brings on the bench
// atacante; the log holds the injury and the substitution after it.
TEST_F(DisciplinaTest, LesaoComSubstitutoDoBanco) {
    prepara_passo(time_casa, 11, pendente_cartao);
    // first slot of row 11 tried is 23, no keeper swap, Random(26) = 1, no serious injury
    m.rng.impoe({0, 0, 1, 0});
    const std::int32_t ev = passo_partida(m, jogo);
    const std::int32_t lesionado = jogador_do(0, 15);
    const std::int32_t substituto = jogador_do(0, 16);
    ASSERT_GE(ev, 0);
    ASSERT_EQ(m.eventos_do_dia.size(), 2u);
    EXPECT_EQ(m.eventos_do_dia[0].tipo, evento_lesao);
    EXPECT_EQ(m.eventos_do_dia[0].jogador, lesionado);
    EXPECT_EQ(m.eventos_do_dia[0].extra, substituto);
    EXPECT_EQ(m.eventos_do_dia[1].tipo, evento_substituicao_lesao);
    EXPECT_EQ(m.eventos_do_dia[1].jogador, lesionado);
    EXPECT_EQ(m.eventos_do_dia[1].extra, substituto);
    const jogo_& j = m.jogos[jogo];
    EXPECT_EQ(j.lesoes[time_casa], 1);
    EXPECT_EQ(j.substituicoes_restantes[time_casa], 2);
    EXPECT_EQ(j.codigo_pendente, pendente_lesao);
    const escalacao_& e = m.escalacoes[j.escalacao[time_casa]];
    EXPECT_EQ(e.titulares[2], substituto);
    EXPECT_EQ(e.posicao_campo[2], 24);
    EXPECT_EQ(e.reservas[6], -1);
    EXPECT_EQ(m.jogadores[lesionado].escalado, 0);
    EXPECT_EQ(m.jogadores[substituto].escalado, 1);
    EXPECT_EQ(m.jogadores[substituto].jogou, 1);
    EXPECT_EQ(m.jogadores[lesionado].lesionado_ate, hoje() + 7 * 1 + 2);

    // Without a substitution left the side plays on a man short.
    Mundo m2 = mundo_dois_clubes(7);
    const std::int32_t jogo2 = jogo_manual(m2);
    m2.jogos[jogo2].substituicoes_restantes[time_casa] = 0;
    m2.rng.impoe({0, 0, 1});
    const lesao_ l = lesao_apos_falta(m2, m2.jogos[jogo2].escalacao[time_casa], 11, jogo2);
    EXPECT_EQ(l.lesionado, lesionado);
    EXPECT_EQ(l.substituto, -1);
    EXPECT_EQ(m2.escalacoes[m2.jogos[jogo2].escalacao[time_casa]].titulares[2], lesionado);
}
