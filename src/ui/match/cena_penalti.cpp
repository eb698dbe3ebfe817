/*
 * Paints the penalty scene from three fields: the keeper's shirt and shorts colours and the
 * outcome. Each setter stores its value and asks for a repaint, and paintEvent redraws the whole
 * picture. Every shape is sized from the widget's rectangle. The goal line and goal come first,
 * then the stands above them, the grass, the lines, the net, the keeper and the ball. Each later
 * layer is painted over the earlier ones.
 */
#include "match/cena_penalti.h"

#include <QPainter>
#include <QPainterPath>

cena_penalti::cena_penalti(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("cena_penalti"));
    // The width follows the layout, while the height stays at the size hint's 210, never below
    // 190.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(190);
}

void cena_penalti::define_cores_goleiro(const QColor& camisa, const QColor& calcao) {
    camisa_ = camisa;
    calcao_ = calcao;
    update();
}

void cena_penalti::define_desfecho(desfecho d) {
    desfecho_ = d;
    update();
}

namespace {

void desenha_bola(QPainter& p, const QPointF& centro, qreal raio) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(centro, raio, raio);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centro, raio * 0.38, raio * 0.38);
}

} // namespace

void cena_penalti::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().adjusted(1, 1, -1, -1);
    const qreal w = r.width(), h = r.height();
    QPainterPath moldura;
    moldura.addRoundedRect(r, 6, 6);
    // Clipping to the rounded frame trims every later shape at the corners.
    p.setClipPath(moldura);

    // The goal keeps a real goal's shape whatever the picture's height; the stands fill what is above.
    const qreal linha_gol = r.top() + h * 0.58;
    const qreal largura_gol = w * 0.40;
    const qreal altura_gol = std::min(h * 0.36, largura_gol * 0.36);
    const QRectF gol(r.center().x() - largura_gol / 2, linha_gol - altura_gol, largura_gol, altura_gol);
    // The stands end at least 6 pixels above the bar, or 5% of the height when that is larger,
    // leaving a strip of grass behind the goal.
    const qreal fundo_arquibancada = gol.top() - std::max<qreal>(6, h * 0.05);

    // Stands: a crowd of coloured dots over a dark ground, and the advertising boards below it.
    p.fillRect(QRectF(r.left(), r.top(), w, fundo_arquibancada - r.top()), QColor(0x16, 0x28, 0x1A));
    const QColor torcida[] = {QColor(0xD8, 0xD8, 0xD0), QColor(0x1E, 0x7A, 0x24), QColor(0xB0, 0x1E, 0x1E),
                              QColor(0xE0, 0xC0, 0x30), QColor(0x30, 0x50, 0xA0)};
    p.setPen(Qt::NoPen);
    int linha = 0;
    // Dots are 7 apart in both directions, and every other row is shifted by 3.5, giving a
    // staggered crowd.
    for (qreal y = r.top() + 5; y < fundo_arquibancada - 3; y += 7, ++linha) {
        int coluna = 0;
        for (qreal x = r.left() + 4 + (linha % 2) * 3.5; x < r.right(); x += 7, ++coluna) {
            // A fixed mix of row and column picks one of the five colours, so the crowd looks
            // scattered yet is the same on every repaint. Column 1, row 2 gives (7+26+2)%5 = 0,
            // the first colour.
            QColor cor = torcida[(coluna * 7 + linha * 13 + coluna * linha) % 5];
            cor.setAlpha(150);
            p.setBrush(cor);
            p.drawEllipse(QPointF(x, y), 2.2, 2.2);
        }
    }
    p.fillRect(QRectF(r.left(), fundo_arquibancada - 4, w, 4), QColor(0xFF, 0xE3, 0x6B, 200));

    // Mown stripes.
    const int faixas = 9;
    for (int i = 0; i < faixas; ++i) {
        const QColor cor = i % 2 ? QColor(0x2F, 0x7A, 0x36) : QColor(0x2A, 0x6E, 0x31);
        // Each stripe is one pixel wider than its share, so neighbours overlap instead of leaving
        // seams at fractional edges.
        p.fillRect(QRectF(r.left() + w * i / faixas, fundo_arquibancada, w / faixas + 1,
                          r.bottom() - fundo_arquibancada),
                   cor);
    }

    // Lines: the goal line, the goal area and the spot.
    const QPen giz(QColor(0xF2, 0xF2, 0xE6, 220), 2);
    p.setPen(giz);
    p.drawLine(QPointF(r.left(), linha_gol), QPointF(r.right(), linha_gol));
    // The goal area reaches 38% of the way from the goal line to the bottom; the spot sits at 78%.
    const qreal area = linha_gol + (r.bottom() - linha_gol) * 0.38;
    QPolygonF pequena_area;
    pequena_area << QPointF(gol.left() - w * 0.08, linha_gol) << QPointF(gol.left() - w * 0.14, area)
                 << QPointF(gol.right() + w * 0.14, area) << QPointF(gol.right() + w * 0.08, linha_gol);
    p.drawPolyline(pequena_area);
    const QPointF marca(r.center().x(), linha_gol + (r.bottom() - linha_gol) * 0.78);
    p.setBrush(QColor(0xF2, 0xF2, 0xE6));
    p.drawEllipse(marca, 3, 2);

    // The goal: net, then posts and bar.
    p.setBrush(QColor(0x1C, 0x4A, 0x22, 160));
    p.setPen(Qt::NoPen);
    p.drawRect(gol);
    p.setPen(QPen(QColor(0xDD, 0xE6, 0xD8, 120), 1));
    for (qreal x = gol.left() + 8; x < gol.right(); x += 8)
        p.drawLine(QPointF(x, gol.top()), QPointF(x, gol.bottom()));
    for (qreal y = gol.top() + 8; y < gol.bottom(); y += 8)
        p.drawLine(QPointF(gol.left(), y), QPointF(gol.right(), y));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(gol.bottomLeft(), gol.topLeft());
    p.drawLine(gol.topLeft(), gol.topRight());
    p.drawLine(gol.topRight(), gol.bottomRight());

    // The keeper on his line.
    const qreal cx = gol.center().x();
    // The keeper scales with the goal (78% of its height), with his feet 2 pixels above the goal
    // line. Every part is placed by offsets of that height from cx and pe.
    const qreal altura = gol.height() * 0.78;
    const qreal pe = linha_gol - 2;
    p.setPen(QPen(QColor(0x10, 0x10, 0x10, 160), 1));
    p.setBrush(calcao_);
    p.drawRect(QRectF(cx - altura * 0.13, pe - altura * 0.42, altura * 0.26, altura * 0.2));
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawRect(QRectF(cx - altura * 0.12, pe - altura * 0.22, altura * 0.09, altura * 0.22));
    p.drawRect(QRectF(cx + altura * 0.03, pe - altura * 0.22, altura * 0.09, altura * 0.22));
    p.setBrush(camisa_);
    p.drawRoundedRect(QRectF(cx - altura * 0.16, pe - altura * 0.8, altura * 0.32, altura * 0.4), 3, 3);
    QPen braco(camisa_, altura * 0.09, Qt::SolidLine, Qt::RoundCap);
    p.setPen(braco);
    p.drawLine(QPointF(cx - altura * 0.14, pe - altura * 0.74),
               QPointF(cx - altura * 0.42, pe - altura * 0.98));
    p.drawLine(QPointF(cx + altura * 0.14, pe - altura * 0.74),
               QPointF(cx + altura * 0.42, pe - altura * 0.98));
    p.setPen(QPen(QColor(0x10, 0x10, 0x10, 160), 1));
    p.setBrush(QColor(0xC8, 0x8E, 0x62));
    p.drawEllipse(QPointF(cx, pe - altura * 0.9), altura * 0.1, altura * 0.1);

    // The ball.
    const qreal raio = std::max<qreal>(5, std::min(h, w * 0.4) * 0.045);
    switch (desfecho_) {
    case desfecho::nenhum:
        // Before the kick the ball rests on the spot, raised by its radius.
        desenha_bola(p, marca - QPointF(0, raio), raio);
        break;
    case desfecho::gol:
        // A goal puts a smaller ball high in the left side of the net.
        desenha_bola(p, QPointF(gol.left() + gol.width() * 0.12, gol.top() + gol.height() * 0.3), raio * 0.8);
        break;
    case desfecho::perdido:
        // A miss draws no ball at all.
        break;
    }
}
