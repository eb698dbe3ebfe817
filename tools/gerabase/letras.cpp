/*
 * Draws text as stroked polylines. Each character is looked up in a fixed glyph table, and
 * characters without a glyph are dropped before layout, so they take no space. The kept glyphs are
 * laid out on one line at a shared scale. All their strokes go into a single path, drawn once with
 * round caps and joins.
 */
#include "letras.h"

#include <QPainterPath>
#include <QPen>
#include <vector>

namespace {

// Glyphs on a grid 4 wide and 6 high (y down), as polylines separated by -1 markers.
struct glifo {
    char c;
    std::vector<double> pontos; // x, y pairs; a pair (-1, -1) starts a new stroke
};

// Built once, on the first call, as a function-local static; procura returns the first entry whose
// character matches.
const std::vector<glifo>& glifos() {
    static const std::vector<glifo> g{
        {'A', {0, 6, 2, 0, 4, 6, -1, -1, 0.8, 3.8, 3.2, 3.8}},
        {'B', {0, 3, 0, 0, 3, 0, 4, 1, 4, 2, 3, 3, 0, 3, 0, 6, 3, 6, 4, 5, 4, 4, 3, 3}},
        {'C', {4, 1, 3, 0, 1, 0, 0, 1, 0, 5, 1, 6, 3, 6, 4, 5}},
        {'D', {0, 0, 0, 6, 2.5, 6, 4, 4.5, 4, 1.5, 2.5, 0, 0, 0}},
        {'E', {4, 0, 0, 0, 0, 6, 4, 6, -1, -1, 0, 3, 3, 3}},
        {'F', {4, 0, 0, 0, 0, 6, -1, -1, 0, 3, 3, 3}},
        {'G', {4, 1, 3, 0, 1, 0, 0, 1, 0, 5, 1, 6, 3, 6, 4, 5, 4, 3.5, 2.5, 3.5}},
        {'H', {0, 0, 0, 6, -1, -1, 4, 0, 4, 6, -1, -1, 0, 3, 4, 3}},
        {'I', {1, 0, 3, 0, -1, -1, 2, 0, 2, 6, -1, -1, 1, 6, 3, 6}},
        {'J', {4, 0, 4, 5, 3, 6, 1, 6, 0, 5}},
        {'K', {0, 0, 0, 6, -1, -1, 4, 0, 0, 3.5, -1, -1, 1.3, 2.7, 4, 6}},
        {'L', {0, 0, 0, 6, 4, 6}},
        {'M', {0, 6, 0, 0, 2, 3, 4, 0, 4, 6}},
        {'N', {0, 6, 0, 0, 4, 6, 4, 0}},
        {'O', {1, 0, 3, 0, 4, 1, 4, 5, 3, 6, 1, 6, 0, 5, 0, 1, 1, 0}},
        {'P', {0, 6, 0, 0, 3, 0, 4, 1, 4, 2, 3, 3, 0, 3}},
        {'Q', {1, 0, 3, 0, 4, 1, 4, 5, 3, 6, 1, 6, 0, 5, 0, 1, 1, 0, -1, -1, 2.5, 4.5, 4, 6}},
        {'R', {0, 6, 0, 0, 3, 0, 4, 1, 4, 2, 3, 3, 0, 3, -1, -1, 2, 3, 4, 6}},
        {'S', {4, 1, 3, 0, 1, 0, 0, 1, 0, 2, 1, 3, 3, 3, 4, 4, 4, 5, 3, 6, 1, 6, 0, 5}},
        {'T', {0, 0, 4, 0, -1, -1, 2, 0, 2, 6}},
        {'U', {0, 0, 0, 5, 1, 6, 3, 6, 4, 5, 4, 0}},
        {'V', {0, 0, 2, 6, 4, 0}},
        {'W', {0, 0, 1, 6, 2, 2.5, 3, 6, 4, 0}},
        {'X', {0, 0, 4, 6, -1, -1, 4, 0, 0, 6}},
        {'Y', {0, 0, 2, 3, 4, 0, -1, -1, 2, 3, 2, 6}},
        {'Z', {0, 0, 4, 0, 0, 6, 4, 6}},
        {'0', {1, 0, 3, 0, 4, 1, 4, 5, 3, 6, 1, 6, 0, 5, 0, 1, 1, 0, -1, -1, 3.5, 1, 0.5, 5}},
        {'1', {1, 1, 2, 0, 2, 6, -1, -1, 1, 6, 3, 6}},
        {'2', {0, 1, 1, 0, 3, 0, 4, 1, 4, 2, 0, 6, 4, 6}},
        {'3', {0, 1, 1, 0, 3, 0, 4, 1, 4, 2, 3, 3, 1.5, 3, -1, -1, 3, 3, 4, 4, 4, 5, 3, 6, 1, 6, 0, 5}},
        {'4', {3, 6, 3, 0, 0, 4, 4, 4}},
        {'5', {4, 0, 0, 0, 0, 3, 3, 3, 4, 4, 4, 5, 3, 6, 0, 6}},
        {'6', {4, 0.5, 3, 0, 1, 0, 0, 1, 0, 5, 1, 6, 3, 6, 4, 5, 4, 4, 3, 3, 0, 3}},
        {'7', {0, 0, 4, 0, 1.5, 6}},
        {'8',
         {1, 3, 0, 2, 0, 1, 1, 0, 3, 0, 4, 1, 4, 2, 3, 3, 1, 3, 0, 4, 0, 5, 1, 6, 3, 6, 4, 5, 4, 4, 3, 3}},
        {'9', {0, 5.5, 1, 6, 3, 6, 4, 5, 4, 1, 3, 0, 1, 0, 0, 1, 0, 2, 1, 3, 4, 3}},
    };
    return g;
}

// A linear search over the table; returns nullptr for lowercase letters, spaces and any other
// character without an entry.
const glifo* procura(char c) {
    for (const auto& g : glifos())
        if (g.c == c) return &g;
    return nullptr;
}

} // namespace

