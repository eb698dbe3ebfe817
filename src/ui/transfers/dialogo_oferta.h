#pragma once
// "Fazer uma oferta": the player's name and value, the offer typed in thousands (up to 6 digits, preset
// to his value in thousands) and echoed as money in words, red when the buyer's cash does not cover it;
// "Propor compra" is enabled only while it does. The dialog only collects the amount: the caller makes
// the offer once it is accepted.
#include <QDialog>
#include <cstdint>

struct Mundo;
struct recursos_jogo;
class QLabel;
class QLineEdit;
class QPushButton;

class dialogo_oferta : public QDialog {
    Q_OBJECT
  public:
    dialogo_oferta(const Mundo& m, std::int32_t comprador, std::int32_t jogador,
                   const recursos_jogo& recursos, QWidget* pai = nullptr);

    // The offer in whole units as typed (0 when the field is empty).
    std::int64_t oferta() const;
    // The buyer's cash covers a positive offer.
    bool coberta() const;

    QLineEdit* campo() const { return valor_; }
    QLabel* extenso() const { return extenso_; }
    QPushButton* propor() const { return propor_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void atualiza();

    const recursos_jogo& recursos_;
    std::int64_t caixa_ = 0; // whole units
    QLineEdit* valor_ = nullptr;
    QLabel* extenso_ = nullptr;
    QPushButton* propor_ = nullptr;
};
