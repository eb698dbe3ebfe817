/*
 * Tests two parsers and a flattener. le_cor reads colour names and hex codes. analisa_html turns a
 * small HTML-like markup into a flat list of pieces: text with its active style, paragraph, line
 * break, indent or image. texto_puro_html flattens the pieces back to plain text. The cases cover
 * nested and out-of-order closing tags, quoted and unquoted attributes, entities, blank
 * collapsing, unknown tags and malformed input.
 */
#include "widgets/cor_texto.h"
#include "widgets/html_curto.h"

#include <gtest/gtest.h>

namespace {

// Keeps only text pieces, so style checks do not depend on paragraph or break pieces.
std::vector<peca_html> so_texto(const std::vector<peca_html>& pecas) {
    std::vector<peca_html> r;
    for (const auto& p : pecas)
        if (p.tipo == tipo_peca_html::texto) r.push_back(p);
    return r;
}

} // namespace

TEST(cor_texto, le_as_formas_do_programa) {
    struct caso {
        const char* texto;
        QColor esperada;
    };
    // Names ignore case, surrounding blanks and a missing "cl" prefix. "$00499494" gives red 0x94,
    // green 0x94 and blue 0x49, and "$000000FF" gives pure red: after the leading 00 the bytes run
    // blue, green, red, unlike the "#RRGGBB" form.
    const caso casos[] = {
        {"clRed", QColor(255, 0, 0)},
        {"clwhite", QColor(255, 255, 255)},
        {"CLNAVY", QColor(0, 0, 128)},
        {"clMaroon", QColor(128, 0, 0)},
        {"#DFDF00", QColor(0xDF, 0xDF, 0)},
        {"#dfdf00", QColor(0xDF, 0xDF, 0)},
        {"$00499494", QColor(0x94, 0x94, 0x49)},
        {"$000000FF", QColor(255, 0, 0)},
        {" clYellow ", QColor(255, 255, 0)},
        {"white", QColor(255, 255, 255)},
    };
    for (const auto& c : casos) {
        auto cor = le_cor(QString::fromUtf8(c.texto));
        ASSERT_TRUE(cor.has_value()) << c.texto;
        EXPECT_EQ(cor->rgb(), c.esperada.rgb()) << c.texto;
    }
}

TEST(cor_texto, recusa_texto_que_nao_e_cor) {
    // Rejected forms include wrong digit counts, non-hex digits, a "$" value whose top byte is not
    // 00, nine digits, unknown names and CSS-style functions.
    for (const char* t :
         {"", "abc", "#12345", "#GGGGGG", "$", "$FF000000", "$123456789", "clNada", "#", "cl", "rgb(1,2,3)"})
        EXPECT_FALSE(le_cor(QString::fromUtf8(t)).has_value()) << t;
}

TEST(html_curto, estilos_aninhados) {
    // Each run of text with a distinct style becomes one piece: "a" plain, "b" bold, "c" bold and
    // underlined, and "d" shadowed only, since </b> has already ended bold.
    const auto pecas = analisa_html(u"a<b>b<u>c</u></b><shad>d</shad>");
    ASSERT_EQ(pecas.size(), 4u);
    EXPECT_EQ(pecas[0].texto, "a");
    EXPECT_FALSE(pecas[0].estilo.negrito);
    EXPECT_EQ(pecas[1].texto, "b");
    EXPECT_TRUE(pecas[1].estilo.negrito);
    EXPECT_EQ(pecas[2].texto, "c");
    EXPECT_TRUE(pecas[2].estilo.negrito);
    EXPECT_TRUE(pecas[2].estilo.sublinhado);
    EXPECT_EQ(pecas[3].texto, "d");
    EXPECT_TRUE(pecas[3].estilo.sombra);
    EXPECT_FALSE(pecas[3].estilo.negrito);
}

