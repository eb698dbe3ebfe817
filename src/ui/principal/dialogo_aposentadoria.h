#pragma once
// "Aposentadoria do jogador:": the human coach retires one of his players and names the academy newcomer
// who takes his place (a blank name lets the game choose) and his position.
#include <QDialog>
#include <cstdint>

struct Mundo;
class QComboBox;
class QLineEdit;
class QPushButton;

class dialogo_aposentadoria : public QDialog {
    Q_OBJECT
  public:
    // The retirement of `jogador` (his position preset for the newcomer).
    dialogo_aposentadoria(Mundo& m, std::int32_t jogador, QWidget* pai = nullptr);

    QLineEdit* caixa_nome() const { return nome_; }
    QComboBox* caixa_posicao() const { return posicao_; }
    QPushButton* botao_aposentar() const { return aposentar_; }
    QPushButton* botao_cancelar() const { return cancelar_; }

    // The newcomer created in the retired player's place, -1 before "Aposentar".
    std::int32_t novato() const { return novato_; }

    // "Aposentar": the player retires and the newcomer is created; the dialog is accepted.
    void accept() override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Mundo& m_;
    std::int32_t indice_;
    std::int32_t novato_ = -1;
    QLineEdit* nome_ = nullptr;
    QComboBox* posicao_ = nullptr;
    QPushButton* aposentar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
};
