#pragma once
// The career's dialogs asked by the core through the decisions interface: the job offers ("Convite para
// ser técnico"), the firing notice ("Demitido!") and the day's changes of coach ("Demissões na rodada!").
#include "match/decisoes.h"
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableWidget;

// "Convite para ser técnico": one choice per offering club (the first preselected) with its squad
// below; "Assumir time" accepts the choice, "Rejeitar todos" refuses them all, "Classificação" shows
// the tables.
class dialogo_convites : public janela_partida {
    Q_OBJECT
  public:
    dialogo_convites(const Mundo& m, const pedido_convites_& p, const recursos_jogo& recursos,
                     std::filesystem::path pasta, QWidget* pai = nullptr);
    // The offer chosen (index into the request's clubs), -1 for "Rejeitar todos".
    std::int32_t escolha() const { return escolha_; }
    QTableWidget* plantel() const { return plantel_; }
    // Selects offer i and lists its squad.
    void seleciona(int i);

  private:
    const Mundo& m_;
    const recursos_jogo& recursos_;
    std::filesystem::path pasta_;
    std::vector<std::int32_t> clubes_;
    QButtonGroup* grupo_ = nullptr;
    QLabel* titulo_plantel_ = nullptr;
    QTableWidget* plantel_ = nullptr;
    std::int32_t escolha_ = -1;
};

// "Demitido!": the club's crest, the coach's name, the sentence, who was hired in his place.
class dialogo_demissao : public janela_partida {
    Q_OBJECT
  public:
    dialogo_demissao(const Mundo& m, const aviso_demissao_& a, const recursos_jogo& recursos,
                     const std::filesystem::path& pasta, QWidget* pai = nullptr);
};

// "Demissões na rodada!": one line per change: the club's crest and name, the fired coach, the
// substitute and the reason.
class dialogo_trocas_tecnicos : public janela_partida {
    Q_OBJECT
  public:
    dialogo_trocas_tecnicos(const Mundo& m, const std::vector<troca_tecnico_>& trocas,
                            const recursos_jogo& recursos, const std::filesystem::path& pasta,
                            QWidget* pai = nullptr);
    QTableWidget* lista() const { return lista_; }

  private:
    QTableWidget* lista_ = nullptr;
};

// The division's text of a club: "1ª divisão" .. "4ª divisão", "Divisão regional" for none.
QString texto_divisao_clube(std::int32_t divisao);
