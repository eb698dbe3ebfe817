/*
 * Draws the small icons of the main screen with QPainter onto transparent pixmaps: shirt numbers,
 * player condition with an optional star, morale faces, a referee, home or away, and toolbar
 * pictures. Each public function keeps a function-local static cache, mostly a QHash filled
 * through guardado. Every variant is therefore painted on its first request and copied out of the
 * cache afterwards. Condition and morale icons are 16 px squares, shirts 22 by 16, referee and
 * venue 24, and toolbar pictures 28.
 */
#include "principal/icones_principal.h"
#include "widgets/cor_texto.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr int lado = 16;

// The default side is the 16 px icon size. The transparent fill is needed because a new QPixmap
// starts with undefined contents.
QPixmap transparente(int l = lado) {
    QPixmap p(l, l);
    p.fill(Qt::transparent);
    return p;
}

// Builds a five-pointed star from ten vertices that alternate between the outer radius (half the
// box width) and an inner radius of 0.45 of it. It starts straight up at -90 degrees and steps 36
// degrees each time.
void estrela(QPainter& g, const QRectF& r, const QColor& cor) {
    QPainterPath path;
    const QPointF c = r.center();
    const double fora = r.width() / 2, dentro = fora * 0.45;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double raio = i % 2 ? dentro : fora;
        const QPointF pt(c.x() + raio * std::cos(a), c.y() + raio * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    g.setPen(QPen(QColor(120, 90, 0), 0.8));
    g.setBrush(cor);
    g.drawPath(path);
}

QPixmap desenha_condicao(marca_condicao c, bool com_estrela) {
    QPixmap p = transparente();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (c) {
    case marca_condicao::suspenso:
        g.setPen(QPen(QColor(90, 0, 0), 1));
        g.setBrush(QColor(220, 20, 20));
        g.drawRoundedRect(QRectF(3.5, 1.5, 8, 12), 1.5, 1.5);
        break;
    case marca_condicao::tres_amarelos:
        g.setPen(QPen(QColor(120, 100, 0), 1));
        g.setBrush(QColor(250, 215, 0));
        g.drawRoundedRect(QRectF(3.5, 1.5, 8, 12), 1.5, 1.5);
        g.setPen(Qt::black);
        g.setFont(QFont(QStringLiteral("Liberation Sans"), 7, QFont::Bold));
        g.drawText(QRectF(3.5, 1.5, 8, 12), Qt::AlignCenter, QStringLiteral("3"));
        break;
    case marca_condicao::contundido:
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        g.drawEllipse(QRectF(0.5, 0.5, 14, 14));
        g.setBrush(QColor(210, 0, 0));
        g.drawRect(QRectF(6, 2.5, 3, 10));
        g.drawRect(QRectF(2.5, 6, 10, 3));
        break;
    case marca_condicao::apto:
        break;
    }
    if (com_estrela) {
        const bool so_estrela = c == marca_condicao::apto;
        // A fit star fills almost the whole icon. Otherwise the star shrinks into the bottom-right
        // quarter, so the condition mark stays visible.
        estrela(g, so_estrela ? QRectF(1, 1, 14, 14) : QRectF(8, 8, 8, 8), QColor(255, 200, 0));
    }
    return p;
}

QPixmap desenha_moral(int moral) {
    QPixmap p = transparente();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // 1 is red, 2 yellow, and any other value green; icone_moral only ever passes 1..3.
    const QColor cor = moral == 1   ? QColor(220, 40, 30)
                       : moral == 2 ? QColor(240, 200, 0)
                                    : QColor(40, 170, 40);
    g.setPen(QPen(cor.darker(160), 1));
    g.setBrush(cor);
    g.drawEllipse(QRectF(1, 1, 14, 14));
    g.setBrush(Qt::black);
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(4.5, 4.5, 2, 2.5));
    g.drawEllipse(QRectF(9.5, 4.5, 2, 2.5));
    g.setPen(QPen(Qt::black, 1.2));
    g.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree. 200 to 340 degrees is the lower half of the box
    // and makes a smile; 20 to 160 degrees in a lower box makes a frown; 2 gets a straight mouth.
    if (moral == 3)
        g.drawArc(QRectF(4, 6, 8, 6), 200 * 16, 140 * 16);
    else if (moral == 1)
        g.drawArc(QRectF(4, 9.5, 8, 5), 20 * 16, 140 * 16);
    else
        g.drawLine(QPointF(5, 11), QPointF(11, 11));
    return p;
}

