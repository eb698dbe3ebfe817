#pragma once
// The two questions a purchase may put to the people at this computer. The consent of a human seller:
// his club's crest and his name, the buyer's offer for the player with the amount, and "Deseja vende-lo
// por este preço?" with "Sim" / "Não". The salary question of a player who asks for a raise to move,
// with "Aceitar" / "Recusar". Each is accepted by its first button and rejected by the other (or Esc).
#include "match/decisoes.h"

#include <QDialog>
#include <filesystem>

struct recursos_jogo;
class QLabel;
class QPushButton;

class dialogo_mercado : public QDialog {
    Q_OBJECT
  public:
    QLabel* texto() const { return texto_; }
    QPushButton* botao_sim() const { return sim_; }
    QPushButton* botao_nao() const { return nao_; }

  protected:
    dialogo_mercado(const recursos_jogo& recursos, const QString& titulo, QWidget* pai);
    // Lays out an optional picture column, the lines and the two buttons.
    void monta(QWidget* figura, const QList<QWidget*>& linhas, const QString& sim, const QString& nao);
    void paintEvent(QPaintEvent*) override;

    QLabel* texto_ = nullptr;

  private:
    const recursos_jogo& recursos_;
    QPushButton* sim_ = nullptr;
    QPushButton* nao_ = nullptr;
};

// "Sim" accepts the sale.
class dialogo_consentimento : public dialogo_mercado {
    Q_OBJECT
  public:
    dialogo_consentimento(const Mundo& m, const pedido_venda_& p, const recursos_jogo& recursos,
                          const std::filesystem::path& pasta, QWidget* pai = nullptr);
};

// "Aceitar" takes the raise.
class dialogo_aumento : public dialogo_mercado {
    Q_OBJECT
  public:
    dialogo_aumento(const Mundo& m, const pedido_salario_& p, const recursos_jogo& recursos,
                    QWidget* pai = nullptr);
};

// A computer club's offer for a player of the human club at the screen ("Proposta de compra"): the
// buyer's crest and name, "Está querendo comprar o jogador:" and the player, "Valor da proposta:" and the
// amount; beside them the player's strength, age, characteristics, position and value. "Sim" sells.
class dialogo_proposta_compra : public dialogo_mercado {
    Q_OBJECT
  public:
    dialogo_proposta_compra(const Mundo& m, const pedido_proposta_compra_& p, const recursos_jogo& recursos,
                            const std::filesystem::path& pasta, QWidget* pai = nullptr);
};

// A computer club asks to borrow the player the human club offers for loan ("Proposta de empréstimo").
// "Sim" lends him.
class dialogo_proposta_emprestimo : public dialogo_mercado {
    Q_OBJECT
  public:
    dialogo_proposta_emprestimo(const Mundo& m, const pedido_proposta_emprestimo_& p,
                                const recursos_jogo& recursos, const std::filesystem::path& pasta,
                                QWidget* pai = nullptr);
};

// "Para jogar no seu clube Zé quer um aumento de salário de 200%, passando seu salário para $12 300.
// Deseja aceitar?"
QString texto_aumento(const Mundo& m, const pedido_salario_& p);
