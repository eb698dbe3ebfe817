/*
 * A QAbstractButton painted by hand as a framed block of colour, plus the default chooser built on
 * QColorDialog. The setters and the mouse enter/leave handlers only record state and call
 * update(); paintEvent then draws everything from those three fields. Clicks come through
 * QAbstractButton's clicked signal, which the option windows connect to their own escolhedor_cor.
 */
#include "opcoes/amostra_cor.h"

#include <QColorDialog>
#include <QPainter>

std::optional<QColor> escolhe_cor_sistema(const QColor& inicial, QWidget* pai, const QString& titulo) {
    const QColor c = QColorDialog::getColor(inicial, pai, titulo);
    // QColorDialog::getColor returns an invalid colour when the user cancels, which becomes
    // nullopt here.
    if (!c.isValid()) return std::nullopt;
    return c;
}

amostra_cor::amostra_cor(const QColor& cor, QWidget* pai) : QAbstractButton(pai), cor_(cor) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void amostra_cor::define_cor(const QColor& cor) {
    cor_ = cor;
    update();
}

void amostra_cor::define_escolhida(bool escolhida) {
    escolhida_ = escolhida;
    update();
}

QSize amostra_cor::sizeHint() const {
    return {44, 24};
}

void amostra_cor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // The frame: yellow for the chosen swatch, light under the mouse, dark otherwise.
    const QColor moldura = escolhida_                  ? QColor(0xFF, 0xE0, 0x1A)
                           : sob_mouse_ && isEnabled() ? QColor(0xF2, 0xF2, 0xE6)
                                                       : QColor(0x0C, 0x1A, 0x0A);
    // Example: a chosen 64 x 26 swatch leaves an inner rectangle of 58 x 20 inside the 3-pixel
    // frame. A 1-pixel dark ring follows, then a 56 x 18 block of colour.
    const int largura = escolhida_ ? 3 : 1;
    p.fillRect(r, moldura);
    const QRect dentro = r.adjusted(largura, largura, -largura, -largura);
    p.fillRect(dentro, QColor(0x0C, 0x1A, 0x0A));
    QColor c = cor_;
    // A disabled swatch keeps its hue, drops to a third of its saturation, and has its value
    // pulled two thirds of the way toward 0xB9. For example, value 255 becomes (255 + 370) / 3 =
    // 208.
    if (!isEnabled()) c = QColor::fromHsv(c.hue(), c.saturation() / 3, (c.value() + 2 * 0xB9) / 3);
    p.fillRect(dentro.adjusted(1, 1, -1, -1), c);
}

void amostra_cor::enterEvent(QEnterEvent* evento) {
    sob_mouse_ = true;
    update();
    QAbstractButton::enterEvent(evento);
}

void amostra_cor::leaveEvent(QEvent* evento) {
    sob_mouse_ = false;
    update();
    QAbstractButton::leaveEvent(evento);
}