TEST(html_curto, linha_de_evento_da_partida) {
    // As the match screen writes it: two blanks between the attributes, lower-case tags.
    const auto pecas = analisa_html(
        u"<font color=\"clwhite\"  size=\"11\" face=\"Arial\"><shad><b>Fulano 23'</shad></font>");
    // The <b> left open inside <shad> still applies. Closing </shad> and </font> after the text
    // leaves a single piece carrying colour, size, face, shadow and bold together.
    ASSERT_EQ(pecas.size(), 1u);
    const auto& e = pecas[0].estilo;
    EXPECT_EQ(pecas[0].texto, "Fulano 23'");
    ASSERT_TRUE(e.cor.has_value());
    EXPECT_EQ(e.cor->rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(e.tamanho, 11);
    EXPECT_EQ(e.face, "Arial");
    EXPECT_TRUE(e.sombra);
    EXPECT_TRUE(e.negrito);
}

TEST(html_curto, paragrafo_quebra_recuo_e_imagem) {
    // Tags are read regardless of case. </P> yields a second paragraph piece with left alignment,
    // so the indent and text after it start a new left-aligned paragraph.
    const auto pecas = analisa_html(u"<P align=\"center\"><SHAD>G - "
                                    u"Nome</SHAD><BR><shad>Clube</shad></P><IND x=\"25\">x<img src='i_gol'>");
    std::vector<tipo_peca_html> tipos;
    for (const auto& p : pecas)
        tipos.push_back(p.tipo);
    const std::vector<tipo_peca_html> esperados{
        tipo_peca_html::paragrafo, tipo_peca_html::texto, tipo_peca_html::quebra, tipo_peca_html::texto,
        tipo_peca_html::paragrafo, tipo_peca_html::recuo, tipo_peca_html::texto,  tipo_peca_html::imagem};
    ASSERT_EQ(tipos, esperados);
    EXPECT_EQ(pecas[0].alinhamento, alinhamento_html::centro);
    EXPECT_EQ(pecas[4].alinhamento, alinhamento_html::esquerda);
    EXPECT_EQ(pecas[5].x, 25);
    EXPECT_EQ(pecas[7].texto, "i_gol");
    // In plain text a break or a paragraph after text becomes a newline, an indent becomes a tab,
    // and the image adds nothing; the leading paragraph adds no newline.
    EXPECT_EQ(texto_puro_html(pecas), "G - Nome\nClube\n\tx");
}

TEST(html_curto, espacos_e_entidades) {
    // Leading blanks are dropped, and runs of blanks and the newline collapse to one space. Named,
    // decimal and hex entities are decoded, &nbsp; becomes a non-breaking space, and the unknown
    // "&zz;" stays as written.
    const auto pecas =
        analisa_html(u"  Histórico de Confrontos  3 jogos\n &amp; &lt;b&gt; &nbsp;x &#65;&#x42; &zz;");
    EXPECT_EQ(texto_puro_html(pecas),
              QString::fromUtf8("Histórico de Confrontos 3 jogos & <b> \u00a0x AB &zz;"));
}

TEST(html_curto, marcas_desconhecidas_sao_ignoradas) {
    // Unknown tags, stray closing tags and comments are dropped without changing the style, so the
    // three fragments merge into one default-styled piece "abd".
    const auto pecas = analisa_html(u"<blink>a</blink><table><tr>b</font></b><!-- c -->d");
    ASSERT_EQ(pecas.size(), 1u);
    EXPECT_EQ(pecas[0].texto, "abd");
    EXPECT_EQ(pecas[0].estilo, estilo_html{});
}

TEST(html_curto, fechar_fora_de_ordem_fecha_o_que_estava_dentro) {
    // </font> also closes the bold opened inside it, so "y" has neither colour nor bold.
    const auto pecas = so_texto(analisa_html(u"<font color=clRed><b>x</font>y"));
    ASSERT_EQ(pecas.size(), 2u);
    EXPECT_TRUE(pecas[0].estilo.negrito);
    EXPECT_TRUE(pecas[0].estilo.cor.has_value());
    EXPECT_FALSE(pecas[1].estilo.negrito);
    EXPECT_FALSE(pecas[1].estilo.cor.has_value());
}

TEST(html_curto, atributos_invalidos_ficam_sem_efeito) {
    // An unreadable colour, a negative size and an empty face leave the style at its default. An
    // indent with a non-numeric x and an IMG without src produce no piece, so "a" and "b" join.
    const auto pecas = analisa_html(u"<font color=\"abc\" size=\"-3\" face=\"\">a</font><IND x=\"q\">b<IMG>");
    ASSERT_EQ(pecas.size(), 1u);
    EXPECT_EQ(pecas[0].estilo, estilo_html{});
    EXPECT_EQ(pecas[0].texto, "ab");
}

TEST(html_curto, entrada_malformada_nunca_falha) {
    // Covers unterminated tags and strings, numeric entities for zero, a surrogate and an
    // out-of-range code point, overflowing numbers and empty attributes. The loop only requires
    // parsing and flattening to return.
    const char16_t* entradas[] = {u"<",
                                  u">",
                                  u"<<<>>>",
                                  u"a < b > c",
                                  u"<b",
                                  u"<font color=\"clRed",
                                  u"<IND x=99999999999>",
                                  u"&",
                                  u"&#0;",
                                  u"&#xD800;",
                                  u"&#99999999;",
                                  u"<P align=>",
                                  u"</>",
                                  u"<=a>",
                                  u"<b =>x",
                                  u"<!-- sem fim",
                                  u"<font color='clRed' size='1e308'>x",
                                  u"</p></p></p>",
                                  u"<img src=\"\">",
                                  u"<IMG src=a width=-5>"};
    for (const char16_t* e : entradas) {
        const auto pecas = analisa_html(QStringView(e));
        (void)texto_puro_html(pecas);
    }
    // A '<' that does not begin a closed tag stays as literal text.
    EXPECT_EQ(texto_puro_html(analisa_html(u"a < b")), "a < b");
    EXPECT_EQ(texto_puro_html(analisa_html(u"<b")), "<b");
    // A huge indent is held to a sane range.
    const auto recuo = analisa_html(u"<IND x=\"99999999\">");
    ASSERT_EQ(recuo.size(), 1u);
    // An indent of 99,999,999 is clamped to 100,000.
    EXPECT_EQ(recuo[0].x, 100000);
}
