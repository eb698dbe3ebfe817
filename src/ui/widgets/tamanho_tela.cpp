#include "widgets/tamanho_tela.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The window system's frame is only known once a window is shown: room is kept for a title bar and
// borders.
constexpr int moldura_largura = 16;
constexpr int moldura_altura = 40;

const QScreen* tela_de(const QWidget& janela) {
    if (const QScreen* t = janela.screen()) return t;
    return QGuiApplication::primaryScreen();
}

} // namespace

QSize area_para_janela(const QWidget& janela) {
    const QScreen* tela = tela_de(janela);
    if (!tela) return {};
    const QSize area = tela->availableGeometry().size();
    return {std::max(1, area.width() - moldura_largura), std::max(1, area.height() - moldura_altura)};
}

void poe_na_tela(QWidget& janela, QSize desejado) {
    const QScreen* tela = tela_de(janela);
    if (!tela) {
        janela.resize(desejado);
        return;
    }
    const QSize tamanho = desejado.boundedTo(area_para_janela(janela));
    janela.resize(tamanho);
    QRect r(QPoint(0, 0), tamanho);
    const QRect area = tela->availableGeometry();
    r.moveCenter(area.center());
    // The title bar stays on the screen.
    r.moveTop(std::max(r.top(), area.top() + moldura_altura - 8));
    janela.move(r.topLeft());
}
