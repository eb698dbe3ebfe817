#pragma once
// "Escolher número": the club's players with their shirt numbers; the chosen number goes to the
// selected player (a team-mate who wore it takes his old one).
#include <QDialog>
#include <cstdint>

struct Mundo;
class QSpinBox;
class QTableWidget;

class dialogo_numero : public QDialog {
    Q_OBJECT
  public:
    // The squad of `clube`, with `jogador` selected.
    dialogo_numero(Mundo& m, std::int32_t clube, std::int32_t jogador, QWidget* pai = nullptr);

    QTableWidget* lista() const { return lista_; }
    QSpinBox* caixa_numero() const { return numero_; }
    // Player of the selected row, -1 with none.
    std::int32_t jogador() const;

    // "OK": the number goes to the selected player and the dialog is accepted.
    void accept() override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void preenche();
    void linha_mudou();

    Mundo& m_;
    std::int32_t clube_;
    QTableWidget* lista_ = nullptr;
    QSpinBox* numero_ = nullptr;
};
