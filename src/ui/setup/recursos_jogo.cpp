/*
 * Loads the pictures every screen shares and draws the ones the program makes itself. Files are
 * read from the game folder's img/ through le_imagem, which turns a missing or unreadable file
 * into a null pixmap; carrega_bandeiras puts the drawn default flag in its place and records that
 * it did. State flags and the pointer are painted at run time from desenhos_estados and
 * desenha_cursor rather than read from disk. The loaders replace the whole members they fill, so
 * calling them again after the folder changes reloads from scratch.
 */
#include "setup/recursos_jogo.h"

#include "world/tipos.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <string>

namespace {

// The regular-file check keeps folders and missing paths away from QImageReader; setAutoTransform
// applies any orientation stored in the file.
QPixmap le_imagem(const std::filesystem::path& arquivo) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(arquivo, erro)) return {};
    QImageReader leitor(QString::fromStdString(arquivo.string()));
    leitor.setAutoTransform(true);
    const QImage img = leitor.read();
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

// Colours and pattern of each state flag: two colours, a pattern, and whether it has a star.
struct desenho_estado {
    QRgb cor1, cor2;
    int padrao; // 0 horizontal bands, 1 vertical bands, 2 diagonal, 3 field with a disc
};

// Indexed by state number, 0 to num_estados - 1, as bandeira_estado reads it.
constexpr std::array<desenho_estado, num_estados> desenhos_estados{{
    {0x1E7B34, 0xF2D22E, 2}, {0xC8102E, 0xFFFFFF, 0}, {0x1B3F8B, 0xFFFFFF, 3}, {0x2E8B57, 0xF7E03C, 1},
    {0xFFFFFF, 0x1B3F8B, 0}, {0x2E8B57, 0xFFFFFF, 3}, {0x1E7B34, 0xF2D22E, 0}, {0x3A7BD5, 0xFFFFFF, 1},
    {0xF2D22E, 0x1E7B34, 2}, {0xC8102E, 0x1B3F8B, 1}, {0xFFFFFF, 0xC8102E, 2}, {0x1E7B34, 0x3A7BD5, 3},
    {0x1B3F8B, 0xF2D22E, 3}, {0xC8102E, 0xFFFFFF, 1}, {0x111111, 0xC8102E, 1}, {0x1B3F8B, 0xFFFFFF, 2},
    {0x3A7BD5, 0xF2D22E, 2}, {0x1E7B34, 0xFFFFFF, 0}, {0x1B3F8B, 0xFFFFFF, 3}, {0xC8102E, 0x1E7B34, 0},
    {0x1E7B34, 0xF2D22E, 3}, {0x3A7BD5, 0x1E7B34, 0}, {0x1E7B34, 0xC8102E, 2}, {0xC8102E, 0xFFFFFF, 3},
    {0x1E7B34, 0x3A7BD5, 1}, {0x111111, 0xFFFFFF, 0}, {0x3A7BD5, 0xF2D22E, 1},
}};

// A 16 x 16 white ball with a black centre on a transparent background; the half-pixel offsets put
// the 1-pixel outline on whole pixel rows and columns.
QPixmap desenha_cursor() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    g.setBrush(Qt::black);
    g.drawEllipse(QRectF(5.5, 5.5, 5, 5));
    return p;
}

} // namespace

QPixmap bandeira_padrao() {
    QPixmap p(30, 20);
    // The grey fill and 1-pixel border frame a bold "?" centred in the 30 x 20 picture;
    // drawRect(0, 0, 29, 19) with a 1-pixel pen keeps the border inside the pixmap.
    p.fill(QColor(0xD8, 0xD8, 0xD8));
    QPainter g(&p);
    g.setPen(QColor(0x80, 0x80, 0x80));
    g.drawRect(0, 0, 29, 19);
    QFont f = g.font();
    f.setPixelSize(14);
    f.setBold(true);
    g.setFont(f);
    g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return p;
}

