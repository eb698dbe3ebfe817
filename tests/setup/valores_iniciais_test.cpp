/*
 * Tests the formulas that set a new game's starting values. These include the stadium capacity
 * split into four sectors, ticket prices, starting cash, base and drawn player strength, the
 * division a foreign club plays in, and the foreign country list with its quotas. Strength is
 * drawn from a seeded aleatorio, so the observed ranges are repeatable. The shuffle from
 * mercado_inicial is checked for how many draws it takes from the generator and for the order it
 * produces.
 */
#include "setup/valores_iniciais.h"

#include "setup/mercado_inicial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

using quatro = std::array<std::int32_t, 4>;

TEST(ValoresIniciais, LugaresDoEstadio) {
    // 100 splits as 15%, 75%, 9% and 1%. The same shares of 120000 give 18000, 90000, 10800 and
    // 1200.
    EXPECT_EQ(lugares_estadio(100, 1), (quatro{15, 75, 9, 1}));
    // 120000 is a valid capacity; 0, negatives and anything above fall back on the division.
    EXPECT_EQ(lugares_estadio(120000, 1), (quatro{18000, 90000, 10800, 1200}));
    // A capacity of 1 rounds every share to zero, and the leftover seat lands in the last sector.
    EXPECT_EQ(lugares_estadio(1, 2), (quatro{0, 0, 0, 1}));
    EXPECT_EQ(lugares_estadio(0, 1), (quatro{10000, 40000, 4000, 400}));
    EXPECT_EQ(lugares_estadio(-5, 2), (quatro{7000, 30000, 3000, 300}));
    EXPECT_EQ(lugares_estadio(120001, 3), (quatro{6000, 15000, 1500, 100}));
    // Division 0, division 4 and an unknown division 9 all get the same fallback as
    // lugares_divisao(0).
    EXPECT_EQ(lugares_estadio(0, 0), (quatro{2000, 9000, 700, 30}));
    EXPECT_EQ(lugares_estadio(0, 4), (quatro{2000, 9000, 700, 30}));
    EXPECT_EQ(lugares_estadio(0, 9), lugares_divisao(0));
    // Whatever the rounding, the four sectors always add back up to the capacity.
    for (std::int32_t c : {7, 99, 12345, 119999, 120000}) {
        const quatro l = lugares_estadio(c, 1);
        EXPECT_EQ(std::accumulate(l.begin(), l.end(), 0), c);
    }
}

TEST(ValoresIniciais, PrecosECaixa) {
    EXPECT_EQ(precos_divisao(0), (quatro{3, 12, 15, 25}));
    EXPECT_EQ(precos_divisao(1), (quatro{10, 15, 25, 80}));
    EXPECT_EQ(precos_divisao(4), (quatro{3, 12, 15, 30}));
    // The boolean raises division 1's cash from 12 to 15 million. Division -1 falls back to 2
    // million.
    EXPECT_EQ(caixa_divisao(1, true), 15'000'000);
    EXPECT_EQ(caixa_divisao(1, false), 12'000'000);
    EXPECT_EQ(caixa_divisao(3, false), 7'000'000);
    EXPECT_EQ(caixa_divisao(0, true), 2'500'000);
    EXPECT_EQ(caixa_divisao(-1, false), 2'000'000);
}

TEST(ValoresIniciais, BaseDeForca) {
    struct caso {
        std::int32_t nivel;
        bool nacional;
        std::int32_t divisao, modo, base;
    };
    // The same level gives different bases for national and foreign clubs and between modes 2 and
    // 4. For example, level 25 in division 1 gives 50 for a national club in mode 4 and 68 for a
    // foreign club in mode 2.
    for (const caso& c : {caso{20, true, 2, 2, 40},
                          {1, true, 4, 2, 2},
                          {1, true, 0, 2, 2},
                          {1, true, 3, 2, 6},
                          {16, true, 1, 2, 37},
                          {16, true, 3, 4, 27},
                          {16, true, 4, 4, 17},
                          {25, true, 1, 4, 50},
                          {25, false, 1, 2, 68},
                          {5, false, 4, 2, 7},
                          {6, false, 4, 2, 12},
                          {19, false, 1, 2, 39},
                          // a level outside 1..25 counts as 10
                          {0, true, 2, 2, 25},
                          {26, false, 1, 2, 12},
                          {200, true, 1, 4, 30}})
        EXPECT_EQ(base_forca(c.nivel, c.nacional, c.divisao, c.modo), c.base)
            << c.nivel << " " << c.nacional << " " << c.divisao << " " << c.modo;
}

