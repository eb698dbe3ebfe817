// The computer coach's line-up, bench and tactics, and the day's preparation.
#include "match/tecnico_computador.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "match/escalacao.h"
#include "mundo_partida.h"
#include "season/partidas.h"

using namespace teste_partida;

TEST(TecnicoComputador, FormacaoPorSorteio) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> casos{
        {0, 1},  {1, 1},  {2, 2},  {3, 2},  {4, 4},  {5, 3},  {6, 3},  {7, 4},  {37, 4},  {38, 5}, {48, 5},
        {49, 6}, {59, 6}, {60, 7}, {64, 7}, {65, 8}, {71, 8}, {72, 9}, {97, 9}, {98, 10}, {99, 10}};
    for (const auto& [r, f] : casos)
        EXPECT_EQ(formacao_sorteada(r), f) << r;
}

// Formation 9 (3-5-2, wing-backs on 10 and 17) for the test squad: each slot takes the best player of
// its position, side and role, then the bench follows its pattern.
TEST(TecnicoComputador, MontaEscalacaoComAlas) {
    Mundo m = mundo_dois_clubes(2);
    m.rng.impoe({80});
    const std::int32_t e = monta_escalacao(m, 0);
    ASSERT_EQ(e, 0);
    EXPECT_EQ(m.times[0].escalacao, e);
    const escalacao_& l = m.escalacoes[e];
    const std::array<std::int32_t, 12> slots{0, 22, 24, 11, 13, 15, 4, 6, 8, 10, 17, 1};
    const std::array<std::int32_t, 12> n{0, 15, 14, 11, 9, 10, 5, 6, 7, 3, 4, 0};
    for (std::int32_t j = 1; j <= num_titulares; ++j) {
        EXPECT_EQ(l.posicao_campo[j], slots[j]) << j;
        EXPECT_EQ(l.titulares[j], jogador_do(0, n[j])) << j;
        EXPECT_EQ(m.jogadores[l.titulares[j]].escalado, 1);
        EXPECT_EQ(m.jogadores[l.titulares[j]].jogou, 1);
    }
    const std::array<std::int32_t, 8> banco{0, 1, 2, 8, 12, 13, 16, 17};
    for (std::int32_t b = 1; b <= num_reservas; ++b) {
        EXPECT_EQ(l.reservas[b], jogador_do(0, banco[b])) << b;
        EXPECT_EQ(m.jogadores[l.reservas[b]].escalado, 0);
    }
    EXPECT_EQ(rotulo_formacao(l), "3-5-2");
    EXPECT_GT(l.total_ataque, 0);
    EXPECT_EQ(l.reservado, (std::array<std::int32_t, 5>{}));
}

// Injured players and, outside friendlies and national-team tournaments, juniors stay out; an empty
// goalkeeper slot takes a lateral.
TEST(TecnicoComputador, ForaDaEscalacaoELacunas) {
    for (const std::int32_t tipo : {tipo_liga, tipo_amistoso}) {
        Mundo m = mundo_dois_clubes(2);
        m.estado.tipo_dia = tipo;
        m.jogadores[jogador_do(0, 0)].lesionado_ate = hoje() + 1;
        m.jogadores[jogador_do(0, 1)].junior = 1;
        m.rng.impoe({80});
        const escalacao_& l = m.escalacoes[monta_escalacao(m, 0)];
        EXPECT_EQ(l.titulares[entrada_goleiro], jogador_do(0, tipo == tipo_liga ? 2 : 1)) << tipo;
    }
    // A squad of five: what can be filled is, the rest stays empty.
    Mundo m = mundo_dois_clubes(2);
    for (std::int32_t n = 5; n < 18; ++n)
        m.jogadores[jogador_do(0, n)].time = -1;
    const escalacao_& l = m.escalacoes[monta_escalacao(m, 0)];
    const auto vazias = std::count(l.titulares.begin() + 1, l.titulares.end(), 0);
    EXPECT_EQ(vazias, 6);
    EXPECT_EQ(std::count(l.reservas.begin() + 1, l.reservas.end(), 0), num_reservas);
    EXPECT_EQ(monta_escalacao(m, 5), -1);
}

// A computer player with energy below 20 starts at 30..39; a human club's player keeps his.
TEST(TecnicoComputador, EnergiaBaixaSoNoComputador) {
    Mundo m = mundo_dois_clubes(2, 60, 60, true, false);
    m.jogadores[jogador_do(0, 5)].energia = 10;
    m.jogadores[jogador_do(1, 5)].energia = 10;
    m.rng.impoe({7});
    prepara_dia(m, {0, 1});
    EXPECT_EQ(m.jogadores[jogador_do(0, 5)].energia, 10);
    EXPECT_EQ(m.jogadores[jogador_do(1, 5)].energia, 37);
    EXPECT_EQ(m.times[0].escalacao, -1); // the human club's line-up comes from its screen
    EXPECT_EQ(m.times[1].escalacao, 0);
}

TEST(TecnicoComputador, Taticas) {
    struct caso_ {
        std::vector<std::int32_t> sorteios;
        std::int32_t estilo, marcacao, foco;
    };
    const std::vector<caso_> casos{
        {{69, 4, 69}, 0, 2, 0}, {{70, 5, 70}, 1, 0, 1}, {{79, 69, 0}, 1, 0, 0}, {{80, 70, 99}, 2, 1, 1}};
    Mundo m = mundo_dois_clubes(2);
    for (const caso_& c : casos) {
        m.rng.impoe(c.sorteios);
        sorteia_taticas(m, 1);
        EXPECT_EQ(m.times[1].estilo_jogo, c.estilo);
        EXPECT_EQ(m.times[1].marcacao, c.marcacao);
        EXPECT_EQ(m.times[1].foco_ataque, c.foco);
    }
}

// The day's clubs come from the fixtures of today's kind; every player with a club is clamped; the
// suspensions are served after the line-ups are built.
TEST(TecnicoComputador, PreparaDia) {
    Mundo m = mundo_dois_clubes(2);
    acrescenta_clube(m, "Outro", 50);
    acrescenta_clube(m, "Amistoso", 50);
    acrescenta_partida(m.partidas, 1, 0, -1, 1, 0, tipo_liga, 1, hoje());
    acrescenta_partida(m.partidas, 2, 3, -1, -1, -1, tipo_amistoso, 0, hoje());
    acrescenta_partida(m.partidas, 2, 3, -1, 1, 0, tipo_liga, 2, hoje() + 7);
    EXPECT_EQ(clubes_do_dia(m), (std::vector<std::int32_t>{0, 1}));

    jogador_& suspenso = m.jogadores[jogador_do(0, 14)];
    suspenso.suspensao[tipo_liga] = 1;
    suspenso.forca = 130;
    jogador_& outro = m.jogadores[jogador_do(2, 3)];
    outro.idade = 80;
    outro.forca = 0;
    outro.recem_transferido = 1;
    prepara_dia(m);
    EXPECT_EQ(m.times[0].escalacao, 0);
    EXPECT_EQ(m.times[1].escalacao, 1);
    EXPECT_EQ(m.times[2].escalacao, -1);
    EXPECT_EQ(m.escalacoes.size(), 2u);
    const auto& t = m.escalacoes[0].titulares;
    EXPECT_EQ(std::count(t.begin(), t.end(), jogador_do(0, 14)), 0);
    EXPECT_EQ(suspenso.suspensao[tipo_liga], 0);
    EXPECT_EQ(suspenso.forca, 100);
    EXPECT_EQ(outro.idade, 70);
    EXPECT_EQ(outro.forca, 1);
    EXPECT_EQ(outro.recem_transferido, 0);
}
