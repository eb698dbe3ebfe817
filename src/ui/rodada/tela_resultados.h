#pragma once
// The results screen at the end of a match day: the day's results group by group, the panel of the
// selected match (it opens on the first human club's match), the archived report of a match on a double
// click, "Classificação" with the league tables, "Time da rodada" (disabled until the award screens
// exist), "Opções" (also F3) and "Continuar >>", which runs `avanca_dia` and reports where the game goes
// next.
#include "match/rodada.h"
#include "novo_jogo/tema_novo_jogo.h"

#include <cstdint>
#include <filesystem>
#include <functional>

struct Mundo;
struct sessao;
class QPushButton;
class grade_ordenavel;
class painel_partida;
class relatorio_partida;
class tela_classificacao;
class tela_opcoes;

class tela_resultados : public tela_fundo {
    Q_OBJECT
  public:
    tela_resultados(Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                    QWidget* pai = nullptr);

    grade_ordenavel* resultados() const { return resultados_; }
    QPushButton* botao_classificacao() const { return classificacao_; }
    QPushButton* botao_time_rodada() const { return time_rodada_; }
    QPushButton* botao_continuar() const { return continuar_; }
    QPushButton* botao_opcoes() const { return opcoes_; }
    painel_partida* painel() const { return painel_; }

    // Shows archived match `partida` in the panel.
    void mostra_partida(std::int32_t partida);
    // The results row of archived match `partida`, -1 when it is not listed.
    int linha_da_partida(std::int32_t partida) const;
    // The archived report of match `partida`, modal.
    void abre_relatorio(std::int32_t partida);
    void define_ao_abrir_relatorio(std::function<void(relatorio_partida&)> f) {
        ao_abrir_relatorio_ = std::move(f);
    }
    // "Classificação", modal.
    void mostra_classificacao();
    void define_ao_abrir_classificacao(std::function<void(tela_classificacao&)> f) {
        ao_abrir_ = std::move(f);
    }

    // The options screen needs the session (its options file); until it is given, "Opções" and F3 stay
    // disabled.
    void define_sessao(sessao& s);
    // "Opções" or F3: the options screen, modal.
    void mostra_opcoes();
    void define_ao_abrir_opcoes(std::function<void(tela_opcoes&)> f) { ao_abrir_opcoes_ = std::move(f); }

  signals:
    // "Continuar >>" ran `avanca_dia`.
    void continuar(const avanco_dia_& avanco);

  protected:
    // The day ends only through "Continuar >>".
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    Mundo& m_;
    std::filesystem::path pasta_;
    const recursos_jogo& recursos_r_;
    grade_ordenavel* resultados_ = nullptr;
    painel_partida* painel_ = nullptr;
    QPushButton* classificacao_ = nullptr;
    QPushButton* time_rodada_ = nullptr;
    QPushButton* continuar_ = nullptr;
    QPushButton* opcoes_ = nullptr;
    std::function<void(tela_classificacao&)> ao_abrir_;
    std::function<void(tela_opcoes&)> ao_abrir_opcoes_;
    std::function<void(relatorio_partida&)> ao_abrir_relatorio_;
    sessao* sessao_ = nullptr;
    bool avancou_ = false;
};
