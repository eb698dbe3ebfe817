/*
 * A widget that parses its text once into pieces and lays them out lazily with dispoe_html,
 * painting the cached layout. It keeps two caches: diagrama_ for the current width, which resizes
 * drop, and tamanho_natural_, the layout size at width 0 used by sizeHint. invalida drops both
 * whenever the text, wrapping, image source, font, palette or enabled state change. Pictures come
 * from imagem, either through a supplied function or from files cached by src.
 */
#include "widgets/rotulo_html.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

rotulo_html::rotulo_html(QWidget* pai) : QWidget(pai) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

rotulo_html::rotulo_html(const QString& texto, QWidget* pai) : rotulo_html(pai) {
    define_texto(texto);
}

void rotulo_html::define_texto(const QString& texto) {
    // The reparse is skipped only when the pieces are non-empty, so an empty text is parsed again
    // on every call.
    if (texto == texto_ && !pecas_.empty()) return;
    texto_ = texto;
    pecas_ = analisa_html(texto_);
    setAccessibleName(texto_puro());
    invalida();
}

void rotulo_html::define_quebra_automatica(bool ligada) {
    quebra_ = ligada;
    QSizePolicy politica = sizePolicy();
    // The height-for-width flag tells Qt layouts to call heightForWidth while wrapping is on.
    politica.setHeightForWidth(ligada);
    setSizePolicy(politica);
    invalida();
}

void rotulo_html::define_fonte_imagens(std::function<QPixmap(const QString&)> fonte) {
    fonte_imagens_ = std::move(fonte);
    imagens_.clear();
    invalida();
}

void rotulo_html::define_pasta_imagens(const QString& pasta) {
    pasta_imagens_ = pasta;
    imagens_.clear();
    invalida();
}

QPixmap rotulo_html::imagem(const QString& src) const {
    // A supplied source bypasses imagens_ and is called on every layout.
    if (fonte_imagens_) return fonte_imagens_(src);
    auto achada = imagens_.constFind(src);
    if (achada != imagens_.constEnd()) return *achada;
    QString caminho = src;
    // Backslashes become slashes, and relative paths are resolved against pasta_imagens_ when it
    // is set. A failed load is cached as a null pixmap, so it is not retried until the source or
    // folder changes.
    caminho.replace(u'\\', u'/');
    if (!pasta_imagens_.isEmpty() && QFileInfo(caminho).isRelative())
        caminho = QDir(pasta_imagens_).filePath(caminho);
    QPixmap figura;
    if (QFileInfo(caminho).isFile()) figura.load(caminho);
    imagens_.insert(src, figura);
    return figura;
}

contexto_html rotulo_html::contexto(double largura) const {
    contexto_html c;
    c.fonte = font();
    c.cor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    c.largura = largura;
    c.quebra_automatica = quebra_;
    // The lambda captures this, so the context must not outlive the widget.
    c.imagem = [this](const QString& src) { return imagem(src); };
    return c;
}

const diagrama_html& rotulo_html::diagrama() const {
    if (!diagrama_) diagrama_ = dispoe_html(pecas_, contexto(width()));
    return *diagrama_;
}

void rotulo_html::invalida() {
    diagrama_.reset();
    tamanho_natural_.reset();
    updateGeometry();
    update();
}

QSize rotulo_html::sizeHint() const {
    // Width 0 gives the natural, unconstrained layout. It is cached until invalida runs.
    if (!tamanho_natural_) tamanho_natural_ = dispoe_html(pecas_, contexto(0)).tamanho;
    return QSize(static_cast<int>(std::ceil(tamanho_natural_->width())),
                 static_cast<int>(std::ceil(tamanho_natural_->height())));
}

QSize rotulo_html::minimumSizeHint() const {
    if (!quebra_) return sizeHint();
    // With wrapping on, the label may shrink to zero width, at the height its current width needs
    // (at least 1).
    return QSize(0, heightForWidth(std::max(1, width())));
}

int rotulo_html::heightForWidth(int largura) const {
    // Not cached: each call lays out the whole text again.
    return static_cast<int>(std::ceil(dispoe_html(pecas_, contexto(largura)).tamanho.height()));
}

void rotulo_html::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    desenha_html(pintor, diagrama());
}

void rotulo_html::mouseReleaseEvent(QMouseEvent* evento) {
    // Emits only for a left-button release that ends inside the widget.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit clicado();
    QWidget::mouseReleaseEvent(evento);
}

void rotulo_html::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::PaletteChange ||
        evento->type() == QEvent::EnabledChange)
        invalida();
    QWidget::changeEvent(evento);
}

void rotulo_html::resizeEvent(QResizeEvent* evento) {
    // Only the width-dependent layout is dropped. The natural size does not depend on the width,
    // so it stays.
    diagrama_.reset();
    QWidget::resizeEvent(evento);
}
