/*
 * Tests the club-choice helpers against a small hand-built world. Clubs are listed from one
 * division and ordered by the raw character codes of their names. The tests also cover which
 * country the choice starts on, how many divisions a country offers, and the text of the confirm
 * button as each human club is picked.
 */
#include "setup/escolha_clubes.h"

#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

// Adds one club per name in the given order, so a club's index equals its name's position. A
// single country gets two divisions: the first lists up to 20 of those clubs, and the second holds
// only an index with no club behind it.
Mundo mundo_com_nomes(const std::vector<std::string>& nomes) {
    Mundo m;
    for (const std::string& n : nomes) {
        time_ t{};
        t.nome.define(n);
        m.times.push_back(t);
    }
    pais_ p = novo_pais(11);
    p.num_divisoes = 2;
    for (std::size_t i = 0; i < nomes.size() && i < 20; ++i)
        p.divisoes[0][i] = static_cast<std::int32_t>(i);
    p.divisoes[1][0] = 99; // outside the club array
    m.paises.push_back(p);
    return m;
}

} // namespace

TEST(EscolhaClubes, OrdemPorCodigoDosCaracteres) {
    const Mundo m = mundo_com_nomes({"alfa", "Zeta", "Ávila", "Beta", "Zeta", "beta"});
    std::vector<std::int32_t> c = clubes_da_divisao(m, 0, 1);
    ASSERT_EQ(c.size(), 6u);
    // Trace of the expected order: Beta(3), Zeta(1), Zeta(4), alfa(0), beta(5), Ávila(2). The two
    // equal Zeta names keep their index order.
    ordena_por_nome(m, c);
    // Capitals first, then small letters, then accented letters (code page 1252 above 0x7F).
    EXPECT_EQ(c, (std::vector<std::int32_t>{3, 1, 4, 0, 5, 2}));
    // Division 2 lists only index 99, past the six clubs, so it comes back empty. Division 3
    // exceeds num_divisoes, and there is no country 1.
    EXPECT_TRUE(clubes_da_divisao(m, 0, 2).empty());
    EXPECT_TRUE(clubes_da_divisao(m, 0, 3).empty());
    EXPECT_TRUE(clubes_da_divisao(m, 1, 1).empty());
}

TEST(EscolhaClubes, PaisInicialETextoDoBotao) {
    Mundo m = mundo_com_nomes({"a"});
    // With no pais_brasil in the world the first country is chosen. Once pais_brasil is added it
    // wins, and an empty world gives -1.
    EXPECT_EQ(pais_inicial_escolha(m), 0);
    m.paises.push_back(novo_pais(pais_brasil));
    EXPECT_EQ(pais_inicial_escolha(m), 1);
    EXPECT_EQ(pais_inicial_escolha(Mundo{}), -1);
    EXPECT_EQ(divisoes_escolha(m, 0), 2);
    EXPECT_EQ(divisoes_escolha(m, 5), 0);

    // While the index is below the total, the button asks for club index+1; on the last club it
    // starts the game.
    EXPECT_EQ(texto_confirmar_escolha(1, 1), "Iniciar jogo");
    EXPECT_EQ(texto_confirmar_escolha(1, 3), "Escolher time 2");
    EXPECT_EQ(texto_confirmar_escolha(2, 3), "Escolher time 3");
    EXPECT_EQ(texto_confirmar_escolha(3, 3), "Iniciar jogo");
}
