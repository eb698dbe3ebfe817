/*
 * Checks numero_divisoes, which finds how many full divisions a club count allows, and
 * monta_ligas, which turns a scanned club list into the world's teams and one country's division
 * lists. Helpers make fake scanned clubs with a chosen country, level and playability, and a
 * seeded world with one country. The tests cover the division count per mode, the leftover
 * regional pool, ranking by level, field copying in scan order, two countries added one after the
 * other, the cap on a custom world, and byte-identical results from the same seed.
 */
#include "season/monta_ligas.h"

#include "database/varre_clubes.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace {

// The number n also sets the id (100 + n) and the file name, so tests can check which scanned club
// became which team; jogavel false makes elenco_completo 0, and such a club is left out of the
// leagues.
clube_varrido_ clube(std::uint8_t pais, std::uint8_t nivel, int n, bool jogavel = true) {
    clube_varrido_ c{};
    c.cabecalho.pais = pais;
    c.cabecalho.elenco_completo = jogavel ? 1 : 0;
    c.cabecalho.versao = versao_arquivo_clube;
    c.cabecalho.nivel = nivel;
    c.cabecalho.nome.define("Clube " + std::to_string(n));
    c.cabecalho.imagem.define("img" + std::to_string(n));
    c.cabecalho.id = 100 + n;
    c.cabecalho.estado = 25;
    c.arquivo = "c" + std::to_string(n) + ".t15";
    return c;
}

// `n` playable clubs of `pais`, levels cycling 1..25, in scan order.
lista_clubes_ lista_de(std::uint8_t pais, int n, int primeiro = 0) {
    lista_clubes_ l;
    for (int i = 0; i < n; ++i)
        l.clubes.push_back(clube(pais, static_cast<std::uint8_t>(1 + (primeiro + i) % 25), primeiro + i));
    conta_jogaveis(l);
    return l;
}

Mundo mundo_com(std::int32_t pais, std::int32_t modo) {
    Mundo m;
    // A fixed seed, so that any draw monta_ligas makes repeats from one run to the next.
    m.rng.semeia(7);
    m.estado.modo_divisoes = modo;
    m.paises.push_back(novo_pais(pais));
    return m;
}

} // namespace

TEST(MontaLigas, NumeroDeDivisoes) {
    struct caso {
        std::int32_t modo, clubes, divisoes;
    };
    // The table implies that d divisions need 20d + 2 clubs in mode 2 and 10d + 2 in mode 4,
    // capped at four; e.g. 81 clubs in mode 2 give 3, and mode 3 gives none.
    for (const caso& c : {caso{2, 100, 4},
                          {2, 82, 4},
                          {2, 81, 3},
                          {2, 62, 3},
                          {2, 61, 2},
                          {2, 42, 2},
                          {2, 41, 1},
                          {2, 22, 1},
                          {4, 42, 4},
                          {4, 41, 3},
                          {4, 32, 3},
                          {4, 31, 2},
                          {4, 22, 2},
                          // fewer clubs than the divisions need: only full divisions
                          {4, 15, 1},
                          {2, 19, 0},
                          {3, 50, 0}})
        EXPECT_EQ(numero_divisoes(c.clubes, c.modo), c.divisoes) << c.modo << " " << c.clubes;
}

TEST(MontaLigas, DivisoesEReservaRegional) {
    struct caso {
        std::int32_t modo, clubes, divisoes, regionais;
    };
    // Regional clubs are those left over: 62 − 3 × 20 = 2, 41 − 20 = 21, 41 − 3 × 10 = 11.
    for (const caso& c : {caso{2, 62, 3, 2}, {2, 41, 1, 21}, {4, 41, 3, 11}, {4, 31, 2, 11}, {2, 82, 4, 2}}) {
        Mundo m = mundo_com(pais_brasil, c.modo);
        monta_ligas(m, lista_de(pais_brasil, c.clubes), 0);
        const pais_& p = m.paises[0];
        const std::int32_t tamanho = clubes_por_divisao(c.modo);
        SCOPED_TRACE(std::to_string(c.modo) + " " + std::to_string(c.clubes));
        ASSERT_EQ(m.times.size(), static_cast<std::size_t>(c.clubes));
        EXPECT_EQ(m.arquivos_clubes.size(), m.times.size());
        EXPECT_EQ(m.estado.num_clubes, c.clubes);
        EXPECT_EQ(p.num_divisoes, c.divisoes);
        EXPECT_EQ(
            std::count_if(m.times.begin(), m.times.end(), [](const time_& t) { return t.divisao == 0; }),
            c.regionais);
        // Slots past the division count or past the division size must hold -1, and the standings
        // must start out equal to the lists.
        for (std::int32_t d = 0; d < max_divisoes; ++d)
            for (std::int32_t k = 0; k < max_clubes_divisao; ++k) {
                const std::int32_t clube = p.divisoes[d][k];
                EXPECT_EQ(p.classificacao[d][k], clube);
                if (d < c.divisoes && k < tamanho) {
                    ASSERT_GE(clube, 0);
                    EXPECT_EQ(m.times[static_cast<std::size_t>(clube)].divisao, d + 1);
                } else {
                    EXPECT_EQ(clube, -1);
                }
            }
        // Ranked by level: nobody in a lower division (or the pool) is stronger than a club above.
        auto nivel = [&](std::int32_t d, std::int32_t k) {
            return m.times[static_cast<std::size_t>(p.divisoes[d][k])].nivel;
        };
        // Starts above any level (these clubs have levels 1 to 25); going down divisions in place
        // order, a level may never rise, and no pool club may beat the last placed club.
        int menor_colocado = 99;
        for (std::int32_t d = 0; d < c.divisoes; ++d)
            for (std::int32_t k = 0; k < tamanho; ++k) {
                EXPECT_LE(nivel(d, k), menor_colocado);
                menor_colocado = nivel(d, k);
            }
        for (const time_& t : m.times) {
            if (t.divisao == 0) {
                EXPECT_LE(t.nivel, menor_colocado);
            }
        }
    }
}

