/*
 * Tests layout and painting of the parsed markup. dispoe_html turns pieces into a diagram of
 * positioned items plus a line count; each item is a text run or image with a box, font, colour,
 * baseline and shadow flag. It uses a context that gives the base font, colour, width, word wrap
 * and an image lookup, and desenha_html paints the result. The rotulo_html widget parses text
 * given to define_texto and lays it out for its size. It loads images from a folder or a supplied
 * function, emits clicado on a left-button release and paints.
 */
#include "widgets/rotulo_html.h"

#include "../foto.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fixed font family and a 12-pixel size keep measured widths stable; width 0 is used where
// alignment and wrapping are not under test.
contexto_html contexto(double largura = 0) {
    contexto_html c;
    c.fonte = QFont(QStringLiteral("Liberation Sans"));
    c.fonte.setPixelSize(12);
    c.largura = largura;
    return c;
}

// Returns the first item whose text matches exactly, or nullptr, so tests rely on each text
// forming a single run.
const item_html* item_com(const diagrama_html& d, const QString& texto) {
    for (const auto& it : d.itens)
        if (it.texto == texto) return &it;
    return nullptr;
}

} // namespace

TEST(diagrama_html, recuo_poe_o_texto_na_coluna) {
    const auto d =
        dispoe_html(analisa_html(u"<IND x=\"5\">1<IND x=\"25\">Nome<IND x=\"137\">Clube<br>"), contexto());
    // The three indents put each text's left edge at the given x in pixels, and the trailing <br>
    // does not add a second line.
    ASSERT_EQ(d.linhas, 1);
    ASSERT_NE(item_com(d, "1"), nullptr);
    EXPECT_DOUBLE_EQ(item_com(d, "1")->caixa.left(), 5);
    EXPECT_DOUBLE_EQ(item_com(d, "Nome")->caixa.left(), 25);
    EXPECT_DOUBLE_EQ(item_com(d, "Clube")->caixa.left(), 137);
}

TEST(diagrama_html, alinhamento_por_paragrafo) {
    // Each paragraph starts a new line with its own alignment, and "esq" after the last </P>
    // returns to the left. At width 200, "meio" centres near x=100, "fim" ends at 200 and "esq"
    // starts at 0.
    const auto d = dispoe_html(analisa_html(u"<P align=\"center\">meio</P><P align=\"right\">fim</P>esq"),
                               contexto(200));
    ASSERT_EQ(d.linhas, 3);
    const item_html* meio = item_com(d, "meio");
    const item_html* fim = item_com(d, "fim");
    const item_html* esq = item_com(d, "esq");
    ASSERT_TRUE(meio && fim && esq);
    EXPECT_NEAR(meio->caixa.center().x(), 100, 1);
    EXPECT_NEAR(fim->caixa.right(), 200, 0.5);
    EXPECT_DOUBLE_EQ(esq->caixa.left(), 0);
    EXPECT_LT(meio->caixa.top(), fim->caixa.top());
    EXPECT_LT(fim->caixa.top(), esq->caixa.top());
}

TEST(diagrama_html, quebra_automatica_de_palavras) {
    auto c = contexto(60);
    const auto pecas = analisa_html(u"uma frase um tanto longa para uma linha");
    // Without quebra_automatica the 60-pixel width does not break the sentence. With it, the
    // sentence wraps onto more than two lines and no item ends past 60, with half a pixel allowed
    // for rounding.
    EXPECT_EQ(dispoe_html(pecas, c).linhas, 1) << "sem quebra automática o texto fica numa linha";
    c.quebra_automatica = true;
    const auto d = dispoe_html(pecas, c);
    EXPECT_GT(d.linhas, 2);
    for (const auto& it : d.itens)
        EXPECT_LE(it.caixa.right(), 60.5) << it.texto.toStdString();
}

TEST(diagrama_html, sublinhado_continuo_numa_so_corrida) {
    // An underlined run of several words stays one item, so the underline is drawn without gaps
    // between words.
    const auto d = dispoe_html(analisa_html(u"<u>(ver todos os confrontos)</u>"), contexto());
    ASSERT_EQ(d.itens.size(), 1u);
    EXPECT_EQ(d.itens[0].texto, "(ver todos os confrontos)");
    EXPECT_TRUE(d.itens[0].fonte.underline());
}

