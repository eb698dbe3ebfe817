#pragma once
// The in-match line-up screen: opened with the clock stopped (Enter or Space, the interval, a red card to
// the human side) for one human side of one match. It shows the match (clubs, score, stadium, crowd,
// income, clock, coaches, events), lets the coach swap starters, make substitutions by dragging players
// between the starters and the bench, change the three tactics values, and see the statistics.
#include "match/tema_partida.h"

#include <QPointer>
#include <cstdint>
#include <filesystem>

struct Mundo;
class QComboBox;
class QLabel;
class QPushButton;
class lista_troca;
class rotulo_html;

inline const QString msg_limite_substituicoes =
    QStringLiteral("Já foram realizadas o número limite de substituições.");

class tela_intervalo : public janela_partida {
    Q_OBJECT
  public:
    // `jogo` indexes the day's match records, `equipe` is the human side (1 home, 2 away); `relogio` is
    // the clock text of the match-day screen.
    tela_intervalo(Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta, std::int32_t jogo,
                   std::int32_t equipe, const QString& relogio, QWidget* pai = nullptr);

    // Swaps the players of starters' entries a and b (1..11); each keeps the other's pitch slot.
    bool troca_titulares(std::int32_t a, std::int32_t b);
    // Substitutes the starter of entry `entrada` by the bench player of place `lugar` (1..7). With no
    // substitution left shows the limit message and changes nothing.
    bool substitui(std::int32_t entrada, std::int32_t lugar);

    // The statistics dialog ("Estatísticas"), shown modal.
    void mostra_estatisticas();

    // Called with the statistics dialog before it runs (tests photograph and close it).
    void define_ao_abrir_estatisticas(std::function<void(QDialog&)> f) {
        ao_abrir_estatisticas_ = std::move(f);
    }

    // The message box of the last refused substitution, if it is still open.
    QWidget* mensagem() const { return mensagem_; }

  signals:
    // A substitution logged an event (index into the day's event list) the match-day screen shows.
    void evento_registrado(std::int32_t evento);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void preenche_listas();
    void preenche_eventos();
    void atualiza_placar();
    void soltou(lista_troca* origem, int linha_origem, lista_troca* destino, int linha_destino);

    Mundo& m_;
    const recursos_jogo& recursos_tela_;
    std::filesystem::path pasta_;
    std::int32_t numero_jogo_;
    std::int32_t equipe_;
    std::int32_t indice_escalacao_;
    QLabel* placar_ = nullptr;
    QLabel* restantes_ = nullptr;
    rotulo_html* eventos_ = nullptr;
    lista_troca* titulares_ = nullptr;
    lista_troca* reservas_ = nullptr;
    QComboBox* estilo_ = nullptr;
    QComboBox* marcacao_ = nullptr;
    QComboBox* foco_ = nullptr;
    QPointer<QWidget> mensagem_;
    std::function<void(QDialog&)> ao_abrir_estatisticas_;
};

// The statistics of a match as shown: home and away values of "Posse de Bola" (per cent, with the
// winner's and counter-attack scaling), "Finalizações", "Roubadas bola", "Passes errados",
// "Faltas cometidas".
struct estatisticas_exibidas {
    std::int32_t posse[3]{};
    std::int32_t finalizacoes[3]{};
    std::int32_t roubadas[3]{};
    std::int32_t passes_errados[3]{};
    std::int32_t faltas[3]{};
};
estatisticas_exibidas estatisticas_do_jogo(const Mundo& m, std::int32_t jogo);