// Toolbar pictures are 28 px. A name that matches none of the branches below gives a blank
// transparent pixmap.
QPixmap desenha_barra(const QString& nome) {
    constexpr int l = 28;
    QPixmap p = transparente(l);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor claro(235, 240, 225), escuro(25, 60, 25), ouro(240, 190, 30);
    g.setPen(QPen(escuro, 1.5));
    if (nome == u"opcoes") { // a gear
        g.setBrush(claro);
        // Eight teeth: each rectangle is drawn at the top of the gear and rotated about the centre
        // (14,14) in 45-degree steps, and save/restore undoes each rotation.
        for (int i = 0; i < 8; ++i) {
            g.save();
            g.translate(14, 14);
            g.rotate(i * 45);
            g.drawRect(QRectF(-2, -12, 4, 5));
            g.restore();
        }
        g.drawEllipse(QRectF(5, 5, 18, 18));
        g.setBrush(escuro);
        g.drawEllipse(QRectF(11, 11, 6, 6));
    } else if (nome == u"calendario") {
        g.setBrush(claro);
        g.drawRect(QRectF(4, 6, 20, 18));
        g.setBrush(QColor(200, 30, 30));
        g.drawRect(QRectF(4, 6, 20, 5));
        g.setPen(QPen(escuro, 1));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                g.drawPoint(QPointF(7.5 + x * 4.5, 14 + y * 3.5));
    } else if (nome == u"financas") {
        g.setBrush(ouro);
        for (int i = 0; i < 4; ++i)
            g.drawEllipse(QRectF(6, 18 - i * 4, 16, 6));
        g.setPen(escuro);
        g.setFont(QFont(QStringLiteral("Liberation Sans"), 9, QFont::Bold));
        g.drawText(QRectF(0, 0, l, 10), Qt::AlignCenter, QStringLiteral("$"));
    } else if (nome == u"classificacao") {
        g.setBrush(claro);
        g.drawRect(QRectF(3, 14, 7, 11));
        g.setBrush(ouro);
        g.drawRect(QRectF(10.5, 7, 7, 18));
        g.setBrush(claro);
        g.drawRect(QRectF(18, 11, 7, 14));
    } else if (nome == u"juniores") {
        g.setBrush(claro);
        g.drawEllipse(QRectF(9, 3, 10, 10));
        g.drawRoundedRect(QRectF(6, 14, 16, 11), 4, 4);
    } else if (nome == u"estadio") {
        g.setBrush(claro);
        g.drawEllipse(QRectF(2, 7, 24, 16));
        g.setBrush(QColor(60, 160, 60));
        g.drawEllipse(QRectF(7, 11, 14, 8));
    } else if (nome == u"times") {
        g.setBrush(claro);
        QPainterPath escudo;
        escudo.moveTo(5, 4);
        escudo.lineTo(23, 4);
        escudo.lineTo(23, 14);
        escudo.quadTo(23, 22, 14, 26);
        escudo.quadTo(5, 22, 5, 14);
        escudo.closeSubpath();
        g.drawPath(escudo);
        g.setBrush(QColor(200, 30, 30));
        g.drawRect(QRectF(12, 4, 4, 16));
    } else if (nome == u"procurar") {
        g.setBrush(claro);
        g.drawEllipse(QRectF(4, 4, 14, 14));
        g.setPen(QPen(escuro, 3.5, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(16, 16), QPointF(24, 24));
    } else if (nome == u"tecnicos") {
        g.setBrush(claro);
        g.drawEllipse(QRectF(9, 3, 10, 10));
        g.setBrush(QColor(40, 60, 140));
        g.drawRoundedRect(QRectF(5, 14, 18, 11), 3, 3);
        g.setBrush(QColor(200, 30, 30));
        g.drawRect(QRectF(13, 14, 2, 7));
    } else if (nome == u"campeoes") { // a cup
        g.setBrush(ouro);
        QPainterPath taca;
        taca.moveTo(7, 4);
        taca.lineTo(21, 4);
        taca.quadTo(21, 15, 14, 16);
        taca.quadTo(7, 15, 7, 4);
        g.drawPath(taca);
        g.drawRect(QRectF(12.5, 16, 3, 5));
        g.drawRect(QRectF(8, 21, 12, 4));
    } else if (nome == u"emails") { // an envelope
        g.setBrush(claro);
        g.drawRoundedRect(QRectF(3, 7, 22, 15), 1.5, 1.5);
        QPainterPath aba;
        aba.moveTo(3.5, 8);
        aba.lineTo(14, 16);
        aba.lineTo(24.5, 8);
        g.setBrush(Qt::NoBrush);
        g.drawPath(aba);
        g.setBrush(ouro);
        g.drawEllipse(QRectF(11.5, 13.5, 5, 5));
    }
    return p;
}

// Finds the key, or inserts the freshly drawn pixmap, and returns a reference into the hash.
// Callers return it by value, so the reference is not held past a later insert.
template <class K, class F> const QPixmap& guardado(QHash<K, QPixmap>& cache, const K& k, F desenha) {
    auto it = cache.find(k);
    if (it == cache.end()) it = cache.insert(k, desenha());
    return *it;
}

} // namespace

