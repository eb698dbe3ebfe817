#pragma once
// The human injury dialog: a human club's player is hurt and a substitution is left. The person picks
// the replacement from the bench players the request offers, or, when none is offered, closes the dialog
// and the side plays on a man short. Keys do nothing while it is open, and it cannot be left without a
// choice while its list has entries.
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct Mundo;
struct pedido_lesao_;
class grade_ordenavel;
class QLabel;
class QPushButton;

class dialogo_lesao : public janela_partida {
    Q_OBJECT
  public:
    dialogo_lesao(const Mundo& m, const pedido_lesao_& p, const recursos_jogo& recursos,
                  const std::filesystem::path& pasta, QWidget* pai = nullptr);

    // The player chosen, or -1 (nobody comes on).
    std::int32_t escolhido() const { return escolhido_; }

    // "Nome - L - Clube".
    static QString linha_titulo(const Mundo& m, std::int32_t jogador, std::int32_t clube);

    grade_ordenavel* lista() const { return lista_; }
    QPushButton* botao() const { return botao_; }
    QLabel* rotulo_pedido() const { return pedido_; }

  public slots:
    // Escape and the window's close end here: only an empty list may be left this way.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void confirma();

    std::vector<std::int32_t> candidatos_;
    std::int32_t escolhido_ = -1;
    grade_ordenavel* lista_ = nullptr;
    QPushButton* botao_ = nullptr;
    QLabel* pedido_ = nullptr;
};
