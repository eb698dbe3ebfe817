#pragma once
// Divisions of 10 clubs: four panels in a 2 x 2 grid, "1ª divisão" to "4ª divisão", each with its ten
// clubs in two columns of five radio buttons sharing one group. Clubs a human has taken are disabled.
#include "novo_jogo/seletor_clubes.h"

#include <array>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

class seletor_clubes_10 : public seletor_clubes {
    Q_OBJECT
  public:
    seletor_clubes_10(const Mundo& m, const std::filesystem::path& pasta, QWidget* pai = nullptr);

    void mostra_pais(std::int32_t indice_pais) override;
    std::int32_t clube_selecionado() const override;
    void clube_tomado(std::int32_t clube, const QString& nome) override;

    QGroupBox* painel(int divisao) const { return paineis_[static_cast<std::size_t>(divisao - 1)]; }
    // The row of a club shown now, nullptr when it is not shown.
    QRadioButton* linha_do_clube(std::int32_t clube) const;

  private:
    void desmarca_todas();

    std::array<QGroupBox*, 4> paineis_{};
    std::array<std::array<QRadioButton*, 10>, 4> linhas_{};
    QButtonGroup* grupo_ = nullptr;
};
