/*
 * Draws the game's fixed pictures in code and saves them: a tiling background, two pitch sizes,
 * 16-pixel icons, a plain shirt and an empty crest. The grain from grao depends only on pixel
 * position, so each picture comes out identical for the same size.
 */
#include "imagens_gerais.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>

#include "desenho_clube.h"
#include "gif.h"

namespace {

// A fixed hash of a pixel, for grain that is the same on every run.
int grao(int x, int y, int amplitude) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Maps the hash into -amplitude..amplitude: amplitude 4 takes h % 9 and subtracts 4.
    return static_cast<int>(h % static_cast<std::uint32_t>(2 * amplitude + 1)) - amplitude;
}

int limita(int v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

QImage nova(int w, int h) {
    // A transparent canvas, so the icons and the empty crest keep clear backgrounds.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

bool salva(const QImage& img, const std::filesystem::path& caminho, const char* formato, int qualidade = -1) {
    return img.save(QString::fromStdString(caminho.string()), formato, qualidade);
}

} // namespace

QImage desenha_fundo() {
    constexpr int t = 128;
    QImage img(t, t, QImage::Format_RGB32);
    // A dark blue-green weave: periodic over the tile, so the copies meet without seams.
    for (int y = 0; y < t; ++y)
        for (int x = 0; x < t; ++x) {
            // Both waves repeat every 32 pixels, which divides the 128-pixel tile; at x = y = 0, a
            // = b = 0.5 and trama = 3.5, giving red 14, green 37 and blue 51 before grain.
            const double a = std::sin(2 * M_PI * (x + y) / 32.0) * 0.5 + 0.5;
            const double b = std::sin(2 * M_PI * (x - y) / 32.0) * 0.5 + 0.5;
            const double trama = (a * b) * 14.0;
            const int g = grao(x, y, 4);
            img.setPixel(x, y,
                         qRgb(limita(12 + static_cast<int>(trama * 0.6) + g),
                              limita(34 + static_cast<int>(trama) + g),
                              limita(48 + static_cast<int>(trama) + g)));
        }
    return img;
}

QImage desenha_campo(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // Mown stripes with a little grain.
    const int faixas = 12;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Twelve equal bands by integer division: with h = 800, rows 0 to 66 are light and
            // rows 67 to 133 dark.
            const bool clara = (y * faixas / h) % 2 == 0;
            const int g = grao(x, y, 6);
            img.setPixel(x, y,
                         clara ? qRgb(limita(58 + g), limita(142 + g), limita(52 + g))
                               : qRgb(limita(50 + g), limita(126 + g), limita(45 + g)));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = w * 0.05;
    const QRectF campo(m, m, w - 2 * m, h - 2 * m);
    // The width maps to 68 m and the height to 105 m, so the goals sit at top and bottom; w = 300
    // leaves a 15-pixel margin and e = 270 / 68, about 3.97 pixels.
    const double e = campo.width() / 68.0; // one metre of a 68 x 105 pitch
    const double ey = campo.height() / 105.0;
    // The line width is 0.35 m but at least 1.5 pixels: 1.5 at w = 300 and about 2.78 at w = 600.
    p.setPen(QPen(QColor(240, 240, 240), std::max(1.5, e * 0.35)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(campo);
    p.drawLine(QPointF(campo.left(), campo.center().y()), QPointF(campo.right(), campo.center().y()));
    p.drawEllipse(campo.center(), 9.15 * e, 9.15 * ey);
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(campo.center(), e * 0.5, e * 0.5);
    for (int lado = 0; lado < 2; ++lado) {
        const double y0 = lado == 0 ? campo.top() : campo.bottom();
        // s turns the offsets inward: down from the top line, up from the bottom one.
        const double s = lado == 0 ? 1 : -1;
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(QPointF(campo.center().x() - 20.16 * e, y0),
                          QPointF(campo.center().x() + 20.16 * e, y0 + s * 16.5 * ey))
                       .normalized());
        p.drawRect(QRectF(QPointF(campo.center().x() - 9.16 * e, y0),
                          QPointF(campo.center().x() + 9.16 * e, y0 + s * 5.5 * ey))
                       .normalized());
        const QPointF marca(campo.center().x(), y0 + s * 11 * ey);
        p.setBrush(QColor(240, 240, 240));
        p.drawEllipse(marca, e * 0.45, e * 0.45);
        p.setBrush(Qt::NoBrush);
        // The arc outside the penalty area.
        const QRectF circulo(marca.x() - 9.15 * e, marca.y() - 9.15 * ey, 18.3 * e, 18.3 * ey);
        // Qt angles are sixteenths of a degree, counter-clockwise from three o'clock; a 106-degree
        // clockwise sweep centred on six o'clock at the top, or on twelve o'clock at the bottom,
        // keeps the arc on the side away from the goal line.
        p.drawArc(circulo, lado == 0 ? -37 * 16 : 143 * 16, -106 * 16);
        // Goal.
        p.drawRect(QRectF(QPointF(campo.center().x() - 3.66 * e, y0),
                          QPointF(campo.center().x() + 3.66 * e, y0 - s * 2 * ey))
                       .normalized());
    }
    // The clip is set only after the loop, so the goals drawn 2 m beyond the lines stay visible,
    // while the corner circles show just their quarter inside the pitch.
    p.setClipRect(campo);
    for (QPointF canto : {campo.topLeft(), campo.topRight(), campo.bottomLeft(), campo.bottomRight()})
        p.drawEllipse(canto, e, e);
    p.end();
    return img;
}

std::vector<icone> desenha_icones() {
    constexpr int t = 16;
    std::vector<icone> r;
    // The painter is ended before the image is copied into r, so the stored copy holds the
    // finished drawing.
    auto desenha = [&](const char* nome, auto&& pinta) {
        QImage img = nova(t, t);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        pinta(p);
        p.end();
        r.push_back({nome, img});
    };
    auto bola = [](QPainter& p) {
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        QPolygonF pent;
        for (int k = 0; k < 5; ++k)
            pent << QPointF(8 + 2.8 * std::cos(-M_PI / 2 + k * 2 * M_PI / 5),
                            8 + 2.8 * std::sin(-M_PI / 2 + k * 2 * M_PI / 5));
        p.setBrush(QColor(20, 20, 20));
        p.drawPolygon(pent);
    };
    // dx shifts a card sideways so two can overlap; in the combined icon the red card, drawn
    // second, covers part of the yellow.
    auto cartao = [](QPainter& p, QColor cor, double dx) {
        p.setPen(QPen(QColor(40, 40, 40), 0.8));
        p.setBrush(cor);
        p.drawRoundedRect(QRectF(3.5 + dx, 2, 8, 12), 1.2, 1.2);
    };
    desenha("i_gol", bola);
    desenha("i_golv", [&](QPainter& p) {
        bola(p);
        p.setPen(QPen(QColor(220, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 13), QPointF(13, 3));
    });
    desenha("i_ca", [&](QPainter& p) { cartao(p, QColor(250, 215, 20), 0); });
    desenha("i_cv", [&](QPainter& p) { cartao(p, QColor(220, 25, 30), 0); });
    desenha("i_cacv", [&](QPainter& p) {
        cartao(p, QColor(250, 215, 20), -2);
        cartao(p, QColor(220, 25, 30), 2);
    });
    desenha("i_ct", [&](QPainter& p) {
        p.setPen(QPen(QColor(120, 120, 120), 0.8));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(215, 25, 30));
        p.drawRect(QRectF(6.5, 3.5, 3, 9));
        p.drawRect(QRectF(3.5, 6.5, 9, 3));
    });
    desenha("i_sub", [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 170, 60));
        p.drawPolygon(QPolygonF({QPointF(1, 7), QPointF(4.5, 1.5), QPointF(8, 7)}));
        p.drawRect(QRectF(3.5, 6.5, 2, 7));
        p.setBrush(QColor(220, 40, 30));
        p.drawPolygon(QPolygonF({QPointF(8, 9), QPointF(11.5, 14.5), QPointF(15, 9)}));
        p.drawRect(QRectF(10.5, 2.5, 2, 7));
    });
    return r;
}

