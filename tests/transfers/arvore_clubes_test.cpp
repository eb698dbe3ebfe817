// The club browser's list: countries in play with their divisions in order, the clubs outside the
// divisions, foreign clubs under their own countries, national teams left out, each club once.
#include "transfers/arvore_clubes.h"
#include "world/mundo.h"
#include "world/paises.h"

#include <gtest/gtest.h>

TEST(ArvoreClubes, PaisesDivisoesEClubesDeFora) {
    Mundo m;
    // Clubs 0..5 national (country 29), 6..7 foreign (country 5), 8 a national team.
    m.times.resize(9);
    for (std::size_t c = 0; c < 6; ++c)
        m.times[c].pais = pais_brasil;
    m.times[6].pais = 5;
    m.times[7].pais = 5;
    m.times[8].pais = pais_brasil;
    m.estado.num_clubes = 6;
    m.estado.num_estrangeiros = 2;
    pais_ p = novo_pais(pais_brasil);
    p.num_divisoes = 2;
    p.divisoes[0][0] = 3;
    p.divisoes[0][1] = 1;
    p.divisoes[0][2] = 8;  // a national team never shows
    p.divisoes[0][3] = 99; // outside the array
    p.divisoes[1][0] = 0;
    p.divisoes[1][1] = 3; // listed once only
    m.paises.push_back(p);

    const auto a = arvore_clubes(m);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].pais, pais_brasil);
    EXPECT_TRUE(a[0].em_jogo);
    ASSERT_EQ(a[0].grupos.size(), 3u);
    EXPECT_EQ(a[0].grupos[0].divisao, 1);
    EXPECT_EQ(a[0].grupos[0].clubes, (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(a[0].grupos[1].divisao, 2);
    EXPECT_EQ(a[0].grupos[1].clubes, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(a[0].grupos[2].divisao, 0);
    EXPECT_EQ(a[0].grupos[2].clubes, (std::vector<std::int32_t>{2, 4, 5}));
    EXPECT_EQ(a[1].pais, 5);
    EXPECT_FALSE(a[1].em_jogo);
    ASSERT_EQ(a[1].grupos.size(), 1u);
    EXPECT_EQ(a[1].grupos[0].clubes, (std::vector<std::int32_t>{6, 7}));

    // A country in play whose division count is out of range lists no division but keeps its clubs.
    m.paises[0].num_divisoes = 9;
    EXPECT_EQ(arvore_clubes(m)[0].grupos.size(), 3u);
    m.paises[0].num_divisoes = -1;
    const auto b = arvore_clubes(m);
    ASSERT_EQ(b[0].grupos.size(), 1u);
    EXPECT_EQ(b[0].grupos[0].clubes.size(), 6u);
}
