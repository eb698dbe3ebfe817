#pragma once
// The in-match line-up screen: opened with the clock stopped (Enter or Space, the interval, a red card to
// the human side) for one human side of one match. It shows the match (clubs, score, stadium, crowd,
// income, clock, coaches, events) and the side's players on the line-up screen's pitch: dragging a
// starter's shirt onto another starter swaps them (each takes the other's slot), dragging between a
// starter and a bench shirt substitutes them. The three tactics values and the statistics are there too.
#include "match/escalacao_humana.h"
#include "match/tema_partida.h"

#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <functional>

struct Mundo;
class QComboBox;
class QLabel;
class QPushButton;
class campo_escalacao;
class rotulo_html;

inline const QString msg_limite_substituicoes =
    QStringLiteral("Já foram realizadas o número limite de substituições.");
// The screen's own help under the tactics and its notices for drops that change nothing.
inline constexpr char ajuda_campo[] = "Arraste a camisa de um titular sobre a de outro para trocá-los de "
                                      "posição, ou sobre a de um reserva para substituí-lo.";
inline constexpr char aviso_solte_sobre_camisa[] = "Solte a camisa sobre a de outro jogador.";
inline constexpr char aviso_reserva_sobre_titular[] =
    "Um reserva só entra no lugar de um titular: solte-o sobre a camisa de quem vai sair.";

class tela_intervalo : public janela_partida {
    Q_OBJECT
  public:
    // `jogo` indexes the day's match records, `equipe` is the human side (1 home, 2 away); `relogio` is
    // the clock text of the match-day screen.
    tela_intervalo(Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta, std::int32_t jogo,
                   std::int32_t equipe, const QString& relogio, QWidget* pai = nullptr);

    // The pitch shows the line-up record's entries as the line-up screen's places: the goalkeeper's
    // entry 11 is place 1, entries 1..10 are places 2..11, bench entries 1..7 are places 12..18.
    static std::int32_t lugar_da_entrada(std::int32_t entrada);
    static std::int32_t entrada_do_lugar(std::int32_t lugar);
    static std::int32_t reserva_do_lugar(std::int32_t lugar);

    // The match (index into the day's match records, -1 when the screen was given none) and the side.
    std::int32_t jogo() const { return numero_jogo_; }
    std::int32_t equipe() const { return equipe_; }

    campo_escalacao* campo() const { return campo_; }
    // The places as drawn (a player off the pitch leaves his place empty).
    const escalacao_humana_& lugares() const { return vista_; }
    // "Energia:90% Força:75Fin/Cab Lado:D" for player p.
    static QString dica_jogador(Mundo& m, std::int32_t p);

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
    // The line under the pitch: why the last drop changed nothing ("" after a change).
    QString aviso() const;

  signals:
    // A substitution logged an event (index into the day's event list) the match-day screen shows.
    void evento_registrado(std::int32_t evento);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void atualiza_campo();
    void preenche_eventos();
    void atualiza_placar();
    void camisa_solta(std::int32_t origem, std::int32_t destino);
    void mostra_camisa(std::int32_t clube);

    Mundo& m_;
    const recursos_jogo& recursos_tela_;
    std::filesystem::path pasta_;
    std::int32_t numero_jogo_;
    std::int32_t equipe_;
    std::int32_t indice_escalacao_;
    escalacao_humana_ vista_;
    QLabel* placar_ = nullptr;
    QLabel* restantes_ = nullptr;
    QLabel* formacao_ = nullptr;
    QLabel* aviso_ = nullptr;
    rotulo_html* eventos_ = nullptr;
    campo_escalacao* campo_ = nullptr;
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
