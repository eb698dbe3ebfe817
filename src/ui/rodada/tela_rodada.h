#pragma once
// The live match-day screen: one group of the day shown while the timer plays it one step per tick.
// A title with the competition and round, the half, the clock, a gauge of the half, division headers and
// one row per match, one line high (crests, names in the club's colours, scores, the paying crowd, the
// count of the match's events and the latest one with its side and icon; all the match's events in the
// line's hint and, on a click, in a list with the halves marked). The keys F1..F6
// change the pace; Enter or Space stop the clock and open the in-match line-up screen of the group's
// first human side, and each human side has its own "Escalar" button on its match's row, so that both
// coaches of a match between two human clubs reach their own screen. The screen also opens by itself
// at the interval (for every human side in turn) and after a red card (for the side that lost him).
#include "match/rodada.h"
#include "novo_jogo/tema_novo_jogo.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

struct Mundo;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QGridLayout;
class rotulo_html;
class tela_intervalo;

class tela_rodada : public tela_fundo {
    Q_OBJECT
  public:
    tela_rodada(Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta, QWidget* pai = nullptr);
    ~tela_rodada() override;

    // Sets up group `g` (`inicia_grupo`), builds its rows and starts the clock at `intervalo_ms` per step.
    // Returns the number of matches.
    std::int32_t mostra_grupo(const grupo_do_dia_& g, std::int32_t intervalo_ms);

    // One tick of the clock (what the timer calls). Does nothing once the group is over.
    void passo();
    bool terminado() const { return terminado_; }

    // A tie of the group goes to a shootout: the half's label reads "Desempate por Penaltis".
    void mostra_desempate();
    // Step interval in ms; takes effect at once.
    void define_intervalo(std::int32_t ms);
    std::int32_t intervalo() const;
    QTimer* timer() const { return timer_; }

    const relogio_rodada_& relogio() const { return relogio_; }
    QLabel* rotulo_relogio() const { return relogio_rotulo_; }
    QLabel* rotulo_tempo() const { return tempo_; }
    QLabel* rotulo_titulo() const { return titulo_; }
    QProgressBar* medidor() const { return medidor_; }
    // Labels of match row `jogo` (1..n): home score, away score, and the event line.
    QLabel* placar(std::int32_t jogo, std::int32_t equipe) const;
    rotulo_html* linha(std::int32_t jogo) const;
    QLabel* icone(std::int32_t jogo) const;
    // "| " + the paying crowd of match row `jogo`.
    QLabel* publico(std::int32_t jogo) const;
    // The list of every event of match row `jogo` so far, halves marked (a click on the row's event
    // opens it; it does not stop the clock).
    void abre_lances(std::int32_t jogo);
    QWidget* lista_lances() const { return lances_; }
    // The button that opens side `equipe`'s line-up screen, on the row of a match with a human side.
    QPushButton* botao_escalar(std::int32_t jogo, std::int32_t equipe) const;

    // The human matches of the group (match index and human side), at most ten.
    struct lado_humano {
        std::int32_t jogo = 0;
        std::int32_t equipe = 0;
    };
    const std::vector<lado_humano>& humanos() const { return humanos_; }

    // Stops the clock and opens the in-match line-up screen for one side; the clock resumes afterwards
    // unless the group is over.
    void abre_intervalo(std::int32_t jogo, std::int32_t equipe);
    // Called with each in-match line-up screen before it runs (tests drive and close it).
    void define_ao_abrir_intervalo(std::function<void(tela_intervalo&)> f) { ao_abrir_ = std::move(f); }
    std::int32_t intervalos_abertos() const { return intervalos_abertos_; }

  signals:
    // The group's 190 steps are over and it has been closed.
    void grupo_terminado();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    struct linha_jogo {
        QLabel* placar[3]{};
        QPushButton* escalar[3]{};
        QLabel* publico = nullptr;
        QLabel* icone = nullptr;
        rotulo_html* evento = nullptr;
        std::int32_t lances = 0; // events of the match so far
        QStringList todos;       // every event of the match, for the hint
        std::int32_t tempo = 0;  // half of the last line of `todos`
    };
    void limpa_linhas();
    void monta_linhas();
    void mostra_evento(std::size_t evento);
    void atualiza_placar(std::int32_t jogo);
    void retoma();

    Mundo& m_;
    std::filesystem::path pasta_;
    const recursos_jogo& recursos_r_;
    grupo_do_dia_ grupo_;
    relogio_rodada_ relogio_;
    bool terminado_ = true;
    bool pausado_ = false;
    QTimer* timer_ = nullptr;
    QLabel* titulo_ = nullptr;
    QLabel* tempo_ = nullptr;
    QLabel* relogio_rotulo_ = nullptr;
    QProgressBar* medidor_ = nullptr;
    QWidget* area_linhas_ = nullptr;
    QGridLayout* grade_ = nullptr;
    std::vector<linha_jogo> linhas_;
    std::vector<lado_humano> humanos_;
    std::function<void(tela_intervalo&)> ao_abrir_;
    std::int32_t intervalos_abertos_ = 0;
    QHash<QString, QPixmap> icones_;
    QPointer<QWidget> lances_;
    rotulo_html* texto_lances_ = nullptr;
    std::int32_t jogo_lances_ = 0;
};
