#include "match/cena_penalti.h"

#include <QPainter>
#include <QPainterPath>

cena_penalti::cena_penalti(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("cena_penalti"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(170);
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

    // Mown stripes, framed like the screens' panels.
    QPainterPath moldura;
    moldura.addRoundedRect(r, 6, 6);
    p.setClipPath(moldura);
    const int faixas = 9;
    for (int i = 0; i < faixas; ++i) {
        const QColor cor = i % 2 ? QColor(0x2F, 0x7A, 0x36) : QColor(0x2A, 0x6E, 0x31);
        p.fillRect(QRectF(r.left() + w * i / faixas, r.top(), w / faixas + 1, h), cor);
    }

    // Lines: the goal line, the goal area and the spot.
    const qreal linha_gol = r.top() + h * 0.55;
    const QPen giz(QColor(0xF2, 0xF2, 0xE6, 220), 2);
    p.setPen(giz);
    p.drawLine(QPointF(r.left(), linha_gol), QPointF(r.right(), linha_gol));
    QPolygonF pequena_area;
    pequena_area << QPointF(r.left() + w * 0.22, linha_gol)
                 << QPointF(r.left() + w * 0.16, r.top() + h * 0.72)
                 << QPointF(r.left() + w * 0.84, r.top() + h * 0.72)
                 << QPointF(r.left() + w * 0.78, linha_gol);
    p.drawPolyline(pequena_area);
    const QPointF marca(r.left() + w * 0.5, r.top() + h * 0.88);
    p.setBrush(QColor(0xF2, 0xF2, 0xE6));
    p.drawEllipse(marca, 3, 2);

    // The goal: net, then posts and bar.
    const QRectF gol(r.left() + w * 0.30, r.top() + h * 0.14, w * 0.40, linha_gol - (r.top() + h * 0.14));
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
    const qreal raio = std::max<qreal>(5, h * 0.045);
    switch (desfecho_) {
    case desfecho::nenhum:
        desenha_bola(p, marca - QPointF(0, raio), raio);
        break;
    case desfecho::gol:
        desenha_bola(p, QPointF(gol.left() + gol.width() * 0.12, gol.top() + gol.height() * 0.3), raio * 0.8);
        break;
    case desfecho::perdido:
        break;
    }
}
