/*
 * These tests cover how titles are recorded and how they feed club reputation.
 * `reputacao_por_pontos` maps accumulated points to a level from 0 to 5. `registra_titulo` appends
 * a record with season, competition number, club and coach, and may add reputation points.
 * `campeao` looks back through the records for a season's winner. `mundo_com_copas` registers the
 * cup competitions so that `numero_competicao` has numbers for them.
 */
#include "season/titulos.h"

#include "mundo_ligas.h"
#include "season/competicoes.h"
#include "season/tipos_competicao.h"

#include <gtest/gtest.h>

using teste_ligas::mundo_ligas;

namespace {

Mundo mundo_com_copas() {
    Mundo m = mundo_ligas(2, 2, 0);
    m.estado.jogar_copa = 1;
    m.estado.jogar_copa_mundo = 1;
    // `monta_registro` runs after the cup switches are set, so the register includes the cup and
    // the world cup.
    monta_registro(m);
    return m;
}

} // namespace

TEST(Titulos, ReputacaoPorPontos) {
    struct caso {
        std::int32_t pontos, reputacao;
    };
    // Thresholds as tested: up to 10 points gives 0, 11–100 gives 1, 101–999 gives 2, 1000–9999
    // gives 3, 10000–99999 gives 4, and 100000 or more gives 5. Negative points give 0.
    for (const caso& c : {caso{0, 0},
                          {10, 0},
                          {11, 1},
                          {100, 1},
                          {101, 2},
                          {999, 2},
                          {1000, 3},
                          {9999, 3},
                          {10000, 4},
                          {99999, 4},
                          {100000, 5},
                          {-5, 0}})
        EXPECT_EQ(reputacao_por_pontos(c.pontos), c.reputacao) << c.pontos;
}

TEST(Titulos, RegistroEPontosDeReputacao) {
    struct caso {
        const char* nome;
        std::int32_t tipo, dono, colocacao, subcodigo, reputacao, pontos_antes, pontos_depois,
            reputacao_depois;
    };
    // As tested, a first-division title adds 500 points and second place adds 90 (20 to 110,
    // reputation 1 to 2). A cup adds 200 for the winner and 50 for the runner-up. Second-division
    // titles and national-team titles add nothing. Reputation is recomputed from the new total but
    // never lowered, and a club already at 5 gains no points.
    const caso casos[] = {
        {"campeão da 1ª divisão", tipo_liga, pais_brasil, 1, 1, 0, 0, 500, 2},
        {"vice da 1ª divisão", tipo_liga, pais_brasil, 2, 1, 1, 20, 110, 2},
        {"campeão da 2ª divisão não soma", tipo_liga, pais_brasil, 1, 2, 0, 0, 0, 0},
        {"vice da copa", tipo_copa, pais_brasil, 2, -1, 0, 0, 50, 1},
        {"campeão da copa sobe a 3", tipo_copa, pais_brasil, 1, -1, 2, 900, 1100, 3},
        {"reputação nunca desce", tipo_copa, pais_brasil, 2, -1, 4, 0, 50, 4},
        {"reputação 5 não soma mais", tipo_liga, pais_brasil, 1, 1, 5, 200000, 200000, 5},
        {"120 mil pontos e reputação 4", tipo_liga, pais_brasil, 1, 1, 4, 120000, 120500, 5},
        {"seleções não somam", tipo_copa_mundo, -1, 1, -1, 0, 0, 0, 0},
    };
    for (const caso& c : casos) {
        // Each case starts from a fresh world, so the register holds exactly the one new record.
        Mundo m = mundo_com_copas();
        m.estado.temporada = 7;
        time_& t = m.times[4];
        t.reputacao = c.reputacao;
        t.pontos_reputacao = c.pontos_antes;
        registra_titulo(m, c.tipo, 4, c.dono, c.colocacao, c.subcodigo);
        ASSERT_EQ(m.registro_titulos.size(), 1u) << c.nome;
        const titulo_& r = m.registro_titulos[0];
        EXPECT_EQ(r.temporada, 7) << c.nome;
        EXPECT_EQ(r.competicao, numero_competicao(m, c.tipo, c.dono, c.subcodigo)) << c.nome;
        EXPECT_NE(r.competicao, 0) << c.nome;
        EXPECT_EQ(r.clube, 4) << c.nome;
        EXPECT_EQ(r.colocacao, c.colocacao) << c.nome;
        EXPECT_EQ(r.tecnico, 4) << c.nome;
        EXPECT_EQ(t.pontos_reputacao, c.pontos_depois) << c.nome;
        EXPECT_EQ(t.reputacao, c.reputacao_depois) << c.nome;
    }
}

TEST(Titulos, SelecaoSemTecnicoEClubeInvalido) {
    Mundo m = mundo_com_copas();
    m.times[3].tecnico = -1;
    m.times[3].estado = 12;
    // A national team without a coach is recorded with 50000 plus its `estado` field as the coach
    // (here 12, giving 50012).
    registra_titulo(m, tipo_copa_mundo, 3, -1, 1, -1);
    ASSERT_EQ(m.registro_titulos.size(), 1u);
    EXPECT_EQ(m.registro_titulos[0].tecnico, 50012);
    // A club without coach in a club competition keeps -1.
    registra_titulo(m, tipo_liga, 3, pais_brasil, 2, 1);
    EXPECT_EQ(m.registro_titulos[1].tecnico, -1);
    // Club indices 500 and -1 add no record, so the count stays at 2.
    registra_titulo(m, tipo_liga, 500, pais_brasil, 1, 1);
    registra_titulo(m, tipo_liga, -1, pais_brasil, 1, 1);
    EXPECT_EQ(m.registro_titulos.size(), 2u);
    // No coach, no coach title.
    registra_titulo_tecnico(m, tipo_liga, 3, 1, 2, pais_brasil);
    EXPECT_TRUE(m.titulos_tecnicos.empty());
}

TEST(Titulos, Campeao) {
    Mundo m = mundo_com_copas();
    // With no records yet, the lookup gives -1.
    EXPECT_EQ(campeao(m, tipo_liga, pais_brasil, 3), -1);
    m.estado.temporada = 3;
    registra_titulo(m, tipo_liga, 5, pais_brasil, 2, 1);
    registra_titulo(m, tipo_liga, 6, pais_brasil, 1, 1);
    registra_titulo(m, tipo_liga, 21, pais_brasil, 1, 2);
    registra_titulo(m, tipo_copa, 7, pais_brasil, 1, -1);
    m.estado.temporada = 4;
    registra_titulo(m, tipo_liga, 8, pais_brasil, 1, 1);
    // For season 3 the winner is club 6. The runner-up (club 5) and the second-division winner
    // (club 21) are not chosen.
    EXPECT_EQ(campeao(m, tipo_liga, pais_brasil, 3), 6);
    EXPECT_EQ(campeao(m, tipo_liga, pais_brasil, 4), 8);
    EXPECT_EQ(campeao(m, tipo_copa, pais_brasil, 3), 7);
    EXPECT_EQ(campeao(m, tipo_copa, pais_brasil, 4), -1);
    // A season with no title yet gives -1.
    EXPECT_EQ(campeao(m, tipo_liga, pais_brasil, 5), -1);
}
