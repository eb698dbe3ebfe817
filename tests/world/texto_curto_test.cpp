#include <gtest/gtest.h>

#include <string>

#include "world/texto_curto.h"

namespace {

TEST(Cp1252, IdaEVoltaDeTodosOsBytesDefinidos) {
    std::string todos;
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            todos.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8_para_cp1252(cp1252_para_utf8(todos)), todos);
}

TEST(Cp1252, FaixaDe80A9F) {
    EXPECT_EQ(cp1252_para_utf8("\x80"), "€");
    EXPECT_EQ(cp1252_para_utf8("\x8A\x9A\x9F"), "ŠšŸ");
    EXPECT_EQ(cp1252_para_utf8("\x93x\x94"), "“x”");
    // The five bytes without a character.
    EXPECT_EQ(cp1252_para_utf8("\x81\x8D\x8F\x90\x9D"), "?????");
    EXPECT_EQ(utf8_para_cp1252("€…"), "\x80\x85");
}

TEST(Cp1252, NomesAcentuados) {
    const std::string nome = "João Ângelo Müller Çañón";
    const std::string cp = utf8_para_cp1252(nome);
    EXPECT_EQ(cp.size(), 24u);
    EXPECT_EQ(cp[2], '\xE3'); // ã
    EXPECT_EQ(cp1252_para_utf8(cp), nome);
    // The free-slot marker of club files: "nome" + 0xF8.
    EXPECT_EQ(cp1252_para_utf8("nome\xF8"), "nomeø");
}

TEST(Cp1252, TextoQueNaoCabeNaPaginaDeCodigo) {
    EXPECT_EQ(utf8_para_cp1252("Ωλ"), "??");
    EXPECT_EQ(utf8_para_cp1252("a😀b"), "a?b");
    // Malformed UTF-8: one '?' per bad byte, the rest survives.
    EXPECT_EQ(utf8_para_cp1252("a\xFF"
                               "b"),
              "a?b");
    EXPECT_EQ(utf8_para_cp1252("a\xC3"), "a?");         // cut in the middle of a character
    EXPECT_EQ(utf8_para_cp1252("\xC0\xAF"), "??");      // overlong '/'
    EXPECT_EQ(utf8_para_cp1252("\xED\xA0\x80"), "???"); // surrogate
    // Decomposed accents are folded into the letter; an accent the code page cannot hold is dropped.
    EXPECT_EQ(utf8_para_cp1252("Jose\xCC\x81"), "Jos\xE9");
    EXPECT_EQ(utf8_para_cp1252("q\xCC\x81"), "q");
    EXPECT_EQ(utf8_para_cp1252("\xEF\xBB\xBFok"), "ok"); // byte-order mark
}

TEST(TextoCurto, CortaSemTransbordar) {
    texto_curto<20> t;
    t.define("Alexandre Marcondes de Albuquerque");
    EXPECT_EQ(t.tamanho, 20);
    EXPECT_EQ(t.utf8(), "Alexandre Marcondes ");
    // Accented characters count one byte each in the code page.
    t.define("ÁÉÍÓÚáéíóúÃÕãõÇçÂÊÔâêô");
    EXPECT_EQ(t.tamanho, 20);
    EXPECT_EQ(t.utf8(), "ÁÉÍÓÚáéíóúÃÕãõÇçÂÊÔâ");
    t.define("");
    EXPECT_TRUE(t.vazio());
    EXPECT_EQ(t.utf8(), "");
}

TEST(TextoCurto, BytesDepoisDoTextoFicamComoEstavam) {
    texto_curto<5> t;
    t.define("abcde");
    t.define("xy");
    EXPECT_EQ(t.utf8(), "xy");
    EXPECT_EQ(t.bytes[2], 'c');
    texto_curto<5> u;
    u.define("xy");
    EXPECT_TRUE(t == u);
}

TEST(TextoCurto, TamanhoCorrompidoLeNoMaximoN) {
    texto_curto<4> t;
    t.define("abcd");
    t.tamanho = 200;
    EXPECT_EQ(t.cp1252(), "abcd");
}

} // namespace
