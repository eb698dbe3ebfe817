/*
 * Tests the rules and tables from nomes.h: how a player's role follows from position and
 * characteristics, how out-of-range characteristics are repaired, how characteristics turn into
 * text, and the fixed name lookups. The lookups return an empty string for indexes outside their
 * tables. Both texto_habilidades overloads are covered, including the one that repairs the player
 * record before formatting it.
 */
#include <gtest/gtest.h>

#include "world/nomes.h"

namespace {

// A position, two characteristics and the role expected from calcula_funcao.
struct caso_funcao {
    std::int32_t posicao, h1, h2, funcao;
};

class RegraFuncao : public ::testing::TestWithParam<caso_funcao> {};

TEST_P(RegraFuncao, DerivaDaPosicaoEHabilidades) {
    const auto c = GetParam();
    EXPECT_EQ(calcula_funcao(c.posicao, c.h1, c.h2), c.funcao)
        << "posicao " << c.posicao << " " << c.h1 << "/" << c.h2;
}

// The order of the pair matters: a lateral with hab_desarme then hab_velocidade gets 0, but
// hab_velocidade then hab_desarme gets 1. Goalkeepers, centre-backs and unknown positions such as
// 7 or -1 always get 0.
INSTANTIATE_TEST_SUITE_P(Casos, RegraFuncao,
                         ::testing::Values(
                             // laterals
                             caso_funcao{lateral, hab_cruzamento, hab_marcacao, 1},
                             caso_funcao{lateral, hab_desarme, hab_velocidade, 0},
                             caso_funcao{lateral, hab_passe, hab_marcacao, 0},
                             caso_funcao{lateral, hab_passe, hab_cabeceio, 1},
                             caso_funcao{lateral, hab_resistencia, hab_velocidade, 1},
                             caso_funcao{lateral, hab_cabeceio, hab_resistencia, 0},
                             caso_funcao{lateral, hab_velocidade, hab_desarme, 1},
                             // midfielders
                             caso_funcao{meio_campo, hab_resistencia, hab_velocidade, 1},
                             caso_funcao{meio_campo, hab_desarme, hab_passe, 0},
                             caso_funcao{meio_campo, hab_cabeceio, hab_marcacao, 0},
                             caso_funcao{meio_campo, hab_cabeceio, hab_drible, 1},
                             caso_funcao{meio_campo, hab_armacao, hab_desarme, 1},
                             // forwards
                             caso_funcao{atacante, hab_drible, hab_finalizacao, 2},
                             caso_funcao{atacante, hab_finalizacao, hab_cabeceio, 1},
                             caso_funcao{atacante, hab_marcacao, hab_velocidade, 0},
                             caso_funcao{atacante, hab_cabeceio, hab_velocidade, 1},
                             // always 0
                             caso_funcao{goleiro, hab_reflexo, hab_saida_gol, 0},
                             caso_funcao{zagueiro, hab_velocidade, hab_passe, 0},
                             caso_funcao{7, hab_velocidade, hab_drible, 0},
                             caso_funcao{-1, hab_drible, hab_drible, 0}));

// Goes through every position with characteristics from -1 to 14, out-of-range values included.
// Only an atacante may get 2, and a zagueiro always gets 0.
TEST(RegraFuncao, NuncaProduzAlaNemLibero) {
    for (std::int32_t p = 0; p < num_posicoes; ++p)
        for (std::int32_t a = -1; a <= 14; ++a)
            for (std::int32_t b = -1; b <= 14; ++b) {
                const auto f = calcula_funcao(p, a, b);
                EXPECT_GE(f, 0);
                EXPECT_LE(f, p == atacante ? 2 : 1);
                if (p == lateral || p == meio_campo || p == zagueiro) {
                    EXPECT_NE(f, 2);
                }
                if (p == zagueiro) {
                    EXPECT_EQ(f, 0);
                }
            }
}

// Out-of-range values are replaced by defaults that depend on the position. A goalkeeper gets
// hab_colocacao and hab_def_penalti, and outfield players get hab_velocidade for the first and
// hab_passe for the second. A value that is already valid, in either slot, is kept.
TEST(ReparaHabilidades, ValoresForaDaTabela) {
    struct caso {
        std::int32_t posicao, h1, h2, r1, r2;
    };
    const caso casos[] = {
        {goleiro, 20, 20, hab_colocacao, hab_def_penalti},
        {atacante, 20, -3, hab_velocidade, hab_passe},
        {lateral, hab_cruzamento, 14, hab_cruzamento, hab_passe},
        {zagueiro, -1, hab_desarme, hab_velocidade, hab_desarme},
        {meio_campo, hab_passe, hab_drible, hab_passe, hab_drible},
    };
    for (const auto& c : casos) {
        jogador_ j;
        j.posicao = c.posicao;
        j.habilidade1 = c.h1;
        j.habilidade2 = c.h2;
        repara_habilidades(j);
        EXPECT_EQ(j.habilidade1, c.r1);
        EXPECT_EQ(j.habilidade2, c.r2);
    }
}

// The jogador_ overload writes the repaired values (0 and 1) back into the record before it builds
// the text.
TEST(TextoHabilidades, RepararGravaNoRegistroEMostraAbreviacoes) {
    jogador_ j;
    j.posicao = goleiro;
    j.habilidade1 = 20;
    j.habilidade2 = 20;
    const auto c = texto_habilidades(j);
    EXPECT_EQ(j.habilidade1, 0);
    EXPECT_EQ(j.habilidade2, 1);
    EXPECT_EQ(c.texto, "Col/Def");
    EXPECT_EQ(c.dica, "Colocação/Def. penalti");
}

// Two distinct characteristics give abbreviations joined by "/" with the full names as the hint.
// The same characteristic twice gives its full name and an empty hint.
TEST(TextoHabilidades, UmaOuDuasCaracteristicas) {
    EXPECT_EQ(texto_habilidades(hab_finalizacao, hab_cabeceio).texto, "Fin/Cab");
    EXPECT_EQ(texto_habilidades(hab_finalizacao, hab_cabeceio).dica, "Finalização/Cabeceio");
    const auto unica = texto_habilidades(hab_velocidade, hab_velocidade);
    EXPECT_EQ(unica.texto, "Velocidade");
    EXPECT_TRUE(unica.dica.empty());
}

// The texts are compared verbatim, including spacing and spelling, so any edit to a table entry
// has to be made here as well.
TEST(Tabelas, TextosNasPosicoesCertas) {
    EXPECT_EQ(nome_pais(0), "Afeganistão");
    EXPECT_EQ(nome_pais(18), "Bahrain ");
    EXPECT_EQ(nome_pais(pais_brasil), "Brasil");
    EXPECT_EQ(nome_pais(201), "Zimbabue");
    EXPECT_EQ(nome_pais(pais_personalizado), "Personalizado");
    EXPECT_EQ(nome_pais(203), "");
    EXPECT_EQ(nome_pais(-1), "");
    EXPECT_EQ(sigla_estado(25), "SP");
    EXPECT_EQ(nome_estado(11), "Mato Grosso Sul");
    EXPECT_EQ(adjetivo_estado(22), "Gaúcho");
    EXPECT_EQ(adjetivo_estado(27), "");
    EXPECT_EQ(nome_funcao(lateral, 1), "Ofensivo");
    EXPECT_EQ(nome_funcao(zagueiro, 1), "Líbero");
    EXPECT_EQ(nome_funcao(goleiro, 3), "Normal");
    EXPECT_EQ(nome_funcao(atacante, 3), "n/a");
    EXPECT_EQ(nome_funcao(5, 0), "");
    EXPECT_EQ(letra_posicao(meio_campo), "M");
    EXPECT_EQ(nome_posicao(meio_campo), "Meio Campo");
    EXPECT_EQ(letra_lado(1), "E");
    EXPECT_EQ(nome_lado(0), "Direito");
    EXPECT_EQ(abrev_habilidade(hab_saida_gol), "Sai");
    EXPECT_EQ(nome_reputacao(5), "Mundial");
    EXPECT_EQ(nome_formacao(5), "4-4-2");
    EXPECT_EQ(nome_formacao(9), "3-4-3");
    EXPECT_EQ(nome_estilo(2), "Contra-ataque");
    EXPECT_EQ(nome_sistema_estadual(2), "16 times,4 classficados");
    EXPECT_EQ(nome_desempate_estadual(1), "Melhor campanha na 1ª fase");
    EXPECT_EQ(nome_continental1(1), "Liga dos Campeões");
    EXPECT_EQ(letra_grupo(7), "H");
    EXPECT_EQ(letra_grupo(8), "");
}

} // namespace
