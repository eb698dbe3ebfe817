/*
 * A list that accepts drags only from lista_troca lists, and only over an existing row. A drop
 * never moves an item by itself; it emits `soltou` with the source list, the source's current row
 * and the target row.
 */
#include "rodada/lista_troca.h"

#include <QDropEvent>

lista_troca::lista_troca(QWidget* pai) : QListWidget(pai) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void lista_troca::dragEnterEvent(QDragEnterEvent* e) {
    if (qobject_cast<lista_troca*>(e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void lista_troca::dragMoveEvent(QDragMoveEvent* e) {
    // Hovering over empty space below the rows is refused, so a drop always lands on a row.
    if (qobject_cast<lista_troca*>(e->source()) && itemAt(e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void lista_troca::dropEvent(QDropEvent* e) {
    auto* origem = qobject_cast<lista_troca*>(e->source());
    QListWidgetItem* alvo = itemAt(e->position().toPoint());
    // The rows never move by themselves: the screen rebuilds both lists after the change.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    // Nothing is emitted when the source has no current row.
    if (!origem || !alvo || origem->currentRow() < 0) return;
    emit soltou(origem, origem->currentRow(), row(alvo));
}