// grava_gif stores this with pixels under alpha 128 as transparent, so the antialiased edge of the
// shield ends up either shown or clear.
QImage desenha_escudo_vazio() {
    const double t = tamanho_escudo;
    QImage img = nova(tamanho_escudo, tamanho_escudo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath escudo;
    escudo.moveTo(t * 0.08, t * 0.08);
    escudo.lineTo(t * 0.92, t * 0.08);
    escudo.lineTo(t * 0.92, t * 0.5);
    escudo.cubicTo(t * 0.92, t * 0.75, t * 0.7, t * 0.86, t / 2, t * 0.94);
    escudo.cubicTo(t * 0.3, t * 0.86, t * 0.08, t * 0.75, t * 0.08, t * 0.5);
    escudo.closeSubpath();
    p.setBrush(QColor(200, 200, 200));
    p.setPen(QPen(QColor(110, 110, 110), t * 0.045));
    p.drawPath(escudo);
    p.end();
    return img;
}

bool grava_imagens_gerais(const std::filesystem::path& saida) {
    bool ok = salva(desenha_fundo(), saida / "img" / "f01.jpg", "JPG", 90);
    // Each save is called before && ok, so a failure does not skip the files after it; the result
    // is false if any save failed.
    ok = salva(desenha_campo(600, 800), saida / "img" / "campogrande2.jpg", "JPG", 90) && ok;
    ok = salva(desenha_campo(300, 420), saida / "img" / "campo.jpg", "JPG", 90) && ok;
    for (const auto& i : desenha_icones())
        ok = salva(i.imagem, saida / "img" / (i.nome + ".png"), "PNG") && ok;
    ok = salva(desenha_camisa(0xE8E8E8, 0x909090, padrao_camisa::lisa), saida / "img" / "camisa1.png",
               "PNG") &&
         ok;
    ok = grava_gif(desenha_escudo_vazio(), saida / "teams" / "escudos" / "nullescudo.gif") && ok;
    return ok;
}
