/*
 * Draws the line-up pitch and reports drags and drops on it, while the line-up and the world it
 * reads are held by reference and never changed here. `centro_slot` turns the slot fractions below
 * into pixels, and `retangulo_lugar` turns a place into its drop square. `lugar_no_ponto`
 * hit-tests those squares for the drag start, the drop and the tooltip. A press records the place
 * under the cursor, and a move past the drag distance starts a drag carrying the place number. A
 * drop is decoded into `linha_solta`, `camisa_solta` or `camisa_no_campo`. The shirt picture is
 * built lazily into `cheia_` and `fraca_` and rebuilt only after `define_camisa` clears them.
 */
#include "escalacao/campo_escalacao.h"

#include "match/em_campo.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <array>

namespace {

// Slot centres as fractions of the pitch, own goal at the bottom, the side's left on the left.
constexpr std::array<std::array<double, 2>, num_slots + 1> posicoes_slots{{
    {0.0, 0.0},    //
    {0.50, 0.915}, // 1 goleiro
    {0.10, 0.70},  // 2 lateral esquerdo
    {0.32, 0.83},  // 3..5 zagueiros recuados
    {0.50, 0.81},  //
    {0.68, 0.83},  //
    {0.30, 0.70},  // 6..8 zagueiros
    {0.50, 0.70},  //
    {0.70, 0.70},  //
    {0.90, 0.70},  // 9 lateral direito
    {0.10, 0.49},  // 10 ala esquerdo
    {0.28, 0.55},  // 11..13 meio-campo defensivo
    {0.50, 0.57},  //
    {0.72, 0.55},  //
    {0.26, 0.39},  // 14..16 meio-campo ofensivo
    {0.50, 0.41},  //
    {0.74, 0.39},  //
    {0.90, 0.49},  // 17 ala direito
    {0.10, 0.20},  // 18 ponta esquerda
    {0.30, 0.24},  // 19..21 atacantes recuados
    {0.50, 0.255}, //
    {0.70, 0.24},  //
    {0.32, 0.095}, // 22..24 atacantes
    {0.50, 0.095}, //
    {0.68, 0.095}, //
    {0.90, 0.20},  // 25 ponta direita
}};

// Side in pixels of the shirt picture, both on the pitch and as the drag pixmap, whose hot spot is
// its centre.
constexpr int lado_camisa = 38;
const QColor cor_improvisado{0xDF, 0xDF, 0x00};
const QColor cor_cansado{0xFF, 0x9A, 0x3C};
const QColor cor_vazio{0xFF, 0x70, 0x60};

// The label font is 7.5 pt bold; `metricas_` is built from `fonte_`, which is declared before it,
// so the metrics always match the font actually set on the painter.
QFont fonte_rotulo() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(7.5);
    f.setBold(true);
    return f;
}

} // namespace