TEST(MontaLigas, CamposDoClubeEOrdemDaVarredura) {
    lista_clubes_ l = lista_de(pais_brasil, 42);
    // The two extra files shift later entries, yet team i must still be scanned club i, so both
    // are skipped without leaving a gap.
    l.clubes.insert(l.clubes.begin() + 3, clube(11, 20, 500));                 // another country
    l.clubes.insert(l.clubes.begin() + 5, clube(pais_brasil, 25, 501, false)); // not playable
    Mundo m = mundo_com(pais_brasil, 2);
    monta_ligas(m, l, 0);
    ASSERT_EQ(m.times.size(), 42u);
    for (std::size_t i = 0; i < m.times.size(); ++i) {
        const time_& t = m.times[i];
        // Scan order, with the two foreign or unplayable files left out.
        EXPECT_EQ(t.nome.utf8(), "Clube " + std::to_string(i));
        EXPECT_EQ(m.arquivos_clubes[i], "c" + std::to_string(i) + ".t15");
        EXPECT_EQ(t.imagem.utf8(), "img" + std::to_string(i));
        EXPECT_EQ(t.id, 100 + static_cast<std::int32_t>(i));
        EXPECT_EQ(t.pais, pais_brasil);
        EXPECT_EQ(t.estado, 25);
        EXPECT_EQ(t.humano, 0);
    }
}

TEST(MontaLigas, DoisPaisesSeguemAOrdemDosRegistros) {
    lista_clubes_ l = lista_de(pais_brasil, 42);
    // 31 clubs of country 11, numbered from 1000, make two divisions of 10 in mode 4.
    const lista_clubes_ outra = lista_de(11, 31, 1000);
    l.clubes.insert(l.clubes.end(), outra.clubes.begin(), outra.clubes.end());
    conta_jogaveis(l);
    Mundo m = mundo_com(pais_brasil, 4);
    m.paises.push_back(novo_pais(11));
    monta_ligas(m, l, 0);
    monta_ligas(m, l, 1);
    ASSERT_EQ(m.times.size(), 73u);
    EXPECT_EQ(m.estado.num_clubes, 73);
    EXPECT_EQ(m.paises[1].num_divisoes, 2);
    for (std::int32_t d = 0; d < 2; ++d)
        for (std::int32_t k = 0; k < 10; ++k)
            EXPECT_GE(m.paises[1].divisoes[d][k], 42);
    // An index outside the countries in play changes nothing.
    monta_ligas(m, l, 2);
    EXPECT_EQ(m.times.size(), 73u);
}

TEST(MontaLigas, MundoPersonalizadoLimitadoA1000Clubes) {
    lista_clubes_ l;
    for (int i = 0; i < 1100; ++i)
        l.clubes.push_back(clube(static_cast<std::uint8_t>(pais_personalizado), i < 100 ? 1 : 2 + i % 20, i));
    Mundo m = mundo_com(pais_personalizado, 4);
    monta_ligas(m, l, 0);
    // Of 1100 clubs only 1000 become teams.
    ASSERT_EQ(m.times.size(), 1000u);
    // The 100 weakest stay out; the others keep the scan order.
    EXPECT_EQ(m.times[0].nome.utf8(), "Clube 100");
    EXPECT_EQ(m.times[999].nome.utf8(), "Clube 1099");
    EXPECT_EQ(m.paises[0].num_divisoes, 4);
}

TEST(MontaLigas, MesmaSementeMesmasDivisoes) {
    const lista_clubes_ l = lista_de(pais_brasil, 90);
    Mundo a = mundo_com(pais_brasil, 2), b = mundo_com(pais_brasil, 2);
    monta_ligas(a, l, 0);
    monta_ligas(b, l, 0);
    // Same seed and same list must give the same pais_ record byte for byte.
    EXPECT_EQ(0, std::memcmp(&a.paises[0], &b.paises[0], sizeof(pais_)));
}
