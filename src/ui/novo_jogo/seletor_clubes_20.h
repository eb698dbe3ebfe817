#pragma once
// Divisions of 20 clubs: one drop-down list per division, each sorted by club name and headed by an
// item that chooses nothing ("1ª divisão" .. "4ª divisão"). Choosing a club in one list resets the
// others; a club a human has taken reads "[" + the coach's name + "]".
#include "novo_jogo/seletor_clubes.h"

#include <array>

class QComboBox;

class seletor_clubes_20 : public seletor_clubes {
    Q_OBJECT
  public:
    seletor_clubes_20(const Mundo& m, const std::filesystem::path& pasta, QWidget* pai = nullptr);

    void mostra_pais(std::int32_t indice_pais) override;
    std::int32_t clube_selecionado() const override;
    void clube_tomado(std::int32_t clube, const QString& nome) override;

    QComboBox* lista(int divisao) const { return listas_[static_cast<std::size_t>(divisao - 1)]; }

  private:
    void escolheu(int divisao, int indice);

    std::array<QComboBox*, 4> listas_{};
};