// The outline is a twelve-point polygon given as fractions of `lado`, so the shirt scales with any
// side. The second colour is clipped to that outline so the chest band and sleeve ends never spill
// past it. Clipping is turned off before the collar is drawn.
QPixmap camisa_desenhada(const QColor& cor1, const QColor& cor2, int lado) {
    QPixmap img(lado, lado);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = lado;
    QPainterPath corpo;
    corpo.moveTo(t * 0.30, t * 0.08);
    corpo.lineTo(t * 0.40, t * 0.14);
    corpo.lineTo(t * 0.60, t * 0.14);
    corpo.lineTo(t * 0.70, t * 0.08);
    corpo.lineTo(t * 0.96, t * 0.24);
    corpo.lineTo(t * 0.86, t * 0.44);
    corpo.lineTo(t * 0.76, t * 0.38);
    corpo.lineTo(t * 0.76, t * 0.94);
    corpo.lineTo(t * 0.24, t * 0.94);
    corpo.lineTo(t * 0.24, t * 0.38);
    corpo.lineTo(t * 0.14, t * 0.44);
    corpo.lineTo(t * 0.04, t * 0.24);
    corpo.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 20, 200), t * 0.035));
    p.setBrush(cor1);
    p.drawPath(corpo);
    // Sleeve ends and a band across the chest in the second colour.
    p.setClipPath(corpo);
    p.setPen(Qt::NoPen);
    p.setBrush(cor2);
    p.drawRect(QRectF(0, t * 0.40, t, t * 0.12));
    p.drawPolygon(QPolygonF({QPointF(t * 0.96, t * 0.24), QPointF(t * 0.86, t * 0.44),
                             QPointF(t * 0.80, t * 0.40), QPointF(t * 0.90, t * 0.20)}));
    p.drawPolygon(QPolygonF({QPointF(t * 0.04, t * 0.24), QPointF(t * 0.14, t * 0.44),
                             QPointF(t * 0.20, t * 0.40), QPointF(t * 0.10, t * 0.20)}));
    p.setClipping(false);
    p.setPen(QPen(cor2.darker(130), t * 0.05));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the arc starts at 200° and spans 140°, the
    // lower curve of an ellipse at the top centre, read as the collar.
    p.drawArc(QRectF(t * 0.38, t * 0.02, t * 0.24, t * 0.2), 200 * 16, 140 * 16);
    return img;
}

// The size is fixed, not laid out, so the pixel positions from `centro_slot` and `centro_banco`
// always land inside the widget.
campo_escalacao::campo_escalacao(const Mundo& m, const escalacao_humana_& e, QWidget* pai)
    : QWidget(pai), m_(m), e_(e), fonte_(fonte_rotulo()), metricas_(fonte_) {
    setAcceptDrops(true);
    setMouseTracking(false);
    setFixedSize(sizeHint());
}

QSize campo_escalacao::sizeHint() const {
    // 520 x 664 with the bench strip below the pitch, 520 x 560 in read-only mode, which shows no
    // bench.
    return {largura_campo, altura_campo + (somente_leitura_ ? 0 : altura_banco)};
}

void campo_escalacao::define_somente_leitura(bool ligado) {
    somente_leitura_ = ligado;
    setAcceptDrops(!ligado);
    // Refits the fixed size, since the bench strip comes and goes with this flag.
    setFixedSize(sizeHint());
    update();
}

void campo_escalacao::define_camisa(const QPixmap& camisa, const QColor& cor1, const QColor& cor2) {
    camisa_ = camisa;
    cor1_ = cor1;
    cor2_ = cor2;
    // Emptying both cached pictures makes the next `imagem_camisa` rebuild them from the new
    // picture or colours.
    cheia_ = QPixmap();
    fraca_ = QPixmap();
    update();
}

// An invalid slot yields a null point, which `retangulo_lugar` turns into an empty rectangle.
// Example: slot 1 is (0.50 x 520, 0.915 x 560) = (260, 512).
QPoint campo_escalacao::centro_slot(std::int32_t slot) {
    if (!slot_valido(slot)) return {};
    const auto& f = posicoes_slots[static_cast<std::size_t>(slot)];
    return {static_cast<int>(f[0] * largura_campo), static_cast<int>(f[1] * altura_campo)};
}

// Bench places sit in one row 42 px below the pitch, 74 px apart: the first bench place has i = 0
// and x = 38, and the seventh x = 38 + 6 x 74 = 482.
QPoint campo_escalacao::centro_banco(std::int32_t lugar) {
    const int i = lugar - num_lugares_campo - 1;
    return {38 + i * 74, altura_campo + 42};
}

// Scans slots from 1 upward and returns the first whose 42 x 42 square, centred on the slot, holds
// the point.
std::int32_t campo_escalacao::slot_no_ponto(QPoint ponto) {
    for (std::int32_t s = 1; s <= num_slots; ++s) {
        const QPoint c = centro_slot(s);
        const QRect q(c.x() - lado_quadrado / 2, c.y() - lado_quadrado / 2, lado_quadrado, lado_quadrado);
        if (q.contains(ponto)) return s;
    }
    return 0;
}