QPixmap bandeira_estado(int estado) {
    QPixmap p(tamanho_bandeira_estado);
    // An out-of-range state still gets a picture of the usual size, so callers never receive a
    // null pixmap.
    if (estado < 0 || estado >= num_estados) {
        p.fill(Qt::gray);
        return p;
    }
    const auto& d = desenhos_estados[static_cast<std::size_t>(estado)];
    const QColor c1 = QColor::fromRgb(d.cor1), c2 = QColor::fromRgb(d.cor2);
    const int l = p.width(), a = p.height();
    p.fill(c1);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(c2);
    // Pattern 0 puts a band across the middle third: at 20 x 14, a = 14 gives a band from y 4, 5
    // pixels high; pattern 1 does the same down the middle, x 6 to 12 at width 20. The +1 covers
    // the remainder of the integer division.
    switch (d.padrao) {
    case 0:
        g.drawRect(0, a / 3, l, a / 3 + 1);
        break;
    case 1:
        g.drawRect(l / 3, 0, l / 3 + 1, a);
        break;
    case 2: {
        // A slanted band from the lower-left corner to the upper-right: at 20 x 14 its corners are
        // (0,14), (0,10), (15,0), (20,0) and (5,14).
        QPainterPath faixa;
        faixa.moveTo(0, a);
        faixa.lineTo(0, a - 4);
        faixa.lineTo(l - 5, 0);
        faixa.lineTo(l, 0);
        faixa.lineTo(5, a);
        g.drawPath(faixa);
        break;
    }
    default:
        // Any pattern above 2 draws a centred disc of radius a / 3.2, about 4.4 pixels at height
        // 14.
        g.drawEllipse(QPointF(l / 2.0, a / 2.0), a / 3.2, a / 3.2);
        break;
    }
    // The translucent outline is drawn without antialiasing so it falls exactly on the outermost
    // pixel rows and columns.
    g.setPen(QColor(0, 0, 0, 110));
    g.setBrush(Qt::NoBrush);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.drawRect(0, 0, l - 1, a - 1);
    return p;
}

void carrega_ladrilho(recursos_jogo& r, const std::filesystem::path& pasta_jogo) {
    // No fallback here: a missing tile leaves ladrilho null and pinta_ladrilho paints nothing.
    r.ladrilho = le_imagem(pasta_jogo / "img" / "f01.jpg");
}

void carrega_bandeiras(recursos_jogo& r, const std::filesystem::path& pasta_jogo) {
    const QPixmap padrao = bandeira_padrao();
    // assign resizes and clears all three vectors, so a second load, as after a restored database,
    // starts from empty slots.
    r.bandeiras.assign(num_bandeiras, QPixmap());
    r.bandeira_padrao_usada.assign(num_bandeiras, false);
    r.bandeiras_lista.assign(num_bandeiras, QPixmap());
    const std::filesystem::path pasta = pasta_jogo / "img" / "flags";
    for (int i = 0; i < num_bandeiras; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Flag files are named by country number, 0.png to 201.png.
        QPixmap b = le_imagem(pasta / (std::to_string(i) + ".png"));
        if (b.isNull()) {
            b = padrao;
            r.bandeira_padrao_usada[k] = true;
        }
        r.bandeiras[k] = b;
        // The list picture ignores the aspect ratio, so a 30 x 20 flag is stretched to 18 x 18.
        r.bandeiras_lista[k] =
            b.scaled(tamanho_bandeira_lista, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    r.bandeiras_estados.clear();
    for (int e = 0; e < num_estados; ++e)
        r.bandeiras_estados.push_back(bandeira_estado(e));
    // The hotspot 8, 8 puts the click point at the centre of the 16 x 16 ball.
    r.cursor_jogo = QCursor(desenha_cursor(), 8, 8);
}

void pinta_ladrilho(QPainter& pintor, const QRect& area, const QPixmap& ladrilho) {
    if (!ladrilho.isNull()) pintor.drawTiledPixmap(area, ladrilho);
}
