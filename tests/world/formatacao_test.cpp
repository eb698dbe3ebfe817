/*
 * Tests the text formatters used for display: money amounts in short Portuguese words or in
 * thousands, digit grouping, accent folding, country and league wording, and screen-size
 * classification. Each group of cases is a parameterised suite, and the three number formatters
 * share one case record. The expected strings are compared byte for byte, so spacing and trailing
 * blanks are part of each formatter's contract.
 */
#include "world/formatacao.h"
#include "world/nomes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// One integer input and the exact string expected for it; the money, thousands and grouping suites
// all use it.
struct caso_dinheiro {
    int32_t n;
    const char* esperado;
};

class DinheiroExtenso : public testing::TestWithParam<caso_dinheiro> {};

TEST_P(DinheiroExtenso, FormaCurta) {
    EXPECT_EQ(dinheiro_extenso(GetParam().n), GetParam().esperado);
}

// Below 1000 the digits are printed whole, and from 1000 up each unit under a thousand is dropped
// (45678 gives "45 mil"). Zero prints as "0 mil", and a whole number of millions keeps a trailing
// space ("3 milhões "). Negatives keep their sign with the same cut (-2500 gives "-2 mil"), but
// -100000000 and the int32 minimum come back as plain digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, DinheiroExtenso,
    testing::Values(caso_dinheiro{0, "0 mil"}, caso_dinheiro{999, "999"}, caso_dinheiro{1, "1"},
                    caso_dinheiro{1000, "1 mil"}, caso_dinheiro{5000, "5 mil"},
                    caso_dinheiro{45678, "45 mil"}, caso_dinheiro{999999, "999 mil"},
                    caso_dinheiro{1234567, "1 milhão 234 mil"}, caso_dinheiro{1000000, "1 milhão "},
                    caso_dinheiro{2500000, "2 milhões 500 mil"}, caso_dinheiro{3000000, "3 milhões "},
                    caso_dinheiro{12000000, "12 milhões "}, caso_dinheiro{123456789, "123 milhões 456 mil"},
                    caso_dinheiro{1500000000, "1 bilhão 500 milhões "},
                    caso_dinheiro{2147483647, "2 bilhões 147 milhões 483 mil"}, caso_dinheiro{-1, "-1"},
                    caso_dinheiro{-999, "-999"}, caso_dinheiro{-2500, "-2 mil"},
                    caso_dinheiro{-45678, "-45 mil"}, caso_dinheiro{-456789, "-456 mil"},
                    caso_dinheiro{-1234567, "-1 milhão 234 mil"}, caso_dinheiro{-2000000, "-2 milhões "},
                    caso_dinheiro{-12345678, "-12 milhões 345 mil"}, caso_dinheiro{-100000000, "-100000000"},
                    caso_dinheiro{std::numeric_limits<int32_t>::min(), "-2147483648"}));

class DinheiroK : public testing::TestWithParam<caso_dinheiro> {};

TEST_P(DinheiroK, EmMilhares) {
    EXPECT_EQ(dinheiro_k(GetParam().n), GetParam().esperado);
}

// Up to 9999 the number prints as it is. From 12345 up it shows whole thousands with the thousands
// grouped by spaces (1234567 gives "1 234 k"). The large 1234567890 and the negative case come
// back as plain digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, DinheiroK,
    testing::Values(caso_dinheiro{0, "0"}, caso_dinheiro{9999, "9999"}, caso_dinheiro{12345, "12 k"},
                    caso_dinheiro{123456, "123 k"}, caso_dinheiro{1234567, "1 234 k"},
                    caso_dinheiro{12345678, "12 345 k"}, caso_dinheiro{123456789, "123 456 k"},
                    caso_dinheiro{1234567890, "1234567890"}, caso_dinheiro{-12345, "-12345"}));

class AgrupaDigitos : public testing::TestWithParam<caso_dinheiro> {};

TEST_P(AgrupaDigitos, PorTres) {
    EXPECT_EQ(agrupa_digitos(GetParam().n), GetParam().esperado);
}

// Inserts a space every three digits counted from the right, and the minus sign does not count
// (-123 stays whole). The int32 minimum is included because its magnitude has no positive int32
// counterpart.
INSTANTIATE_TEST_SUITE_P(
    Casos, AgrupaDigitos,
    testing::Values(caso_dinheiro{5, "5"}, caso_dinheiro{0, "0"}, caso_dinheiro{999, "999"},
                    caso_dinheiro{1000, "1 000"}, caso_dinheiro{1234567, "1 234 567"},
                    caso_dinheiro{-12345, "-12 345"}, caso_dinheiro{-123, "-123"},
                    caso_dinheiro{2147483647, "2 147 483 647"},
                    caso_dinheiro{std::numeric_limits<int32_t>::min(), "-2 147 483 648"}));

// Only lowercase accented letters are folded here; the next test shows that capitals pass through
// unchanged.
TEST(SemAcentos, DobraMinusculasAcentuadas) {
    EXPECT_EQ(sem_acentos("São Paulo"), "Sao Paulo");
    EXPECT_EQ(sem_acentos("àáâãéèêóòôõúùûüíìîçñäëïö"), "aaaaeeeoooouuuuiiicnaeio");
    EXPECT_EQ(sem_acentos("Grêmio Itaú"), "Gremio Itau");
}

