#pragma once
// "Empréstimo bancário": the club's loan balance, its weekly interest and the cash, with one button to
// borrow 500 000 more and one to repay 500 000; each click refreshes the figures.
#include "match/tema_partida.h"

#include <cstdint>

struct Mundo;
class QLabel;
class QPushButton;

class tela_emprestimo : public janela_partida {
    Q_OBJECT
  public:
    tela_emprestimo(Mundo& m, std::int32_t clube, const recursos_jogo& recursos, QWidget* pai = nullptr);

    QLabel* rotulo_emprestado() const { return emprestado_; }
    QLabel* rotulo_juros() const { return juros_; }
    QLabel* rotulo_caixa() const { return caixa_; }
    QPushButton* botao_pegar() const { return pegar_; }
    QPushButton* botao_pagar() const { return pagar_; }

    void pega();
    void paga();

  signals:
    // The cash changed: the main screen redraws its label.
    void caixa_mudou();

  private:
    void atualiza();

    Mundo& m_;
    std::int32_t clube_;
    QLabel* emprestado_ = nullptr;
    QLabel* juros_ = nullptr;
    QLabel* caixa_ = nullptr;
    QPushButton* pegar_ = nullptr;
    QPushButton* pagar_ = nullptr;
};