TEST(ValoresIniciais, DivisaoDoEstrangeiro) {
    // Levels 1 to 11 play in division 4, 12 to 16 in division 3, 17 and 18 in division 2, and 19
    // to 25 in division 1.
    for (auto [nivel, divisao] :
         {std::pair{1, 4}, {11, 4}, {12, 3}, {16, 3}, {17, 2}, {18, 2}, {19, 1}, {25, 1}})
        EXPECT_EQ(divisao_estrangeiro(nivel), divisao) << nivel;
    EXPECT_EQ(nivel_valido(0), 10);
    EXPECT_EQ(nivel_valido(26), 10);
    EXPECT_EQ(nivel_valido(25), 25);
}

TEST(ValoresIniciais, FaixasDeForca) {
    struct caso {
        std::int32_t base;
        bool titular, estrela, junior;
        std::int32_t minimo, maximo;
    };
    for (const caso& c : {caso{40, false, false, false, 40, 42},
                          {40, true, false, false, 48, 51},
                          {40, true, true, false, 57, 62},
                          {68, true, true, false, 85, 90},
                          {95, true, true, false, 100, 100},  // capped
                          {2, false, false, true, 10, 10}}) { // a junior of a level-1 club of division 4
        // Each case reseeds with 11 and draws 2000 times, so the observed minimum and maximum are
        // repeatable.
        aleatorio rng(11);
        std::int32_t menor = 1000, maior = -1000;
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t f = forca_inicial(c.base, c.titular, c.estrela, c.junior, rng);
            menor = std::min(menor, f);
            maior = std::max(maior, f);
        }
        EXPECT_EQ(menor, c.minimo) << c.base << " " << c.titular << c.estrela << c.junior;
        EXPECT_EQ(maior, c.maximo) << c.base << " " << c.titular << c.estrela << c.junior;
    }
    // A junior whose strength after the cut is still 5 or more keeps it.
    aleatorio rng(3);
    // The same base 40 starter without the junior flag would fall in 48 to 51; as a junior it
    // lands in 25 to 28.
    const std::int32_t f = forca_inicial(40, true, false, true, rng);
    EXPECT_GE(f, 25);
    EXPECT_LE(f, 28);
}

TEST(ValoresIniciais, PaisesEstrangeirosECotas) {
    EXPECT_EQ(paises_estrangeiros.front(), 29);
    EXPECT_EQ(paises_estrangeiros[1], 11);
    EXPECT_EQ(paises_estrangeiros.back(), 64);
    // Rank 1 gets 14 places, 2 to 11 get 12, and 12 to 75 get 10. Ranks outside 1 to 75 get none.
    EXPECT_EQ(cota_estrangeiros(1), 14);
    EXPECT_EQ(cota_estrangeiros(2), 12);
    EXPECT_EQ(cota_estrangeiros(11), 12);
    EXPECT_EQ(cota_estrangeiros(12), 10);
    EXPECT_EQ(cota_estrangeiros(75), 10);
    EXPECT_EQ(cota_estrangeiros(0), 0);
    EXPECT_EQ(cota_estrangeiros(76), 0);
}

TEST(MercadoInicial, EmbaralharMenosDeDoisNaoSorteia) {
    for (std::size_t n : {0u, 1u}) {
        std::vector<std::int32_t> lista(n, 7);
        // testemunha has the same seed, so equal next draws prove that the shuffle took nothing
        // from rng for lists of zero or one entry.
        aleatorio rng(5), testemunha(5);
        embaralha_lista(lista, rng);
        EXPECT_EQ(lista, std::vector<std::int32_t>(n, 7));
        EXPECT_EQ(rng.proximo(), testemunha.proximo()) << n;
    }
    std::vector<std::int32_t> lista = {1, 2, 3, 4, 5, 6, 7, 8};
    aleatorio rng(5);
    embaralha_lista(lista, rng);
    // The shuffle only reorders: the sorted result must be the original eight values.
    std::vector<std::int32_t> ordenada = lista;
    std::sort(ordenada.begin(), ordenada.end());
    EXPECT_EQ(ordenada, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Every place is exchanged with one of the places 0..n-2: two entries always change places.
    std::vector<std::int32_t> dois = {1, 2};
    embaralha_lista(dois, rng);
    EXPECT_EQ(dois, (std::vector<std::int32_t>{2, 1}));
}
