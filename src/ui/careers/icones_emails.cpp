/*
 * Paints the inbox's two 16×16 envelope pictures with QPainter, with antialiasing, on transparent
 * pixmaps. icone_email returns one of two function-local statics, so each picture is drawn once
 * and copies of it are returned afterwards.
 */
#include "careers/icones_emails.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int lado = 16;

// lido picks the open envelope. Its flap, letter and front are drawn in that order, so each shape
// covers part of the one before. The closed one is a body, an unfilled flap outline and a red
// seal.
QPixmap desenha(bool lido) {
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor traco(40, 55, 40);
    g.setPen(QPen(traco, 1));
    if (lido) {
        // Open: the flap turned up behind the letter.
        g.setBrush(QColor(205, 205, 195));
        QPolygonF aba;
        aba << QPointF(1.5, 8) << QPointF(8, 2.5) << QPointF(14.5, 8);
        g.drawPolygon(aba);
        g.setBrush(Qt::white);
        g.drawRect(QRectF(4, 4.5, 8, 6));
        g.setBrush(QColor(225, 225, 215));
        g.drawRect(QRectF(1.5, 8, 13, 6.5));
        g.drawLine(QPointF(1.5, 14.5), QPointF(8, 10));
        g.drawLine(QPointF(14.5, 14.5), QPointF(8, 10));
    } else {
        // Closed, with the flap down and a seal.
        g.setBrush(QColor(250, 246, 225));
        g.drawRect(QRectF(1.5, 3.5, 13, 9.5));
        QPainterPath aba;
        aba.moveTo(1.5, 3.5);
        aba.lineTo(8, 9);
        aba.lineTo(14.5, 3.5);
        g.setBrush(Qt::NoBrush);
        g.drawPath(aba);
        g.setPen(QPen(QColor(120, 20, 20), 0.8));
        g.setBrush(QColor(210, 40, 30));
        g.drawEllipse(QRectF(6, 7, 4, 4));
    }
    return p;
}

} // namespace

QPixmap icone_email(bool lido) {
    // The first call draws both pictures, whichever one it asks for.
    static const QPixmap aberto = desenha(true), fechado = desenha(false);
    return lido ? aberto : fechado;
}