// A pitch place is placed by the slot it holds and a bench place by its own number. Bench places
// get no rectangle in read-only mode, and other place types get none at all. An empty rectangle
// means the place is neither drawn nor hit.
QRect campo_escalacao::retangulo_lugar(std::int32_t lugar) const {
    QPoint c;
    if (tipo_lugar(lugar) == 1)
        c = centro_slot(e_.lugares[static_cast<std::size_t>(lugar)].slot);
    else if (tipo_lugar(lugar) == 2 && !somente_leitura_)
        c = centro_banco(lugar);
    if (c.isNull()) return {};
    return {c.x() - lado_quadrado / 2, c.y() - lado_quadrado / 2, lado_quadrado, lado_quadrado};
}

// Scans from the highest place number down and returns the first rectangle holding the point. When
// only occupied places count, places without an existing player are skipped, so they cannot be
// picked or dropped on.
std::int32_t campo_escalacao::lugar_no_ponto(QPoint ponto) const {
    for (std::int32_t l = num_lugares; l >= 1; --l) {
        if (so_ocupados_ && !jogador_existe(m_, e_.lugares[static_cast<std::size_t>(l)].jogador)) continue;
        if (retangulo_lugar(l).contains(ponto)) return l;
    }
    return 0;
}

void campo_escalacao::define_so_ocupados(bool ligado) {
    so_ocupados_ = ligado;
    update();
}

void campo_escalacao::define_dica(std::function<QString(std::int32_t lugar)> dica) {
    dica_ = std::move(dica);
}

// A hint set through `define_dica` replaces the built-in one entirely. Otherwise the lines are
// joined with newlines: why the place was left empty, the tired warning with the player's energy
// (these two only when `marca_estado` holds), then the improvised note. No line gives an empty
// string, which `event` uses to hide the tooltip.
QString campo_escalacao::dica(std::int32_t lugar) const {
    if (tipo_lugar(lugar) == 0) return {};
    if (dica_) return dica_(lugar);
    QStringList partes;
    if (marca_estado()) {
        const std::string vazio = motivo_vazio(m_, e_, lugar);
        if (!vazio.empty()) partes << texto_qt(vazio);
        if (cansado(m_, e_, lugar))
            partes << QStringLiteral("Cansado: %1% de energia")
                          .arg(m_.jogadores[static_cast<std::size_t>(
                                                e_.lugares[static_cast<std::size_t>(lugar)].jogador)]
                                   .energia);
    }
    const std::string improviso = dica_improvisado(m_, e_, lugar);
    if (!improviso.empty()) partes << texto_qt(improviso);
    return partes.join(QLatin1Char('\n'));
}

// True only on the editable pitch that shows every place.
bool campo_escalacao::marca_estado() const {
    return !so_ocupados_ && !somente_leitura_;
}

// A name wider than `largura_nome` at the label font is cut after its first space to an initial,
// for example "João Silva" to "João S.". A name without a space, or whose first space is first or
// last, is kept whole. A positive shirt number is then prefixed, giving "10 - João S.".
QString campo_escalacao::linha_nome(std::int32_t lugar) const {
    if (tipo_lugar(lugar) == 0) return {};
    const std::int32_t p = e_.lugares[static_cast<std::size_t>(lugar)].jogador;
    if (!jogador_existe(m_, p)) return {};
    const jogador_& j = m_.jogadores[static_cast<std::size_t>(p)];
    QString nome = texto_qt(j.nome.utf8());
    const QFontMetrics& fm = metricas_;
    const qsizetype espaco = nome.indexOf(QLatin1Char(' '));
    if (fm.horizontalAdvance(nome) > largura_nome && espaco > 0 && espaco + 1 < nome.size())
        nome = nome.left(espaco) + QLatin1Char(' ') + nome.at(espaco + 1) + QLatin1Char('.');
    if (j.numero > 0) nome = QString::number(j.numero) + QStringLiteral(" - ") + nome;
    return nome;
}

