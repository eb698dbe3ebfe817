/*
 * Paints a QAbstractButton from one of three pictures, chosen at each paint by imagem_atual. A
 * disabled button uses a greyed copy of the normal picture. An enabled button uses the highlight
 * picture while the mouse is over it, if one was given, and the normal one otherwise. Enter and
 * leave events set the hover flag and repaint, and enable changes swap the cursor. The greyed copy
 * is built on first need and cached in a mutable member; define_imagens clears it so new pictures
 * are greyed afresh.
 */
#include "widgets/botao_imagem.h"

#include <QEnterEvent>
#include <QImage>
#include <QPainter>

// The pointing-hand cursor marks the button as clickable; changeEvent switches it to an arrow
// while disabled. StrongFocus lets Tab and clicks give it focus, which paintEvent shows as a
// dotted frame.
botao_imagem::botao_imagem(QWidget* pai) : QAbstractButton(pai) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

botao_imagem::botao_imagem(const QPixmap& normal, const QPixmap& destaque, QWidget* pai) : botao_imagem(pai) {
    define_imagens(normal, destaque);
}

void botao_imagem::define_imagens(const QPixmap& normal, const QPixmap& destaque) {
    normal_ = normal;
    destaque_ = destaque;
    // Clearing the cache makes the next disabled paint grey the new normal picture. updateGeometry
    // lets layouts pick up the new sizeHint.
    cinza_ = QPixmap();
    updateGeometry();
    update();
}

QPixmap botao_imagem::imagem_atual() const {
    if (!isEnabled()) {
        if (cinza_.isNull() && !normal_.isNull()) {
            // Converting to ARGB32 lets each scan line be rewritten in place as QRgb values,
            // whatever the pixmap's format. Example: gray 50 with alpha 255 becomes gray
            // (50+400)/3 = 150 with alpha 255*3/4 = 191.
            QImage img = normal_.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < img.height(); ++y) {
                auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < img.width(); ++x) {
                    // Grey, lightened and a little transparent: plainly not clickable.
                    const int g = (qGray(px[x]) + 2 * 200) / 3;
                    px[x] = qRgba(g, g, g, qAlpha(px[x]) * 3 / 4);
                }
            }
            cinza_ = QPixmap::fromImage(img);
            // Keeps the grey copy at the normal picture's logical size on high-density screens.
            cinza_.setDevicePixelRatio(normal_.devicePixelRatio());
        }
        return cinza_;
    }
    if (sob_mouse_ && !destaque_.isNull()) return destaque_;
    return normal_;
}

QSize botao_imagem::sizeHint() const {
    // Without a picture the button still asks for a small 40x20 area rather than none.
    if (normal_.isNull()) return QSize(40, 20);
    return normal_.deviceIndependentSize().toSize();
}

void botao_imagem::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap figura = imagem_atual();
    QRect area = rect();
    // While pressed, the picture shifts one pixel down and right. The picture is always stretched
    // to the widget's rectangle, not drawn at its own size.
    if (isDown()) area.translate(1, 1);
    if (!figura.isNull()) pintor.drawPixmap(area, figura);
    if (hasFocus() && isEnabled()) {
        QPen caneta(palette().color(QPalette::Highlight));
        caneta.setStyle(Qt::DotLine);
        pintor.setPen(caneta);
        pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void botao_imagem::enterEvent(QEnterEvent* evento) {
    sob_mouse_ = true;
    update();
    QAbstractButton::enterEvent(evento);
}

void botao_imagem::leaveEvent(QEvent* evento) {
    sob_mouse_ = false;
    update();
    QAbstractButton::leaveEvent(evento);
}

void botao_imagem::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QAbstractButton::changeEvent(evento);
}
