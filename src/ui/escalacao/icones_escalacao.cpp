/*
 * Draws the 16 px icons of the squad list. `nova` starts each one as a transparent square, and
 * `cartao` draws a card in a given colour with an optional centred digit. `icone_status` draws a
 * selection state in code. `icone_condicao` prefers the game folder's icon files and falls back to
 * drawn cards or a cross.
 */
#include "escalacao/icones_escalacao.h"

#include "match/tema_partida.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int lado = 16;

QPixmap nova() {
    QPixmap img(lado, lado);
    img.fill(Qt::transparent);
    return img;
}

// The half-pixel coordinates put the antialiased 1 px outline on whole pixels, keeping it sharp.
QPixmap cartao(const QColor& cor, const QString& texto) {
    QPixmap img = nova();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(cor);
    p.drawRoundedRect(QRectF(3.5, 1.5, 9, 13), 1.5, 1.5);
    if (!texto.isEmpty()) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(3.5, 1.5, 9, 13), Qt::AlignCenter, texto);
    }
    return img;
}

} // namespace

QPixmap icone_status(std::int32_t nxstatus) {
    QPixmap img = nova();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30, 180), 1));
    // Any value outside these four cases, the free state among them, yields the transparent icon.
    switch (nxstatus) {
    case nx_campo:
        p.setBrush(QColor(0x2E, 0xA0, 0x3A));
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        break;
    case nx_banco:
        p.setBrush(QColor(0x2A, 0x6C, 0xD0));
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        break;
    case nx_indisponivel:
        p.setPen(QPen(QColor(0xD0, 0x30, 0x20), 2.2));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case nx_bloqueado:
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, 10, 10));
        p.drawLine(QPointF(5, 11), QPointF(11, 5));
        break;
    default:
        break;
    }
    return img;
}

QPixmap icone_condicao(condicao_jogador c, const std::filesystem::path& pasta) {
    switch (c) {
    case condicao_jogador::tres_amarelos:
        return cartao(QColor(0xF2, 0xD0, 0x1E), QStringLiteral("3"));
    case condicao_jogador::suspenso: {
        const QPixmap arquivo = icone_jogo(pasta, QStringLiteral("i_cv"));
        // The file is scaled to 16 x 16 without keeping its aspect. When it is absent, a plain red
        // card is drawn.
        return arquivo.isNull() ? cartao(QColor(0xD8, 0x20, 0x20), {}) : arquivo.scaled(lado, lado);
    }
    case condicao_jogador::contundido: {
        const QPixmap arquivo = icone_jogo(pasta, QStringLiteral("i_ct"));
        if (!arquivo.isNull()) return arquivo.scaled(lado, lado);
        QPixmap img = nova();
        QPainter p(&img);
        // Without the file, a red cross is drawn from a vertical and a horizontal 4 px bar.
        p.fillRect(QRect(6, 2, 4, 12), QColor(0xD7, 0x19, 0x1E));
        p.fillRect(QRect(2, 6, 12, 4), QColor(0xD7, 0x19, 0x1E));
        return img;
    }
    case condicao_jogador::estrela:
        return icone_estrela(lado);
    case condicao_jogador::nenhuma:
        break;
    }
    // No condition gives a null pixmap.
    return {};
}