QString campo_escalacao::linha_posicao(std::int32_t lugar) const {
    if (tipo_lugar(lugar) == 0) return {};
    const lugar_& l = e_.lugares[static_cast<std::size_t>(lugar)];
    if (!jogador_existe(m_, l.jogador)) return {};
    const jogador_& j = m_.jogadores[static_cast<std::size_t>(l.jogador)];
    // A pitch place shows the letter of the slot it fills, and a bench place the letter of the
    // player's own position.
    const std::string_view letra = tipo_lugar(lugar) == 1 ? letra_slot(l.slot) : letra_posicao(j.posicao);
    if (somente_leitura_) return texto_qt(letra);
    return texto_qt(letra) + QStringLiteral(" (") + QString::number(j.energia) + QStringLiteral("%)");
}

// Both pictures are built together on the first call after `define_camisa`. The game picture is
// scaled to fit 38 px keeping its aspect, or a shirt is drawn in the two colours; the faded copy
// is the same picture at 35% opacity, used for empty places.
const QPixmap& campo_escalacao::imagem_camisa(bool vazia) const {
    if (cheia_.isNull()) {
        cheia_ = camisa_.isNull() ? camisa_desenhada(cor1_, cor2_, lado_camisa)
                                  : camisa_.scaled(lado_camisa, lado_camisa, Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation);
        fraca_ = QPixmap(cheia_.size());
        fraca_.fill(Qt::transparent);
        QPainter p(&fraca_);
        p.setOpacity(0.35);
        p.drawPixmap(0, 0, cheia_);
    }
    return vazia ? fraca_ : cheia_;
}