TEST(diagrama_html, estilos_viram_fonte_e_cor) {
    auto c = contexto();
    // The context colour applies to text without a font colour, and size 8 reads back as
    // pointSizeF 8. The blank between "a" and the font tag keeps a gap between the two runs.
    c.cor = Qt::blue;
    const auto d = dispoe_html(
        analisa_html(u"a <font color=\"#DFDF00\" size=\"8\" face=\"Liberation Serif\"><b>b</b></font>"), c);
    const item_html* a = item_com(d, "a");
    const item_html* b = item_com(d, "b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->cor, QColor(Qt::blue));
    EXPECT_EQ(b->cor, QColor(0xDF, 0xDF, 0));
    EXPECT_TRUE(b->fonte.bold());
    EXPECT_EQ(b->fonte.pointSizeF(), 8);
    EXPECT_EQ(b->fonte.families().value(0), "Liberation Serif");
    EXPECT_GT(b->caixa.left(), a->caixa.right()) << "o espaço entre as corridas fica";
}

TEST(diagrama_html, imagem_ausente_e_pulada) {
    auto c = contexto();
    QPixmap bola(10, 30);
    bola.fill(Qt::red);
    // The lookup returns a null pixmap for unknown names. Such an image is skipped entirely, so
    // "x" starts at 0 and only three items remain: "x", the 10x30 picture and "y".
    c.imagem = [&](const QString& src) { return src == u"bola" ? bola : QPixmap(); };
    const auto d = dispoe_html(analisa_html(u"<img src=\"nada\">x<img src=\"bola\">y"), c);
    ASSERT_EQ(d.itens.size(), 3u);
    EXPECT_EQ(d.itens[0].texto, "x");
    EXPECT_DOUBLE_EQ(d.itens[0].caixa.left(), 0);
    EXPECT_FALSE(d.itens[1].imagem.isNull());
    EXPECT_EQ(d.itens[1].caixa.height(), 30);
    // The 30-pixel picture is taller than a 12-pixel text line, so the diagram is at least 30
    // high.
    EXPECT_GE(d.tamanho.height(), 30);
    // The picture stands on the baseline of the text.
    EXPECT_NEAR(d.itens[1].caixa.bottom(), d.itens[2].linha_base, 0.01);
}

TEST(rotulo_html, mostra_texto_e_avisa_clique) {
    rotulo_html r(QStringLiteral("<shad><b>Téc:</b><u>Fulano</u></shad>"));
    // texto_puro drops the tags and keeps the text in order.
    EXPECT_EQ(r.texto_puro(), QString::fromUtf8("Téc:Fulano"));
    const QSize tamanho = r.sizeHint();
    EXPECT_GT(tamanho.width(), 20);
    EXPECT_GT(tamanho.height(), 5);
    r.resize(tamanho);
    QSignalSpy cliques(&r, &rotulo_html::clicado);
    // A left-button release inside the widget is enough; the spy must see exactly one clicado.
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&r, &solta);
    EXPECT_EQ(cliques.count(), 1);
}

TEST(rotulo_html, imagem_de_arquivo_e_pintura_com_sombra) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QImage quadrado(8, 8, QImage::Format_ARGB32);
    quadrado.fill(Qt::green);
    ASSERT_TRUE(quadrado.save(pasta.filePath("q.png")));

    // With define_pasta_imagens, img src names a file in that folder. "falta.png" does not exist,
    // so of the three pieces only the loaded picture and "X" reach the diagram.
    rotulo_html r;
    r.define_pasta_imagens(pasta.path());
    r.define_texto(
        QStringLiteral("<img src=\"q.png\"><img src=\"falta.png\"><font color=clwhite><shad>X</shad>"));
    ASSERT_EQ(r.pecas().size(), 3u);
    r.resize(r.sizeHint());
    const auto& d = r.diagrama();
    ASSERT_EQ(d.itens.size(), 2u);
    EXPECT_FALSE(d.itens[0].imagem.isNull());
    EXPECT_TRUE(d.itens[1].sombra);

    // Renders into a transparent image, where a pixel two pixels inside the picture's box must be
    // the green of the saved file.
    QImage foto(r.size(), QImage::Format_ARGB32);
    foto.fill(Qt::transparent);
    r.render(&foto);
    EXPECT_EQ(foto.pixelColor(2, d.itens[0].caixa.top() + 2), QColor(Qt::green));
    // The white text leaves white pixels and its shadow dark ones.
    bool branco = false, escuro = false;
    // The scan starts at X's left edge so the green square is not counted. Bright opaque pixels
    // come from the white glyph, dark opaque ones from its shadow.
    for (int y = 0; y < foto.height(); ++y)
        for (int x = static_cast<int>(d.itens[1].caixa.left()); x < foto.width(); ++x) {
            const QColor p = foto.pixelColor(x, y);
            if (p.alpha() > 200 && p.lightness() > 240) branco = true;
            if (p.alpha() > 150 && p.lightness() < 30) escuro = true;
        }
    EXPECT_TRUE(branco);
    EXPECT_TRUE(escuro);
}