void desenha_letras(QPainter& p, const QRectF& area, std::string_view texto, const QColor& cor,
                    double espessura) {
    std::vector<const glifo*> lista;
    for (char c : texto)
        if (const glifo* g = procura(c)) lista.push_back(g);
    // Nothing drawable, so nothing is drawn; this also keeps the empty case out of the width and
    // scale sums below.
    if (lista.empty()) return;

    const double n = static_cast<double>(lista.size());
    // Each glyph is 4 units wide with 1.6 units between glyphs; three letters give 4*3 + 1.6*2 =
    // 15.2 units.
    const double largura = 4 * n + 1.6 * (n - 1);
    // The largest scale that fits both ways, less one stroke width so the round caps stay inside;
    // a 100x40 area, strokes of 4 and three letters give min(96/15.2, 36/6) = min(6.3, 6) = 6.
    const double escala = std::min((area.width() - espessura) / largura, (area.height() - espessura) / 6.0);
    const double x0 = area.center().x() - largura * escala / 2;
    // The glyph grid is 6 units high, so its top sits 3 scaled units above the centre.
    const double y0 = area.center().y() - 3 * escala;

    QPainterPath caminho;
    for (std::size_t k = 0; k < lista.size(); ++k) {
        // A step of 5.6 units is 4 of glyph plus 1.6 of gap, the same figures used for largura.
        const double dx = x0 + static_cast<double>(k) * 5.6 * escala;
        const auto& pts = lista[k]->pontos;
        bool novo = true;
        for (std::size_t i = 0; i + 1 < pts.size(); i += 2) {
            // Only the -1 marker is negative in the table, so a negative x ends the stroke and the
            // next pair starts a new one with moveTo.
            if (pts[i] < 0) {
                novo = true;
                continue;
            }
            const QPointF ponto(dx + pts[i] * escala, y0 + pts[i + 1] * escala);
            if (novo)
                caminho.moveTo(ponto);
            else
                caminho.lineTo(ponto);
            novo = false;
        }
    }
    // save and restore leave the caller's pen and brush as they were after drawing.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cor, espessura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(caminho);
    p.restore();
}
