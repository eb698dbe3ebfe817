#pragma once
// "Tabela da Copa " + country: the national cup of every country in play, one tab per phase of its
// bracket (from the first phase drawn to the final), one row per tie in bracket order: both clubs, the
// two legs with the first club's goals first, the shoot-out after leg 2 and the club that went through
// ("W.O." when a place of the tie had no club). The champion is named under the tabs once decided.
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>

struct Mundo;
class QComboBox;
class QLabel;
class QTabWidget;
class grade_ordenavel;

class tela_tabela_copa : public janela_partida {
    Q_OBJECT
  public:
    tela_tabela_copa(const Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                     QWidget* pai = nullptr);

    QComboBox* paises() const { return paises_; }
    QTabWidget* fases() const { return fases_; }
    QLabel* titulo() const { return titulo_; }
    QLabel* campeao() const { return campeao_; }
    // The grid of tab `i` (0-based) of the country shown.
    grade_ordenavel* grade(std::int32_t i) const;

    // Shows the cup of entry `indice` of the countries in play, on the tab of the phase being played.
    void mostra_pais(std::int32_t indice);

  private:
    const Mundo& m_;
    std::filesystem::path pasta_;
    QLabel* titulo_ = nullptr;
    QLabel* campeao_ = nullptr;
    QComboBox* paises_ = nullptr;
    QTabWidget* fases_ = nullptr;
};
