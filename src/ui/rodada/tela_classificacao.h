#pragma once
// "Classificação": the league tables of every country in play, one grid per division (position, club,
// points, "J", "V", "E", "D", "GP", "GC", "SG") in the game's table order. A position number is shown
// only for the first of clubs level on points, wins, goal difference and goals for. When the cups are
// played, "Tabela da Copa" opens the cup of the country shown.
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>
#include <functional>

struct Mundo;
class QComboBox;
class QTabWidget;
class grade_ordenavel;
class tela_tabela_copa;

class tela_classificacao : public janela_partida {
    Q_OBJECT
  public:
    tela_classificacao(const Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                       QWidget* pai = nullptr);

    QComboBox* paises() const { return paises_; }
    QTabWidget* divisoes() const { return divisoes_; }
    // The grid of division d (1..) of the country shown.
    grade_ordenavel* grade(std::int32_t d) const;

    // Shows the tables of entry `indice` of the countries in play.
    void mostra_pais(std::int32_t indice);
    // Shows the country and division of club `clube` (a coach opens the tables on his own league).
    void mostra_clube(std::int32_t clube);

    // Called with the cup's table screen each time it opens, before it waits (tests drive and close it).
    void define_ao_abrir_copa(std::function<void(tela_tabela_copa&)> f) { ao_abrir_copa_ = std::move(f); }

  private:
    const Mundo& m_;
    std::filesystem::path pasta_;
    QComboBox* paises_ = nullptr;
    QTabWidget* divisoes_ = nullptr;
    std::function<void(tela_tabela_copa&)> ao_abrir_copa_;
};
