/*
 * Tests the raw layout of the saved records. Every new record must be all zero bytes, novo_pais
 * must start with empty lists, and named fields must sit at the byte offsets of the file format.
 * It also checks that Mundo::Random draws only from the world's own seeded generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "world/estado_jogo.h"
#include "world/mundo.h"
#include "world/tipos.h"

namespace {

// Copies the object representation into a byte buffer, so padding and reserved bytes are checked
// along with the named fields.
template <class T> bool tudo_zero(const T& r) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &r, sizeof(T));
    return std::all_of(std::begin(bytes), std::end(bytes), [](unsigned char b) { return b == 0; });
}

// Saved games copy the arrays byte for byte: a new record must hold no stray bytes, reserved ones
// included.
TEST(Registros, NovosSaoTodosZero) {
    EXPECT_TRUE(tudo_zero(jogador_{}));
    EXPECT_TRUE(tudo_zero(time_{}));
    EXPECT_TRUE(tudo_zero(tecnico_{}));
    EXPECT_TRUE(tudo_zero(selecao_{}));
    EXPECT_TRUE(tudo_zero(arbitro_{}));
    EXPECT_TRUE(tudo_zero(estado_jogo_{}));
    // A record that is only default-initialised must be zero as well, so the types have to zero
    // their own members instead of relying on "{}".
    jogador_ j;
    EXPECT_TRUE(tudo_zero(j));
    estado_jogo_ e;
    EXPECT_TRUE(tudo_zero(e));
}

// -1 marks an empty entry in the division and standings grids, so every cell is checked and not
// just the first.
TEST(Registros, PaisNovoTemListasVazias) {
    const pais_ p = novo_pais(pais_brasil);
    EXPECT_EQ(p.pais, pais_brasil);
    for (std::int32_t d = 0; d < max_divisoes; ++d)
        for (std::int32_t k = 0; k < max_clubes_divisao; ++k) {
            EXPECT_EQ(p.divisoes[d][k], -1);
            EXPECT_EQ(p.classificacao[d][k], -1);
        }
    EXPECT_EQ(p.num_divisoes, 0);
    EXPECT_EQ(p.tem_humano, 0);
    EXPECT_EQ(p.ver_jogos, 0);
}

TEST(Registros, CampoGravadoNoByteCerto) {
    // A field written through its name lands at the offset the file format gives it.
    jogador_ j;
    // The float ind must land at byte 300 of a jogador_.
    j.ind = 1.5f;
    unsigned char bytes[sizeof j];
    std::memcpy(bytes, &j, sizeof j);
    float lido;
    std::memcpy(&lido, bytes + 300, sizeof lido);
    EXPECT_EQ(lido, 1.5f);

    estado_jogo_ e;
    e.arbitros_dia[11] = 42;
    unsigned char be[sizeof e];
    std::memcpy(be, &e, sizeof e);
    std::int32_t arbitro;
    // arbitros_dia starts at byte 1804 and holds 4-byte ints, so element 11 sits at 1804 + 11×4 =
    // 1848.
    std::memcpy(&arbitro, be + 1804 + 44, sizeof arbitro);
    EXPECT_EQ(arbitro, 42);
}

// Two worlds with the same seed give the same sequence, and Random(0) returns 0 instead of
// failing.
TEST(Mundo, RandomUsaOGeradorDoMundo) {
    Mundo a, b;
    a.rng.semeia(7);
    b.rng.semeia(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(a.Random(1000), b.Random(1000));
    EXPECT_EQ(a.Random(0), 0);
}

} // namespace
