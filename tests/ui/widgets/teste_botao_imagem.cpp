/*
 * Tests an image button that shows one picture normally and another while the mouse is over it.
 * The tests send enter and leave events straight to the widget and read the top-left pixel of the
 * current picture. They also check that a disabled button neither emits clicked nor lights up, and
 * that it shows a grey, partly transparent picture.
 */
#include "widgets/botao_imagem.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Builds a 30 by 12 pixmap of one colour, so pixel (0,0) tells which picture is shown and the size
// hint can be compared with 30x12.
QPixmap cheia(QColor cor) {
    QPixmap p(30, 12);
    p.fill(cor);
    return p;
}

} // namespace

TEST(botao_imagem, troca_de_imagem_sob_o_mouse) {
    botao_imagem b(cheia(Qt::blue), cheia(Qt::yellow));
    EXPECT_EQ(b.sizeHint(), QSize(30, 12));
    EXPECT_EQ(b.imagem_atual().toImage().pixelColor(0, 0), QColor(Qt::blue));
    QEnterEvent entra(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&b, &entra);
    EXPECT_TRUE(b.destacado());
    EXPECT_EQ(b.imagem_atual().toImage().pixelColor(0, 0), QColor(Qt::yellow));
    QEvent sai(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &sai);
    EXPECT_FALSE(b.destacado());
    EXPECT_EQ(b.imagem_atual().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

TEST(botao_imagem, desabilitado_fica_cinza_e_nao_clica) {
    botao_imagem b(cheia(Qt::blue), cheia(Qt::yellow));
    QSignalSpy cliques(&b, &QAbstractButton::clicked);
    b.click();
    EXPECT_EQ(cliques.count(), 1);
    b.setEnabled(false);
    b.click();
    EXPECT_EQ(cliques.count(), 1);
    QEnterEvent entra(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&b, &entra);
    EXPECT_FALSE(b.destacado());
    const QColor cor = b.imagem_atual().toImage().pixelColor(0, 0);
    // Equal red, green and blue channels mean a grey shade, and an alpha below 255 means the
    // picture is drawn partly transparent.
    EXPECT_EQ(cor.red(), cor.green());
    EXPECT_EQ(cor.green(), cor.blue());
    EXPECT_LT(cor.alpha(), 255);
}
