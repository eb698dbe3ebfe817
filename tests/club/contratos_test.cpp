#include "club/contratos.h"

#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

time_ clube(std::int32_t pais, std::int32_t nivel, std::int32_t divisao, std::int64_t caixa = 0) {
    time_ t;
    t.pais = pais;
    t.nivel = nivel;
    t.divisao = divisao;
    t.caixa = caixa * escala_dinheiro;
    return t;
}

jogador_ jogador(std::int32_t posicao, std::int32_t forca, std::int32_t idade, bool estrela = false,
                 bool titular = false) {
    jogador_ j;
    j.posicao = posicao;
    j.forca = forca;
    j.idade = idade;
    j.estrela = estrela;
    j.titular = titular;
    j.time = 0;
    return j;
}

} // namespace

TEST(SalarioJusto, ExemplosDaRegra) {
    // A 33-year-old star striker at a rich club of division 1: (750 + 50 + 50 + 50) × 60 + 250 × 60 - 300.
    EXPECT_EQ(salario_justo(jogador(atacante, 60, 33, true), clube(65, 21, 1, 15'000'000)), 68'700);
    // A weak goalkeeper of a regional-pool club gets the floor.
    EXPECT_EQ(salario_justo(jogador(goleiro, 1, 25), clube(29, 5, 0)), salario_minimo);
    struct caso {
        std::int32_t posicao, forca, idade;
        time_ t;
        std::int32_t salario;
    };
    for (const caso& c : {caso{meio_campo, 50, 25, clube(29, 15, 1), 600 * 50},
                          {lateral, 50, 25, clube(29, 15, 2), 470 * 50},
                          {zagueiro, 50, 25, clube(3, 15, 3), 460 * 50},
                          {atacante, 50, 25, clube(97, 15, 4), 500 * 50},
                          {meio_campo, 50, 25, clube(104, 15, 0), 450 * 50},
                          {meio_campo, 50, 25, clube(29, 21, 1, 20'000'001), 750 * 50},
                          {meio_campo, 50, 25, clube(29, 15, 1, 20'000'000), 650 * 50},
                          {meio_campo, 50, 25, clube(29, 15, 1, 10'000'000), 600 * 50},
                          {meio_campo, 50, 40, clube(29, 15, 1), 600 * 50 - 300 * 8}})
        EXPECT_EQ(salario_justo(jogador(c.posicao, c.forca, c.idade), c.t), c.salario);
}

TEST(ValorMercado, BasesEIdade) {
    // Europe, level 20: base 600; age 34 adds nothing; V = 600 × 4 × 50².
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 50, 34), clube(3, 20, 1), 1), 6'000'000);
    // South America: 366 + 15 × (32 - 28) = 426.
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 10, 28), clube(29, 25, 1), 1), 426 * 400);
    // Below 20: 27 per year below 32; 20..25 outside Europe: 20 per year.
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 10, 18), clube(10, 10, 1), 1), (326 + 27 * 14) * 400);
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 10, 22), clube(38, 10, 1), 1), (300 + 20 * 10) * 400);
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 10, 22), clube(3, 10, 1), 1), (366 + 28 * 10) * 400);
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 10, 33), clube(3, 12, 1), 1), (400 + 50 * 2) * 400);
    // A 40-year-old whose base falls to 0 or below is valued with 100.
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 10, 40), clube(29, 25, 1), 1), 100 * 400);
    // Stars and starters.
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 10, 34, true), clube(3, 22, 1), 1), 2250 * 400);
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 10, 34, true), clube(3, 21, 1), 1), 1500 * 400);
    EXPECT_EQ(valor_mercado(jogador(meio_campo, 10, 34, true, true), clube(29, 21, 1), 1), 703 * 400);
}

TEST(ValorMercado, GolsEAcademia) {
    jogador_ j = jogador(meio_campo, 50, 34);
    j.gols_total = 30;
    // 10 goals a season: +10 %.
    EXPECT_EQ(valor_mercado(j, clube(3, 20, 1), 3), 6'600'000);
    // Goals a season rounded to even: 7.5 gives +8 %, 12.5 gives +12 %.
    j.gols_total = 15;
    EXPECT_EQ(valor_mercado(j, clube(3, 20, 1), 2), 6'480'000);
    j.gols_total = 25;
    EXPECT_EQ(valor_mercado(j, clube(3, 20, 1), 2), 6'720'000);
    j.gols_total = 30;
    // No goals counted before the first season.
    EXPECT_EQ(valor_mercado(j, clube(3, 20, 1), 0), 6'000'000);
    j.gols_total = 1000;
    EXPECT_EQ(valor_mercado(j, clube(3, 20, 1), 1), 12'000'000); // at most +100 %
    // A junior valued 6 000 000 before the academy price with talent 7 is worth 1 400 000.
    jogador_ junior = jogador(meio_campo, 50, 34);
    junior.junior = 1;
    junior.talento = 7;
    EXPECT_EQ(valor_mercado(junior, clube(3, 20, 1), 1), 1'400'000);
    // So is a professional promoted this season, but not one who never came from the academy.
    jogador_ promovido = jogador(meio_campo, 50, 34);
    promovido.talento = 7;
    promovido.temporada_promovido = 2;
    EXPECT_EQ(valor_mercado(promovido, clube(3, 20, 1), 2), 1'400'000);
    EXPECT_EQ(valor_mercado(promovido, clube(3, 20, 1), 3), 6'000'000);
    promovido.temporada_promovido = 0;
    EXPECT_EQ(valor_mercado(promovido, clube(3, 20, 1), 0), 6'000'000);
}

TEST(ValorMercado, PeloIndiceDoMundo) {
    Mundo m;
    m.estado.temporada = 1;
    m.times.push_back(clube(3, 20, 1));
    m.jogadores.push_back(jogador(meio_campo, 50, 34));
    jogador_ sem_clube = jogador(meio_campo, 50, 34);
    sem_clube.time = -1;
    m.jogadores.push_back(sem_clube);
    EXPECT_EQ(valor_mercado(m, 0), 6'000'000);
    EXPECT_EQ(salario_justo(m, 0), 750 * 50 - 300 * 2);
    EXPECT_EQ(valor_mercado(m, 1), 0);
    EXPECT_EQ(salario_justo(m, 1), 0);
    EXPECT_EQ(valor_mercado(m, 2), 0);
    EXPECT_EQ(salario_justo(m, -1), 0);
}
