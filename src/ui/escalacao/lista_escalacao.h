#pragma once
// The squad list of the line-up screen: a sortable grid whose rows are dragged onto the pitch shirts.
// Only players free to play (selection state 0..2) can be dragged; the energy column is drawn as a bar.
#include "widgets/grade_ordenavel.h"

#include <cstdint>
#include <functional>

class lista_escalacao : public grade_ordenavel {
    Q_OBJECT
  public:
    explicit lista_escalacao(std::vector<coluna_grade> colunas, QWidget* pai = nullptr);

    // The player of row `linha` (hidden column "id"), 0 for none.
    std::int32_t jogador_da_linha(int linha) const;
    // The row of player p, -1 when absent.
    int linha_do_jogador(std::int32_t p) const;
    // Whether player p may be dragged (asked when a drag starts).
    void define_arrastavel(std::function<bool(std::int32_t)> f) { arrastavel_ = std::move(f); }

  signals:
    // A drag of player p's row was refused (his row cannot be dragged).
    void arrasto_recusado(std::int32_t p);
    // Player p's row was dropped where nothing takes it.
    void arrasto_perdido(std::int32_t p);

  protected:
    // The picture under the cursor while player p's row is dragged: his name on a small plate.
    QPixmap imagem_arrasto(std::int32_t p) const;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    QPoint inicio_;
    int linha_pressionada_ = -1;
    std::function<bool(std::int32_t)> arrastavel_;
};
