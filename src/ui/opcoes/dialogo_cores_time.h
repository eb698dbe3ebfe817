#pragma once
// "Cores do time": the human coach changes the two colours of his club. Each swatch opens the colour
// chooser; "OK" stores both colours when either changed, and exec() then gives Accepted so the opener
// redraws in the new colours.
#include "opcoes/amostra_cor.h"

#include <QDialog>
#include <cstdint>

struct Mundo;
class QLabel;
class QPushButton;

class dialogo_cores_time : public QDialog {
    Q_OBJECT
  public:
    dialogo_cores_time(Mundo& m, std::int32_t clube, QWidget* pai = nullptr);

    // Who answers a swatch click (the system colour chooser unless a test puts another).
    void define_escolhedor_cor(escolhedor_cor f) { escolhedor_ = std::move(f); }
    amostra_cor* amostra_principal() const { return amostras_[0]; }
    amostra_cor* amostra_secundaria() const { return amostras_[1]; }
    QPushButton* botao_ok() const { return ok_; }

    // Opens the chooser for swatch 0 ("Cor principal:") or 1 ("Cor secundária:").
    void escolhe(int qual);
    // "OK".
    void confirma();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void mostra_exemplo();

    Mundo& m_;
    std::int32_t clube_;
    std::int32_t cores_[2] = {0, 0}; // the swatches' values, 0x00BBGGRR
    escolhedor_cor escolhedor_ = escolhe_cor_sistema;
    amostra_cor* amostras_[2]{};
    QLabel* exemplo_ = nullptr;
    QPushButton* ok_ = nullptr;
};
