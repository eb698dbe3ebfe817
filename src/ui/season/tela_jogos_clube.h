#pragma once
// "Jogos do seu time": the club's fixtures of the running season, friendlies included, one row per
// fixture by date ("Data", "C"/"F", home, score, away, "Campeonato", "Público", "Renda"), filtered by
// competition under "Mostrar:". A double click on a played fixture opens its match report.
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>
#include <functional>

struct Mundo;
class QComboBox;
class grade_ordenavel;
class relatorio_partida;

class tela_jogos_clube : public janela_partida {
    Q_OBJECT
  public:
    tela_jogos_clube(const Mundo& m, std::int32_t clube, const recursos_jogo& recursos,
                     std::filesystem::path pasta, QWidget* pai = nullptr);

    QComboBox* filtro() const { return filtro_; }
    grade_ordenavel* grade() const { return grade_; }
    // Opens the report of the fixture shown on row `linha`, when it was played.
    void abre_relatorio(int linha);
    void define_ao_abrir_relatorio(std::function<void(relatorio_partida&)> f) {
        ao_abrir_relatorio_ = std::move(f);
    }

  private:
    void mostra(std::int32_t tipo);

    const Mundo& m_;
    std::int32_t clube_;
    const recursos_jogo& recursos_;
    std::filesystem::path pasta_;
    QComboBox* filtro_ = nullptr;
    grade_ordenavel* grade_ = nullptr;
    std::function<void(relatorio_partida&)> ao_abrir_relatorio_;
};