QPixmap icone_numero(std::int32_t numero) {
    static QHash<int, QPixmap> cache;
    // Each distinct number gets its own cache entry.
    return guardado(cache, static_cast<int>(numero), [numero] {
        // 22 by 16, the same icon size that grade_elenco sets on its grid.
        QPixmap p(22, lado);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        // A shirt: body and sleeves.
        QPainterPath camisa;
        camisa.moveTo(6, 1);
        camisa.lineTo(16, 1);
        camisa.lineTo(21, 5);
        camisa.lineTo(18, 7.5);
        camisa.lineTo(17, 6.5);
        camisa.lineTo(17, 15);
        camisa.lineTo(5, 15);
        camisa.lineTo(5, 6.5);
        camisa.lineTo(4, 7.5);
        camisa.lineTo(1, 5);
        camisa.closeSubpath();
        g.setPen(QPen(QColor(30, 40, 90), 0.8));
        g.setBrush(QColor(245, 245, 250));
        g.drawPath(camisa);
        // A number of zero or below draws an empty shirt.
        if (numero > 0) {
            g.setPen(QColor(20, 30, 80));
            g.setFont(QFont(QStringLiteral("Liberation Sans"), 6, QFont::Bold));
            g.drawText(QRectF(4, 3, 14, 12), Qt::AlignCenter, QString::number(numero));
        }
        return p;
    });
}

QPixmap icone_condicao(marca_condicao c, bool com_estrela) {
    // A fit player without a star gets a null pixmap, which is never cached, so the cell shows no
    // icon.
    if (c == marca_condicao::apto && !com_estrela) return {};
    static QHash<int, QPixmap> cache;
    // The key is the condition times two, plus one for a star, giving one entry per combination.
    const int chave = static_cast<int>(c) * 2 + (com_estrela ? 1 : 0);
    return guardado(cache, chave, [c, com_estrela] { return desenha_condicao(c, com_estrela); });
}

QPixmap icone_moral(std::int32_t moral) {
    static QHash<int, QPixmap> cache;
    // An out-of-range moral is clamped first: 0 draws the red face and 5 the green one, so the
    // cache holds at most three pixmaps.
    const int m = std::clamp(moral, 1, 3);
    return guardado(cache, m, [m] { return desenha_moral(m); });
}

QPixmap icone_arbitro() {
    // A static local, built once by the lambda on the first call.
    static QPixmap p = [] {
        QPixmap r = transparente(24);
        QPainter g(&r);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(20, 20, 20), 1.2));
        g.setBrush(QColor(210, 210, 215));
        g.drawEllipse(QRectF(3, 9, 12, 12));
        g.drawRect(QRectF(12, 9, 10, 5));
        g.setBrush(QColor(20, 20, 20));
        g.drawEllipse(QRectF(7, 13, 4, 4));
        return r;
    }();
    return p;
}

QPixmap icone_local(bool em_casa) {
    static QPixmap casa, fora;
    QPixmap& p = em_casa ? casa : fora;
    // Each of the two statics is drawn on its first request and returned unchanged afterwards.
    if (!p.isNull()) return p;
    p = transparente(24);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(20, 40, 20), 1.2));
    if (em_casa) {
        g.setBrush(QColor(235, 230, 210));
        g.drawRect(QRectF(5, 11, 14, 11));
        g.setBrush(QColor(190, 40, 30));
        QPolygonF telhado;
        telhado << QPointF(2, 12) << QPointF(12, 3) << QPointF(22, 12);
        g.drawPolygon(telhado);
        g.setBrush(QColor(110, 70, 30));
        g.drawRect(QRectF(10, 15, 4, 7));
    } else {
        g.setBrush(QColor(240, 200, 40));
        g.drawRoundedRect(QRectF(2, 6, 20, 12), 2, 2);
        g.setBrush(QColor(180, 220, 250));
        for (int i = 0; i < 3; ++i)
            g.drawRect(QRectF(4 + i * 6, 8, 4, 4));
        g.setBrush(QColor(30, 30, 30));
        g.drawEllipse(QRectF(4, 16, 5, 5));
        g.drawEllipse(QRectF(15, 16, 5, 5));
    }
    return p;
}

QPixmap icone_barra(const QString& nome) {
    static QHash<QString, QPixmap> cache;
    // Keyed by name, so unknown names also cache their blank pixmap. The lambda captures nome by
    // reference, and guardado calls it before returning.
    return guardado(cache, nome, [&nome] { return desenha_barra(nome); });
}