TEST(SemAcentos, MaiusculasEOutrosFicam) {
    EXPECT_EQ(sem_acentos("É"), "É");
    EXPECT_EQ(sem_acentos("ÇÃO"), "ÇÃO");
    EXPECT_EQ(sem_acentos(""), "");
    EXPECT_EQ(sem_acentos("abc 123"), "abc 123");
    // A cut-off sequence is kept as it is.
    EXPECT_EQ(sem_acentos("a\xC3"), "a\xC3");
}

// The same letter list is folded in both cases, while letters outside it (Å, ß) and a truncated
// UTF-8 lead byte are left untouched.
TEST(SemAcentos, AsDuasCaixas) {
    EXPECT_EQ(sem_acentos_maiusculas("ÀÁÂÃÉÈÊÓÒÔÕÚÙÛÜÍÌÎÇÑÄËÏÖ"), "AAAAEEEOOOOUUUUIIICNAEIO");
    EXPECT_EQ(sem_acentos_maiusculas("àáâãéèêóòôõúùûüíìîçñäëïö"), "aaaaeeeoooouuuuiiicnaeio");
    EXPECT_EQ(sem_acentos_maiusculas("JOÃO São"), "JOAO Sao");
    // Letters outside the list and a cut-off sequence stay as they are.
    EXPECT_EQ(sem_acentos_maiusculas("Åß a\xC3"), "Åß a\xC3");
}

// Ids with an entry in the adjective table get the adjective.
TEST(AdjetivoLiga, Tabela) {
    EXPECT_EQ(adjetivo_liga(29), "Brasileiro");
    EXPECT_EQ(adjetivo_liga(97), "Inglês");
    EXPECT_EQ(adjetivo_liga(180), "Suiço");
    EXPECT_EQ(adjetivo_liga(202), "Personalizado");
    EXPECT_EQ(adjetivo_liga(3), "Alemão");
}

// An id with no adjective falls back to the country's plain name from nome_pais.
TEST(AdjetivoLiga, OutrosPaisesDaoONome) {
    EXPECT_EQ(adjetivo_liga(30), nome_pais(30));
    EXPECT_EQ(adjetivo_liga(30), "Brunei");
    EXPECT_EQ(adjetivo_liga(0), "Afeganistão");
}

// The article ("do", "da", "de") comes from the table per country, id 202 gives the feminine
// "Personalizada", and some countries such as 42 get no article at all.
TEST(PaisComArtigo, Tabela) {
    EXPECT_EQ(pais_com_artigo(29), "do Brasil");
    EXPECT_EQ(pais_com_artigo(104), "da Itália");
    EXPECT_EQ(pais_com_artigo(154), "de Portugal");
    EXPECT_EQ(pais_com_artigo(202), "Personalizada");
    EXPECT_EQ(pais_com_artigo(42), "Chile");
}

// Ids outside 0..202, including the int32 minimum, yield an empty string instead of indexing past
// the tables.
TEST(PaisComArtigo, IdForaDaTabelaNaoQuebra) {
    EXPECT_EQ(pais_com_artigo(-1), "");
    EXPECT_EQ(adjetivo_liga(203), "");
    EXPECT_EQ(adjetivo_liga(std::numeric_limits<int32_t>::min()), "");
}

// A resolution with the expected answers of all four screen functions, checked together so they
// stay consistent.
struct caso_tela {
    int32_t largura, altura;
    bool quatro_tres, larga;
    int32_t classe;
    double escala;
};

class Telas : public testing::TestWithParam<caso_tela> {};

TEST_P(Telas, ClassesEEscala) {
    const auto& c = GetParam();
    EXPECT_EQ(tela_4x3(c.largura, c.altura), c.quatro_tres);
    EXPECT_EQ(tela_larga(c.largura, c.altura), c.larga);
    EXPECT_EQ(classe_tela(c.largura, c.altura), c.classe);
    EXPECT_DOUBLE_EQ(fator_escala(c.largura, c.altura), c.escala);
}

// For screens that tela_4x3 accepts, the scale is the width over 800 (1024x768 gives 1.28), wide
// screens get 1.33, and all the others get 1.0. Class 7 covers every resolution outside the
// recognised list, including 0x0, the portrait 480x640 and 2560x1440.
INSTANTIATE_TEST_SUITE_P(
    Casos, Telas,
    testing::Values(caso_tela{640, 480, true, false, 0, 0.8}, caso_tela{800, 600, false, false, 1, 1.0},
                    caso_tela{1024, 768, true, false, 2, 1.28}, caso_tela{1152, 864, true, false, 3, 1.44},
                    caso_tela{1280, 720, false, false, 4, 1.0}, caso_tela{1280, 960, true, false, 5, 1.6},
                    caso_tela{1280, 1024, true, false, 6, 1.6}, caso_tela{1920, 1080, false, true, 6, 1.33},
                    caso_tela{1366, 768, false, true, 7, 1.33}, caso_tela{2048, 1536, true, false, 7, 2.56},
                    caso_tela{768, 576, true, false, 7, 0.96}, caso_tela{1920, 1200, false, true, 7, 1.33},
                    caso_tela{2560, 1440, false, false, 7, 1.0}, caso_tela{480, 640, false, false, 7, 1.0},
                    caso_tela{0, 0, false, false, 7, 1.0}));

} // namespace
