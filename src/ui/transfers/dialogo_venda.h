#pragma once
// "Venda de jogador": a player of the coach's club goes to auction at a start price, or is listed at a
// fixed price to wait for a buyer. Amounts are typed in thousands and echoed in full; while the contract
// runs the dialog warns of the rescission fine the sale will cost.
#include <QDialog>
#include <cstdint>

struct Mundo;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class dialogo_venda : public QDialog {
    Q_OBJECT
  public:
    enum class escolha { nenhuma, leilao, lista };

    dialogo_venda(Mundo& m, std::int32_t jogador, QWidget* pai = nullptr);

    // What the coach chose once the dialog closed: "Iniciar Leilão" (the caller runs the auction at
    // `preco()`) or "Colocar à venda" (the player is already listed).
    escolha escolhida() const { return escolha_; }
    // The amount of the chosen field, in whole units.
    std::int64_t preco() const { return preco_; }

    QLabel* nome() const { return nome_; }
    QRadioButton* opcao_leilao() const { return opcao_leilao_; }
    QRadioButton* opcao_lista() const { return opcao_lista_; }
    QLineEdit* preco_inicial() const { return campo_[0]; }
    QLineEdit* preco_fixado() const { return campo_[1]; }
    QLabel* extenso_inicial() const { return extenso_[0]; }
    QLabel* extenso_fixado() const { return extenso_[1]; }
    QPushButton* botao_leilao() const { return botao_[0]; }
    QPushButton* botao_lista() const { return botao_[1]; }
    // The fine's lines; hidden once the contract has ended.
    QLabel* aviso_multa() const { return aviso_multa_; }
    QLabel* multa() const { return multa_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void editado(int campo);
    void atualiza();
    void confirma(int campo);

    Mundo& m_;
    std::int32_t indice_;
    escolha escolha_ = escolha::nenhuma;
    std::int64_t preco_ = 0;
    // Per field (0 auction, 1 fixed price): whether the last entry was refused, which keeps the button
    // disabled until the coach types again.
    bool recusado_[2] = {false, false};

    QLabel* nome_ = nullptr;
    QRadioButton* opcao_leilao_ = nullptr;
    QRadioButton* opcao_lista_ = nullptr;
    QLineEdit* campo_[2] = {};
    QLabel* extenso_[2] = {};
    QPushButton* botao_[2] = {};
    QLabel* aviso_multa_ = nullptr;
    QLabel* multa_ = nullptr;
};
