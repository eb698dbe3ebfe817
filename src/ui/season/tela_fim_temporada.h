#pragma once
// The end-of-season screen, shown once the world has been turned over to the next season: the national
// summary of the season just ended for the chosen country (champions, runners-up and top scorers of every
// division, with their crests and prizes), a country selector when two or more countries are in play,
// "Time do ano" with the teams of the year of that country's divisions, and "Continuar >>", which starts
// the new season.
#include "novo_jogo/tema_novo_jogo.h"

#include <cstdint>
#include <filesystem>
#include <functional>

struct Mundo;
class QComboBox;
class QPushButton;
class grade_ordenavel;
class dialogo_time_do_ano;

class tela_fim_temporada : public tela_fundo {
    Q_OBJECT
  public:
    tela_fim_temporada(const Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                       QWidget* pai = nullptr);

    QComboBox* seletor_pais() const { return seletor_; }
    grade_ordenavel* resumo() const { return resumo_; }
    QPushButton* botao_time_do_ano() const { return time_do_ano_; }
    QPushButton* botao_continuar() const { return continuar_; }

    // Country id of the summary shown.
    std::int32_t pais() const { return pais_atual_; }
    // Shows the summary of country id `pais` (ignored when it is not in play).
    void mostra_pais(std::int32_t pais);

    // "Time do ano": the teams of the year of the country shown, modal.
    void abre_time_do_ano();
    void define_ao_abrir_time_do_ano(std::function<void(dialogo_time_do_ano&)> f) {
        ao_abrir_time_do_ano_ = std::move(f);
    }

  signals:
    // "Continuar >>": the new season may start.
    void continuar();

  protected:
    // The screen ends only through "Continuar >>" (the flow asks about quitting on a close).
    void closeEvent(QCloseEvent* e) override;

  private:
    void preenche();

    const Mundo& m_;
    std::filesystem::path pasta_;
    const recursos_jogo& recursos_;
    std::int32_t pais_atual_ = -1;
    QComboBox* seletor_ = nullptr;
    grade_ordenavel* resumo_ = nullptr;
    QPushButton* time_do_ano_ = nullptr;
    QPushButton* continuar_ = nullptr;
    bool continuou_ = false;
    std::function<void(dialogo_time_do_ano&)> ao_abrir_time_do_ano_;
};

// The country whose summary the screen opens on: the first human coach's club's country when it is in
// play, else the first country in play; -1 with none.
std::int32_t pais_inicial_fim_temporada(const Mundo& m);
