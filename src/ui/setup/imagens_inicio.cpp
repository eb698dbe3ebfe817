/*
 * Paints the start screen's pixmaps with QPainter. desenha_abertura draws a background the size of
 * tamanho_tela_inicial: a striped pitch, the title, the link text inside area_link_inicio and the
 * exit button inside area_saida_inicio. desenha_botao_menu draws one rounded menu button of
 * tamanho_botao_menu, in either a normal or a highlighted look. Both share fonte, texto_com_sombra
 * and desenha_bola, and desenha_bola restores the painter's state before it returns.
 */
#include "setup/imagens_inicio.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// The pixel size keeps text the same size in device pixels whatever the screen DPI; the SansSerif
// hint lets Qt pick a similar font when the named family is missing.
QFont fonte(int pixels, bool negrito) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(negrito);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void texto_com_sombra(QPainter& g, const QRectF& area, int alinhamento, const QString& texto,
                      const QColor& cor) {
    // The shadow is drawn first, 1.5 px down and to the right in translucent black, so the
    // coloured text lands on top of it; the pen is left set to cor.
    g.setPen(QColor(0, 0, 0, 170));
    g.drawText(area.translated(1.5, 1.5), alinhamento, texto);
    g.setPen(cor);
    g.drawText(area, alinhamento, texto);
}

// A ball: white with dark patches, lit from the top left.
void desenha_bola(QPainter& g, QPointF centro, double raio) {
    // save and restore undo the pen, brush and clip set here, so callers keep their own painter
    // state.
    g.save();
    // The gradient centre sits 0.4 radius up and to the left of the ball's centre, with a radius
    // of 1.6 times the ball's, which puts the highlight at the top left.
    QRadialGradient luz(centro - QPointF(raio * 0.4, raio * 0.4), raio * 1.6);
    luz.setColorAt(0, Qt::white);
    luz.setColorAt(1, QColor(0xB8, 0xBE, 0xC4));
    g.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2));
    g.setBrush(luz);
    g.drawEllipse(centro, raio, raio);
    // Clipping to the ball's circle cuts off the outer patches, whose centres sit at 0.95 radius
    // and so reach past the rim.
    g.setClipRegion(
        QRegion(QRectF(centro.x() - raio, centro.y() - raio, 2 * raio, 2 * raio).toRect(), QRegion::Ellipse));
    g.setBrush(QColor(0x22, 0x22, 0x22));
    g.setPen(Qt::NoPen);
    auto pentagono = [&](QPointF c, double r, double giro) {
        QPolygonF p;
        for (int k = 0; k < 5; ++k) {
            const double a = giro + k * 2 * M_PI / 5;
            p << c + QPointF(r * std::cos(a), r * std::sin(a));
        }
        g.drawPolygon(p);
    };
    // The central patch points straight up; the five outer ones follow in 72-degree steps starting
    // from straight up.
    pentagono(centro, raio * 0.36, -M_PI / 2);
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        pentagono(centro + QPointF(raio * 0.95 * std::cos(a), raio * 0.95 * std::sin(a)), raio * 0.3,
                  a + M_PI / 5 * 0 + M_PI / 2);
    }
    g.restore();
}

} // namespace

