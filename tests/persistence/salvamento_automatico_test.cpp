/*
 * Tests salvar_agora, which decides from the "Salvar automaticamente" choice, the moment and
 * whether the game already has a file name if a save happens now, keeping its own count in a
 * salvamento_automatico_ value. The first test gives each case a fresh count; the second reuses
 * one count across seven rounds.
 */
#include "persistence/salvamento_automatico.h"

#include <gtest/gtest.h>
#include <vector>

// Which moments save, for each choice of "Salvar automaticamente", with and without a file already.
TEST(salvamento_automatico, momentos_por_escolha) {
    using o = ocasiao_salvamento;
    struct caso {
        std::int32_t opsalvar;
        o ocasiao;
        bool tem_nome;
        bool salva;
    };
    // For example, choice 2 saves at the main screen and when picking the team, even without a
    // file, while choice 7 never saves.
    const caso casos[] = {
        {0, o::tela_principal, true, false},  {2, o::tela_principal, true, true},
        {3, o::tela_principal, true, false},  {0, o::inicio_temporada, true, false},
        {3, o::inicio_temporada, true, true}, {1, o::inicio_temporada, true, false},
        {1, o::escalar_time, true, true},     {2, o::escalar_time, false, true},
        {3, o::escalar_time, true, false},    {0, o::escalar_time, true, false},
        {0, o::fecha_opcoes, false, false},   {1, o::fecha_opcoes, false, true},
        {3, o::fecha_opcoes, false, true},    {2, o::fecha_opcoes, true, false},
        {7, o::tela_principal, true, false},  {7, o::fecha_opcoes, false, false},
    };
    for (const caso& c : casos) {
        // A fresh count per case keeps earlier cases from reaching the third main screen.
        salvamento_automatico_ contagem;
        EXPECT_EQ(salvar_agora(c.opsalvar, c.ocasiao, c.tem_nome, contagem), c.salva)
            << c.opsalvar << " " << static_cast<int>(c.ocasiao);
    }
}

// "A cada 3 jogos" saves at every third main screen, and only the main screens count.
TEST(salvamento_automatico, a_cada_tres_telas) {
    salvamento_automatico_ contagem;
    std::vector<bool> salvou;
    for (int i = 0; i < 7; ++i) {
        salvou.push_back(salvar_agora(1, ocasiao_salvamento::tela_principal, true, contagem));
        // These saves are interleaved with the main screens, yet the saves still fall on the third
        // and sixth screens.
        EXPECT_TRUE(salvar_agora(1, ocasiao_salvamento::escalar_time, true, contagem));
    }
    EXPECT_EQ(salvou, (std::vector<bool>{false, false, true, false, false, true, false}));
}
