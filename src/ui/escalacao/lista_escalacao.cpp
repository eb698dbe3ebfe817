/*
 * Shows a sortable squad grid whose rows can be dragged away carrying a player number.
 * mousePressEvent records where the left button went down and on which row. mouseMoveEvent waits
 * until the pointer has moved past the drag distance, then reads the player from the row's "id"
 * cell and asks the optional arrastavel_ predicate. It then either emits arrasto_recusado or runs
 * a move drag that carries the number under mime_jogador, with a name plate as the cursor picture;
 * a drop that nobody accepts emits arrasto_perdido. The energy column is painted by a bar
 * delegate, and the columns refit after every reset, data change and sort.
 */
#include "escalacao/lista_escalacao.h"

#include "escalacao/campo_escalacao.h"
#include "principal/grade_elenco.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The energy cell: a bar as long as the percentage, green above 60, yellow above 30, red below.
class delegado_energia : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        QStyleOptionViewItem o(opcao);
        initStyleOption(&o, indice);
        // The text is cleared so that the style draws only the cell background and the selection,
        // and the bar is painted over them.
        o.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        // The bar length comes from the sort-order role, clamped to 0..100, so a value above 100
        // still fills the cell exactly. For example, 45 is yellow, and in a cell 56 px wide it
        // gives (54 - 2) * 45 / 100 = 23 px.
        const int valor = std::clamp(indice.data(modelo_grade::papel_ordem).toInt(), 0, 100);
        const QRect r = opcao.rect.adjusted(3, 4, -3, -4);
        p->save();
        p->setPen(QColor(0x40, 0x50, 0x40));
        p->setBrush(QColor(0xFF, 0xFF, 0xFF));
        p->drawRect(r.adjusted(0, 0, -1, -1));
        const QColor cor = valor > 60   ? QColor(0x2E, 0xA0, 0x3A)
                           : valor > 30 ? QColor(0xE0, 0xC0, 0x20)
                                        : QColor(0xD0, 0x30, 0x20);
        // Integer division truncates, so a value of 1 in a narrow cell can draw no fill at all.
        p->fillRect(QRect(r.left() + 1, r.top() + 1, (r.width() - 2) * valor / 100, r.height() - 2), cor);
        p->restore();
    }
};

} // namespace

QPixmap lista_escalacao::imagem_arrasto(std::int32_t p) const {
    const int linha = linha_do_jogador(p);
    // When the player has no row, the name is empty and the plate is just the 16 x 8 padding.
    const celula_grade* nome = linha >= 0 ? modelo()->celula(linha, u"nxnome") : nullptr;
    const QString texto = nome ? nome->texto : QString();
    QFont f = font();
    f.setBold(true);
    const QFontMetrics fm(f);
    // The plate is the bold name's width plus 16 px and its height plus 8 px, which leaves room
    // for the rounded border.
    QPixmap img(fm.horizontalAdvance(texto) + 16, fm.height() + 8);
    img.fill(Qt::transparent);
    QPainter pintor(&img);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QColor(0xFF, 0xE3, 0x6B));
    pintor.setBrush(QColor(0x13, 0x2F, 0x18, 220));
    pintor.drawRoundedRect(QRectF(img.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    pintor.setFont(f);
    pintor.setPen(Qt::white);
    pintor.drawText(img.rect(), Qt::AlignCenter, texto);
    return img;
}

lista_escalacao::lista_escalacao(std::vector<coluna_grade> colunas, QWidget* pai)
    : grade_ordenavel(std::move(colunas), pai) {
    const int energia = modelo()->coluna(u"energia");
    if (energia >= 0) setItemDelegateForColumn(energia, new delegado_energia(this));
    // Every column whole, the name taking what is left; after each fill, each change of the cells (the
    // status icons come after the fill) and each sort (the sorted column needs room for its mark).
    auto encaixa = [this] { encaixa_colunas(*this, modelo()->coluna(u"nxnome")); };
    connect(modelo(), &QAbstractItemModel::modelReset, this, encaixa);
    connect(modelo(), &QAbstractItemModel::dataChanged, this, encaixa);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, encaixa);
    // This runs once here because no model signal has fired yet when the grid is first shown.
    encaixa();
}

std::int32_t lista_escalacao::jogador_da_linha(int linha) const {
    const celula_grade* c = modelo()->celula(linha, u"id");
    // A missing "id" cell or non-numeric text gives 0, and mouseMoveEvent treats 0 as no player to
    // drag.
    return c ? c->texto.toInt() : 0;
}

int lista_escalacao::linha_do_jogador(std::int32_t p) const {
    // This is a linear scan in current (sorted) row order, and the first match wins.
    for (int l = 0; l < modelo()->rowCount(); ++l)
        if (jogador_da_linha(l) == p) return l;
    return -1;
}

void lista_escalacao::mousePressEvent(QMouseEvent* e) {
    // The base handler runs first, so selection and the current row still change on any button.
    grade_ordenavel::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    inicio_ = e->position().toPoint();
    const QModelIndex i = indexAt(inicio_);
    // A press on empty space stores -1, so the following moves never start a drag.
    linha_pressionada_ = i.isValid() ? i.row() : -1;
}

void lista_escalacao::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton) || linha_pressionada_ < 0) return;
    if ((e->position().toPoint() - inicio_).manhattanLength() < QApplication::startDragDistance()) return;
    const std::int32_t p = jogador_da_linha(linha_pressionada_);
    // The pressed row is cleared before any check, so one press makes at most one drag attempt,
    // whether it is refused or not.
    linha_pressionada_ = -1;
    if (p <= 0) return;
    if (arrastavel_ && !arrastavel_(p)) {
        emit arrasto_recusado(p);
        return;
    }
    auto* dados = new QMimeData;
    dados->setData(QString::fromLatin1(mime_jogador), QByteArray::number(p));
    auto* arrasto = new QDrag(this);
    arrasto->setMimeData(dados);
    arrasto->setPixmap(imagem_arrasto(p));
    // exec blocks until the drop ends. IgnoreAction means no target accepted the move.
    if (arrasto->exec(Qt::MoveAction) == Qt::IgnoreAction) emit arrasto_perdido(p);
}