QPixmap desenha_abertura() {
    const int l = tamanho_tela_inicial.width(), a = tamanho_tela_inicial.height();
    QPixmap p(tamanho_tela_inicial);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);

    // Grass, mown in bands.
    QLinearGradient gramado(0, 0, 0, a);
    gramado.setColorAt(0, QColor(0x0E, 0x4A, 0x22));
    gramado.setColorAt(1, QColor(0x17, 0x6B, 0x32));
    g.fillRect(p.rect(), gramado);
    // A 32 px light stripe every 64 px, starting at x = 0, 64, 128 and so on across the width.
    for (int x = 0; x < l; x += 64)
        g.fillRect(QRect(x, 0, 32, a), QColor(255, 255, 255, 14));

    // Pitch markings: halfway line, centre circle and a penalty area, faint.
    g.setPen(QPen(QColor(255, 255, 255, 70), 2));
    g.setBrush(Qt::NoBrush);
    g.drawLine(QPointF(240, 0), QPointF(240, a));
    g.drawEllipse(QPointF(240, a / 2.0), 62, 62);
    // Both boxes start inside the right edge and reach past it (l - 70 + 80 = l + 10), so only
    // three sides show, like a penalty area meeting the goal line.
    g.drawRect(QRectF(l - 70, 60, 80, a - 120));
    g.drawRect(QRectF(l - 26, 104, 40, a - 208));
    g.setBrush(QColor(255, 255, 255, 90));
    g.drawEllipse(QPointF(240, a / 2.0), 3, 3);

    // Dark band behind the title.
    QLinearGradient faixa(0, 0, 260, 0);
    faixa.setColorAt(0, QColor(0, 0, 0, 120));
    faixa.setColorAt(1, QColor(0, 0, 0, 0));
    // The band fades from translucent black at x = 0 to fully clear at x = 260, its full width.
    g.fillRect(QRect(0, 14, 260, 82), faixa);

    g.setFont(fonte(40, true));
    texto_com_sombra(g, QRectF(30, 14, 230, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quintavo"),
                     Qt::white);
    g.setFont(fonte(15, true));
    texto_com_sombra(g, QRectF(212, 20, 60, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("2015"),
                     QColor(0xF2, 0xC2, 0x30));

    // The link to the "about" page.
    QFont link = fonte(13, false);
    link.setUnderline(true);
    g.setFont(link);
    texto_com_sombra(g, QRectF(area_link_inicio), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Sobre o Quintavo"), QColor(0xFF, 0xE8, 0x8A));

    desenha_bola(g, QPointF(150, 188), 34);
    g.setFont(fonte(12, false));
    texto_com_sombra(g, QRectF(30, 232, 250, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Gerenciamento de futebol"), QColor(0xD8, 0xEC, 0xD8));

    // The exit area.
    const QRectF saida = QRectF(area_saida_inicio).adjusted(0.5, 0.5, -0.5, -0.5);
    // saida is shrunk by half a pixel on each side so the 1 px border stays inside
    // area_saida_inicio.
    g.setPen(QPen(QColor(255, 255, 255, 150), 1));
    g.setBrush(QColor(0x7A, 0x12, 0x12, 200));
    g.drawRoundedRect(saida, 5, 5);
    g.setFont(fonte(13, true));
    texto_com_sombra(g, saida, Qt::AlignCenter, QStringLiteral("Sair"), Qt::white);

    // Edge of the borderless window.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QColor(0x06, 0x22, 0x0F));
    g.setBrush(Qt::NoBrush);
    // Antialiasing is off and the rectangle is shrunk by one at the right and bottom, so the 1 px
    // outline lands on the last pixel row and column instead of outside the pixmap.
    g.drawRect(p.rect().adjusted(0, 0, -1, -1));
    return p;
}

QPixmap desenha_botao_menu(const QString& texto, bool destaque) {
    QPixmap p(tamanho_botao_menu);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before the rounded
    // shape is painted.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    // The body is inset 1 px at the top and left and 2 px at the right and bottom, leaving room
    // for the shadow drawn 1.5 px down and to the right.
    const QRectF corpo = QRectF(p.rect()).adjusted(1, 1, -2, -2);
    QLinearGradient fundo(0, 0, 0, corpo.height());
    if (destaque) {
        fundo.setColorAt(0, QColor(0xFF, 0xD8, 0x4A));
        fundo.setColorAt(1, QColor(0xC8, 0x8E, 0x12));
    } else {
        fundo.setColorAt(0, QColor(0x2B, 0x5F, 0xA8));
        fundo.setColorAt(1, QColor(0x10, 0x2F, 0x5E));
    }
    // Drop shadow, body, light rim.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 0, 90));
    g.drawRoundedRect(corpo.translated(1.5, 1.5), 9, 9);
    g.setBrush(fundo);
    g.setPen(QPen(destaque ? QColor(0xFF, 0xF3, 0xC0) : QColor(0x9C, 0xC0, 0xF0), 1.2));
    g.drawRoundedRect(corpo, 9, 9);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, destaque ? 70 : 40));
    // A gloss over the upper half, 3 px inside the body, brighter on the highlighted button.
    g.drawRoundedRect(QRectF(corpo.left() + 3, corpo.top() + 3, corpo.width() - 6, corpo.height() / 2 - 3), 7,
                      7);

    // At radius 12 the ball spans x = 14 to 38, left of the text area, which starts at x = 42.
    desenha_bola(g, QPointF(26, corpo.center().y()), 12);
    g.setFont(fonte(16, true));
    const QRectF area_texto(42, 0, corpo.width() - 46, corpo.height() + 2);
    // The highlighted yellow body gets plain dark text; the blue body gets white text with a
    // shadow.
    if (destaque) {
        g.setPen(QColor(0x3A, 0x22, 0x00));
        g.drawText(area_texto, Qt::AlignCenter, texto);
    } else {
        texto_com_sombra(g, area_texto, Qt::AlignCenter, texto, Qt::white);
    }
    return p;
}