void campo_escalacao::pinta_gramado(QPainter& p) const {
    const QRect area(0, 0, largura_campo, altura_campo);
    // Ten stripes of 56 px each. The extra pixel of height covers any gap that integer division
    // could leave between stripes.
    for (int i = 0; i < 10; ++i) {
        const QColor faixa = i % 2 ? QColor(0x3C, 0x8C, 0x34) : QColor(0x45, 0x99, 0x3C);
        p.fillRect(QRect(0, i * altura_campo / 10, largura_campo, altura_campo / 10 + 1), faixa);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 210), 2));
    p.setBrush(Qt::NoBrush);
    // The markings sit 8 px inside the widget edge.
    const QRectF linhas = QRectF(area).adjusted(8, 8, -8, -8);
    p.drawRect(linhas);
    const double meio = linhas.center().y();
    p.drawLine(QPointF(linhas.left(), meio), QPointF(linhas.right(), meio));
    p.drawEllipse(linhas.center(), 52, 52);
    const double cx = linhas.center().x();
    // Each pass handles one goal line: `dir` is +1 at the top, where the boxes extend downward,
    // and -1 at the bottom, where they extend upward. The goal itself sits 6 px outside the line
    // (y - dir x 6). `normalized` turns the negative heights at the bottom into valid rectangles.
    for (const double y : {linhas.top(), linhas.bottom()}) {
        const double dir = y == linhas.top() ? 1 : -1;
        const QRectF grande(QPointF(cx - 120, y), QPointF(cx + 120, y + dir * 84));
        const QRectF pequena(QPointF(cx - 52, y), QPointF(cx + 52, y + dir * 30));
        p.drawRect(grande.normalized());
        p.drawRect(pequena.normalized());
        p.drawRect(QRectF(QPointF(cx - 28, y), QPointF(cx + 28, y - dir * 6)).normalized());
    }
    // Read-only mode stops here: no slot guides and no bench strip.
    if (somente_leitura_) return;
    // The faint drop squares of the free slots guide a shirt moved by hand.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1, Qt::DashLine));
    // A slot counts as free when no pitch place 1..`num_lugares_campo` holds it. The loop
    // condition skips every guide when only occupied places are shown.
    for (std::int32_t s = 1; s <= num_slots && !so_ocupados_; ++s) {
        bool ocupado = false;
        for (std::int32_t l = 1; l <= num_lugares_campo; ++l)
            ocupado = ocupado || e_.lugares[static_cast<std::size_t>(l)].slot == s;
        if (ocupado) continue;
        const QPoint c = centro_slot(s);
        p.drawRoundedRect(QRect(c.x() - 14, c.y() - 14, 28, 28), 4, 4);
    }
    // The bench.
    const QRect banco(0, altura_campo, largura_campo, altura_banco);
    p.fillRect(banco, QColor(0x13, 0x2F, 0x18));
    p.setPen(QPen(QColor(0x6F, 0xA8, 0x60), 1));
    p.drawRect(banco.adjusted(0, 0, -1, -1));
    p.setPen(QColor(0xFF, 0xE3, 0x6B));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(banco.adjusted(6, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Reservas"));
}

// Skips places without a rectangle. Empty places are also skipped on a match pitch or a read-only
// pitch. The picture is drawn 4 px above the square's centre to leave room for the two label lines
// below it.
void campo_escalacao::pinta_camisa(QPainter& p, std::int32_t lugar) const {
    const QRect r = retangulo_lugar(lugar);
    if (r.isEmpty()) return;
    const lugar_& l = e_.lugares[static_cast<std::size_t>(lugar)];
    const bool vazia = !jogador_existe(m_, l.jogador);
    if (vazia && (so_ocupados_ || somente_leitura_)) return;
    const QPixmap& img = imagem_camisa(vazia);
    const QPoint c = r.center();
    const QRect figura(c.x() - img.width() / 2, c.y() - img.height() / 2 - 4, img.width(), img.height());
    p.drawPixmap(figura.topLeft(), img);
    // A place a loaded line-up had to leave empty is ringed, with the reason under it; a tired starter
    // carries an orange mark and his energy in orange.
    const QString motivo = marca_estado() ? texto_qt(motivo_vazio_curto(m_, e_, lugar)) : QString();
    const bool exausto = marca_estado() && cansado(m_, e_, lugar);
    if (!motivo.isEmpty()) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(cor_vazio, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(figura).adjusted(-2, -2, 2, 2));
        p.restore();
    }
    if (exausto) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 20, 0), 1));
        p.setBrush(cor_cansado);
        p.drawEllipse(QRectF(figura.right() - 9, figura.top(), 11, 11));
        p.restore();
    }
    p.setFont(fonte_);
    const QFontMetrics& fm = metricas_;
    const int altura = fm.height();
    QStringList linhas;
    // An empty place shows its slot letter, or an empty line on the bench, and the reason it is
    // empty, if any. An occupied place shows the name line and the position line.
    if (vazia) {
        linhas << (tipo_lugar(lugar) == 1 ? texto_qt(letra_slot(l.slot)) : QString());
        if (!motivo.isEmpty()) linhas << motivo;
    } else {
        linhas << linha_nome(lugar) << linha_posicao(lugar);
    }
    // Improvised players get yellow labels. Below, a tired starter's second line turns orange
    // instead, and an empty place's reason is drawn in the empty-place red.
    const QColor cor = improvisado(m_, e_, lugar) ? cor_improvisado : QColor(Qt::white);
    // Labels start 6 px above the square's bottom edge and step down by one font height less a
    // pixel. Each line is first drawn 1 px down and right in translucent black as a shadow.
    int y = r.bottom() - 6;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& t = linhas[i];
        const int w = fm.horizontalAdvance(t);
        const QRect caixa(c.x() - w / 2 - 2, y, w + 4, altura);
        p.setPen(QColor(0, 0, 0, 200));
        p.drawText(caixa.translated(1, 1), Qt::AlignCenter, t);
        if (vazia)
            p.setPen(i == 1 ? cor_vazio : QColor(255, 255, 255, 150));
        else
            p.setPen(i == 1 && exausto ? cor_cansado : cor);
        p.drawText(caixa, Qt::AlignCenter, t);
        y += altura - 1;
    }
}

// Places are painted from the highest number down, so lower-numbered shirts are drawn over higher
// ones where they overlap.
void campo_escalacao::paintEvent(QPaintEvent*) {
    QPainter p(this);
    pinta_gramado(p);
    for (std::int32_t l = num_lugares; l >= 1; --l)
        pinta_camisa(p, l);
}

