#pragma once
// A player list of the in-match line-up screen whose rows are dragged onto rows of the same or of the
// other list; the screen decides what the drop means (swap, substitution).
#include <QListWidget>

class lista_troca : public QListWidget {
    Q_OBJECT
  public:
    explicit lista_troca(QWidget* pai = nullptr);

  signals:
    // Row `linha_origem` of list `origem` was dropped on row `linha_destino` of this list.
    void soltou(lista_troca* origem, int linha_origem, int linha_destino);

  protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};
