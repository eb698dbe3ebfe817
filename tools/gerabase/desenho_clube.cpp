/*
 * Draws club crests, national emblems and shirts into transparent square QImages with
 * antialiasing. Each picture clips a fill pattern to an outline path, draws the details on top,
 * and strokes the outline last so it covers the pattern's clipped edge. Shield shapes and crest
 * patterns come from the caller's sorteio. desenha_camisa takes its pattern as an argument and
 * draws nothing at random, so sorteia_padrao is what supplies a random one. Coordinates are
 * fractions of the picture size t.
 */
#include "desenho_clube.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "cores.h"
#include "letras.h"

namespace {

// Adds a fully opaque alpha byte, since the colours here carry none.
QColor qcor(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb));
}

// The outline uses the darker of the two colours when its luminance is under 90, and a near-black
// grey otherwise.
QColor contorno_de(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t escura = luminancia(a) < luminancia(b) ? a : b;
    return luminancia(escura) < 90 ? qcor(escura) : QColor(30, 30, 30);
}

// Premultiplied ARGB filled transparent, so only painted pixels show.
QImage tela(int tamanho) {
    QImage img(tamanho, tamanho, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QPainterPath forma_escudo(int forma, double t) {
    QPainterPath p;
    const double m = t * 0.06;
    const double l = m, r = t - m, topo = m, base = t - m;
    switch (forma) {
    case 0: { // classic shield with a pointed base
        p.moveTo(l, topo);
        p.lineTo(r, topo);
        p.lineTo(r, t * 0.5);
        p.cubicTo(r, t * 0.75, t * 0.7, t * 0.86, t / 2, base);
        p.cubicTo(t * 0.3, t * 0.86, l, t * 0.75, l, t * 0.5);
        p.closeSubpath();
        break;
    }
    case 1: // round badge
        p.addEllipse(QRectF(l, topo, r - l, base - topo));
        break;
    case 2: { // rounded base
        p.moveTo(l, topo);
        p.lineTo(r, topo);
        p.lineTo(r, t * 0.55);
        // arcTo from 0 to -180 degrees draws the lower half of the ellipse, from the right side
        // round to the left, which forms the rounded bottom.
        p.arcTo(QRectF(l, t * 0.55 - (r - l) / 2, r - l, base - t * 0.55 + (r - l) / 2), 0, -180);
        p.closeSubpath();
        break;
    }
    case 3: { // heater shield with a curved top
        p.moveTo(l, topo + t * 0.08);
        // The control point sits above the top margin, so the top edge bulges upward.
        p.quadTo(t / 2, topo - t * 0.04, r, topo + t * 0.08);
        p.lineTo(r, t * 0.45);
        p.quadTo(r, t * 0.8, t / 2, base);
        p.quadTo(l, t * 0.8, l, t * 0.45);
        p.closeSubpath();
        break;
    }
    case 4: { // notched top corners
        const double n = t * 0.1;
        p.moveTo(l + n, topo);
        p.lineTo(r - n, topo);
        p.lineTo(r, topo + n);
        p.lineTo(r, t * 0.6);
        p.lineTo(t / 2, base);
        p.lineTo(l, t * 0.6);
        p.lineTo(l, topo + n);
        p.closeSubpath();
        break;
    }
    default: // oval
        p.addEllipse(QRectF(t * 0.14, topo, t * 0.72, base - topo));
        break;
    }
    return p;
}

// The field of the crest in its pattern, clipped to the shield.
void pinta_campo(QPainter& p, int padrao, double t, const QColor& c1, const QColor& c2) {
    // Paints the whole square in c1 first, and each pattern then covers parts of it with c2. The
    // caller's clip keeps the result inside the shield. Pattern 0 and values above 6 give the top
    // band.
    p.fillRect(QRectF(0, 0, t, t), c1);
    switch (padrao) {
    case 1: // vertical stripes
        // Columns 1, 3 and 5 of seven get c2, so both edge columns stay c1.
        for (int k = 1; k < 7; k += 2)
            p.fillRect(QRectF(t * k / 7.0, 0, t / 7.0, t), c2);
        break;
    case 2: // halves
        p.fillRect(QRectF(t / 2, 0, t / 2, t), c2);
        break;
    case 3: { // diagonal band
        QPolygonF faixa;
        // A band from the top-left to the bottom-right corner, reaching a quarter of t along each
        // edge it touches.
        faixa << QPointF(0, t * 0.25) << QPointF(t * 0.25, 0) << QPointF(t, t * 0.75) << QPointF(t * 0.75, t);
        p.setBrush(c2);
        p.setPen(Qt::NoPen);
        p.drawPolygon(faixa);
        break;
    }
    case 4: // horizontal band
        p.fillRect(QRectF(0, t * 0.38, t, t * 0.24), c2);
        break;
    case 5: // quarters
        p.fillRect(QRectF(t / 2, 0, t / 2, t / 2), c2);
        p.fillRect(QRectF(0, t / 2, t / 2, t / 2), c2);
        break;
    case 6: // hoops
        // Rows 1, 3, 5 and 7 of eight get c2, so the bottom row is c2 and the top row is c1.
        for (int k = 1; k < 8; k += 2)
            p.fillRect(QRectF(0, t * k / 8.0, t, t / 8.0), c2);
        break;
    default: // plain with a chief (top band)
        p.fillRect(QRectF(0, 0, t, t * 0.28), c2);
        break;
    }
}

// Ten points alternate between the full radius and 42% of it, starting straight up, to form a
// five-pointed star.
QPainterPath estrela(QPointF centro, double raio) {
    QPainterPath p;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? raio : raio * 0.42;
        const double ang = -M_PI / 2 + k * M_PI / 5;
        const QPointF q(centro.x() + r * std::cos(ang), centro.y() + r * std::sin(ang));
        if (k == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// White ball with a filled pentagon at 42% of the radius and spokes from its corners out to the
// rim. The pen width never drops below 1 pixel.
void desenha_bola(QPainter& p, QPointF c, double r, const QColor& linha) {
    p.setBrush(Qt::white);
    p.setPen(QPen(linha, std::max(1.0, r * 0.12)));
    p.drawEllipse(c, r, r);
    QPolygonF pentagono;
    for (int k = 0; k < 5; ++k) {
        const double ang = -M_PI / 2 + k * 2 * M_PI / 5;
        pentagono << QPointF(c.x() + r * 0.42 * std::cos(ang), c.y() + r * 0.42 * std::sin(ang));
    }
    p.setBrush(linha);
    p.drawPolygon(pentagono);
    for (int k = 0; k < 5; ++k)
        p.drawLine(pentagono[k], QPointF(c.x() + r * std::cos(-M_PI / 2 + k * 2 * M_PI / 5),
                                         c.y() + r * std::sin(-M_PI / 2 + k * 2 * M_PI / 5)));
}

// Front view of a shirt, traced from the left of the collar across to the right sleeve and back.
// The sleeves reach 3% and 97% of t.
QPainterPath forma_camisa(double t) {
    QPainterPath p;
    p.moveTo(t * 0.36, t * 0.08);
    p.quadTo(t * 0.5, t * 0.18, t * 0.64, t * 0.08); // collar
    p.lineTo(t * 0.82, t * 0.14);
    p.lineTo(t * 0.97, t * 0.36); // right sleeve
    p.lineTo(t * 0.84, t * 0.45);
    p.lineTo(t * 0.78, t * 0.38);
    p.lineTo(t * 0.78, t * 0.94);
    p.lineTo(t * 0.22, t * 0.94);
    p.lineTo(t * 0.22, t * 0.38);
    p.lineTo(t * 0.16, t * 0.45);
    p.lineTo(t * 0.03, t * 0.36); // left sleeve
    p.lineTo(t * 0.18, t * 0.14);
    p.closeSubpath();
    return p;
}

} // namespace

QImage desenha_escudo(const aparencia& a, int estrelas, sorteio& s) {
    const double t = tamanho_escudo;
    QImage img = tela(tamanho_escudo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Shape and pattern are drawn first, in this order, so the stream is consumed the same way
    // whatever the colours.
    const int forma = s.n(6);
    const int padrao = s.n(8);
    const QColor c1 = qcor(a.cor1), c2 = qcor(a.cor2);
    const QColor contorno = contorno_de(a.cor1, a.cor2);
    const QPainterPath escudo = forma_escudo(forma, t);

    // save/restore limits the clip to the field, so the plate, stars and outline are not cut by
    // it.
    p.save();
    p.setClipPath(escudo);
    pinta_campo(p, padrao, t, c1, c2);
    p.restore();

    // A plate in the main colour carries the initials, so they read on any pattern.
    const QRectF placa(t * 0.2, t * 0.36, t * 0.6, t * 0.3);
    const QColor cor_letras = qcor(cor_de_texto(a.cor1, a.cor2));
    // Patterns 0 and 7 leave the middle in c1, so they get no plate. Round shapes 1 and 5 get an
    // oval plate, and the others a rounded rectangle.
    if (padrao != 0 && padrao != 7) {
        p.setPen(QPen(contorno, t * 0.025));
        p.setBrush(c1);
        if (forma == 1 || forma == 5)
            p.drawEllipse(placa.adjusted(t * 0.04, -t * 0.06, -t * 0.04, t * 0.06));
        else
            p.drawRoundedRect(placa, t * 0.05, t * 0.05);
    }
    desenha_letras(p, placa.adjusted(t * 0.05, t * 0.05, -t * 0.05, -t * 0.05), a.siglas, cor_letras,
                   t * 0.055);

    // Stars for titles above the initials, or a ball below them.
    p.setPen(QPen(contorno, 1));
    p.setBrush(QColor(240, 200, 40));
    for (int k = 0; k < estrelas; ++k) {
        // Stars are centred across the width, 0.11t apart. Three stars sit at t/2-0.11t, t/2 and
        // t/2+0.11t.
        const double x = t / 2 + (k - (estrelas - 1) / 2.0) * t * 0.11;
        p.drawPath(estrela(QPointF(x, t * 0.2), t * 0.05));
    }
    // s.chance is only called when there are no stars, so the number of draws taken from the
    // stream depends on the star count.
    if (estrelas == 0 && s.chance(35)) desenha_bola(p, QPointF(t / 2, t * 0.77), t * 0.08, contorno);

    p.setBrush(Qt::NoBrush);
    // The outline is stroked last, 4.5% of t wide, so it covers the field's clipped edge.
    p.setPen(QPen(contorno, t * 0.045, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(escudo);
    p.end();
    return img;
}

// Emblem: shape 0 or 3 chosen by s.chance(50), main colour with a band of the second colour from
// 62% of t down, one large star and the initials.
QImage desenha_emblema(const aparencia& a, sorteio& s) {
    const double t = tamanho_escudo;
    QImage img = tela(tamanho_escudo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath escudo = forma_escudo(s.chance(50) ? 0 : 3, t);
    const QColor c1 = qcor(a.cor1), c2 = qcor(a.cor2);
    const QColor contorno = contorno_de(a.cor1, a.cor2);
    p.save();
    p.setClipPath(escudo);
    p.fillRect(QRectF(0, 0, t, t), c1);
    p.fillRect(QRectF(0, t * 0.62, t, t * 0.4), c2);
    p.restore();
    p.setPen(QPen(contorno, 1));
    p.setBrush(QColor(240, 200, 40));
    p.drawPath(estrela(QPointF(t / 2, t * 0.2), t * 0.085));
    desenha_letras(p, QRectF(t * 0.2, t * 0.34, t * 0.6, t * 0.24), a.siglas,
                   qcor(cor_de_texto(a.cor1, a.cor2)), t * 0.05);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(contorno, t * 0.045, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(escudo);
    p.end();
    return img;
}

padrao_camisa sorteia_padrao(sorteio& s) {
    // The eight weights follow the order of padrao_camisa, with lisa weighted heaviest.
    static const std::vector<int> pesos{30, 18, 8, 6, 6, 10, 6, 6};
    return static_cast<padrao_camisa>(s.ponderado(pesos));
}

QImage desenha_camisa(std::uint32_t corpo, std::uint32_t detalhe, padrao_camisa padrao) {
    const double t = tamanho_camisa;
    QImage img = tela(tamanho_camisa);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath camisa = forma_camisa(t);
    const QColor c1 = qcor(corpo), c2 = qcor(detalhe);

    p.save();
    p.setClipPath(camisa);
    p.fillRect(QRectF(0, 0, t, t), c1);
    // lisa, and any value not listed, leaves the body plain.
    switch (padrao) {
    case padrao_camisa::listras:
        // Four stripes 13% of t apart from 27%, all falling between the body edges at 22% and 78%.
        for (int k = 0; k < 4; ++k)
            p.fillRect(QRectF(t * (0.27 + k * 0.13), 0, t * 0.065, t), c2);
        break;
    case padrao_camisa::aros:
        for (int k = 0; k < 5; ++k)
            p.fillRect(QRectF(0, t * (0.2 + k * 0.16), t, t * 0.08), c2);
        break;
    case padrao_camisa::faixa: {
        QPolygonF f;
        f << QPointF(t * 0.2, t * 0.12) << QPointF(t * 0.34, t * 0.1) << QPointF(t * 0.82, t * 0.86)
          << QPointF(t * 0.7, t * 0.96);
        p.setPen(Qt::NoPen);
        p.setBrush(c2);
        p.drawPolygon(f);
        break;
    }
    case padrao_camisa::metades:
        p.fillRect(QRectF(t / 2, 0, t / 2, t), c2);
        break;
    case padrao_camisa::mangas:
        p.fillRect(QRectF(0, 0, t * 0.22, t), c2);
        p.fillRect(QRectF(t * 0.78, 0, t * 0.22, t), c2);
        break;
    case padrao_camisa::frisos:
        for (int k = 0; k < 9; ++k)
            p.fillRect(QRectF(t * (0.24 + k * 0.065), 0, t * 0.018, t), c2);
        break;
    case padrao_camisa::centro:
        p.fillRect(QRectF(t * 0.42, 0, t * 0.16, t), c2);
        break;
    default:
        break;
    }
    p.restore();

    // Collar and cuffs in the detail colour, then the outline.
    p.setPen(QPen(c2, t * 0.045));
    p.drawLine(QPointF(t * 0.05, t * 0.37), QPointF(t * 0.16, t * 0.44));
    p.drawLine(QPointF(t * 0.95, t * 0.37), QPointF(t * 0.84, t * 0.44));
    QPainterPath gola;
    gola.moveTo(t * 0.37, t * 0.09);
    gola.quadTo(t * 0.5, t * 0.2, t * 0.63, t * 0.09);
    p.setBrush(Qt::NoBrush);
    p.drawPath(gola);
    // A thin near-black outline is drawn last, over the cuffs and collar.
    p.setPen(QPen(QColor(25, 25, 25), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(camisa);
    p.end();
    return img;
}