// Only a left press on an editable pitch arms a drag. The recorded place is 0 when the press hits
// no shirt.
void campo_escalacao::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && !somente_leitura_) {
        inicio_arrasto_ = e->position().toPoint();
        lugar_arrastado_ = lugar_no_ponto(inicio_arrasto_);
    }
    QWidget::mousePressEvent(e);
}

void campo_escalacao::mouseMoveEvent(QMouseEvent* e) {
    // Needs the left button held and an armed place; the pointer must travel at least the
    // platform's drag distance, Manhattan-measured, before a drag starts.
    if (!(e->buttons() & Qt::LeftButton) || lugar_arrastado_ == 0) return;
    if ((e->position().toPoint() - inicio_arrasto_).manhattanLength() < QApplication::startDragDistance())
        return;
    const std::int32_t lugar = lugar_arrastado_;
    // Disarmed before the drag starts, so one press starts at most one drag.
    lugar_arrastado_ = 0;
    auto* dados = new QMimeData;
    // The place number travels as decimal text and is parsed back with `toInt` in `dropEvent`.
    dados->setData(QString::fromLatin1(mime_lugar), QByteArray::number(lugar));
    auto* arrasto = new QDrag(this);
    arrasto->setMimeData(dados);
    const bool vazia = !jogador_existe(m_, e_.lugares[static_cast<std::size_t>(lugar)].jogador);
    arrasto->setPixmap(imagem_camisa(vazia));
    arrasto->setHotSpot(QPoint(lado_camisa / 2, lado_camisa / 2));
    // Blocks until the drag ends; the drop itself is handled by `dropEvent`.
    arrasto->exec(Qt::MoveAction);
}

// Accepts only a squad row or a shirt, by MIME format; any other drag is refused at entry.
void campo_escalacao::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(QString::fromLatin1(mime_jogador)) ||
        e->mimeData()->hasFormat(QString::fromLatin1(mime_lugar)))
        e->acceptProposedAction();
    else
        e->ignore();
}

void campo_escalacao::dragMoveEvent(QDragMoveEvent* e) {
    // Every drop of a row or a shirt is taken, wherever it falls: the screen refuses the ones that
    // land on nothing with a message.
    e->acceptProposedAction();
}

// Every drop is accepted as a move, even when nothing is emitted. A squad row is always reported,
// with place 0 when it landed on no shirt. A shirt dropped on itself, or one whose number does not
// parse, is dropped silently. A shirt dropped on another shirt gives `camisa_solta`, and one
// dropped on no shirt gives `camisa_no_campo` with the point.
void campo_escalacao::dropEvent(QDropEvent* e) {
    const QPoint ponto = e->position().toPoint();
    const QMimeData* dados = e->mimeData();
    const std::int32_t alvo = lugar_no_ponto(ponto);
    e->setDropAction(Qt::MoveAction);
    e->accept();
    bool ok = false;
    if (dados->hasFormat(QString::fromLatin1(mime_jogador))) {
        const int p = dados->data(QString::fromLatin1(mime_jogador)).toInt(&ok);
        if (ok) emit linha_solta(p, alvo);
        return;
    }
    const int origem = dados->data(QString::fromLatin1(mime_lugar)).toInt(&ok);
    if (!ok || origem == alvo) return;
    if (alvo > 0)
        emit camisa_solta(origem, alvo);
    else
        emit camisa_no_campo(origem, ponto);
}

// Tooltips are answered from `dica` for the shirt under the cursor. An empty text hides any
// tooltip still shown, and returning true stops the default tooltip handling.
bool campo_escalacao::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* ajuda = static_cast<QHelpEvent*>(e);
        const QString texto = dica(lugar_no_ponto(ajuda->pos()));
        if (texto.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ajuda->globalPos(), texto, this);
        return true;
    }
    return QWidget::event(e);
}