// Paints a sample page using every supported tag on a green background and saves a snapshot
// through salva_foto. The five lines are the centred title, the event line, the indented columns,
// the underlined and coloured line, and the right-aligned paragraph.
TEST(rotulo_html, pagina_com_todas_as_marcas) {
    QWidget fundo;
    fundo.setStyleSheet(QStringLiteral("background: #2E6B30"));
    fundo.resize(420, 170);
    rotulo_html r(&fundo);
    QPixmap bola(14, 14);
    bola.fill(Qt::transparent);
    {
        QPainter p(&bola);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.drawEllipse(1, 1, 12, 12);
    }
    r.define_fonte_imagens([&](const QString& src) { return src == u"i_gol" ? bola : QPixmap(); });
    r.define_texto(QStringLiteral(
        "<P align=\"center\"><font color=clwhite size=14><shad><b>Quintavo</b></shad></font></P>"
        "<font color=\"#DFDF00\"  size=\"11\" face=\"Arial\"><shad><img src=\"i_gol\"> Fulano "
        "23'</shad></font><br>"
        "<IND x=\"5\">1<IND x=\"25\">Jogador<IND x=\"137\">Clube<IND x=\"252\">Média<br>"
        "<u>(ver todos os confrontos)</u> <font color=$000000FF>vermelho</font> <font "
        "color=clNavy>azul</font>"
        "<P align=right><shad>à direita</shad></P>"));
    r.setGeometry(10, 10, 400, r.sizeHint().height());
    EXPECT_EQ(r.diagrama().linhas, 5);
    salva_foto(fundo, QStringLiteral("rotulo_html"));
}

TEST(rotulo_html, lixo_aleatorio_nunca_derruba) {
    // Tag-shaped garbage from a fixed seed: parsing, layout and painting must all survive it.
    const QString alfabeto = QStringLiteral("<<>>//==\"\"'  &&#;xBUPFONTIMGINDSHADbr0123456789ac\n\t");
    std::uint32_t estado = 12345;
    // Linear congruential step whose wraparound modulo 2^32 comes from unsigned overflow. The
    // shift discards the low 8 bits, which repeat with short periods.
    auto proximo = [&] {
        estado = estado * 1664525u + 1013904223u;
        return estado >> 8;
    };
    auto c = contexto(120);
    c.quebra_automatica = true;
    QPixmap ponto(3, 3);
    ponto.fill(Qt::red);
    // Odd-length names give a 3x3 picture and even-length names a null pixmap, so both image paths
    // are exercised.
    c.imagem = [&](const QString& src) { return src.size() % 2 ? ponto : QPixmap(); };
    QImage foto(200, 200, QImage::Format_ARGB32);
    // Parses 3000 strings of 0 to 79 characters, lays each out at width 120 with wrapping and
    // paints it into the same 200x200 image; the test passes if nothing crashes.
    for (int n = 0; n < 3000; ++n) {
        QString t;
        const int tamanho = static_cast<int>(proximo() % 80);
        for (int k = 0; k < tamanho; ++k)
            t += alfabeto[static_cast<qsizetype>(proximo() % alfabeto.size())];
        const auto d = dispoe_html(analisa_html(t), c);
        QPainter p(&foto);
        desenha_html(p, d);
    }
    SUCCEED();
}
