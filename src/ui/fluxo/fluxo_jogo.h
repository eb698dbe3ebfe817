#pragma once
// The game's one flow, which owns the order of the top-level screens. Screens only say what the player
// chose (their signals); the flow opens the next screen, as the day advance and the coaches' turns decide:
// the start screen; "Novo Jogo" with its options (or the custom world), the choice of clubs and coaches
// and the construction, and the offer of pre-season friendlies; then the days — each human coach whose club
// plays gets his main screen in turn (when coaches share the computer, a hand-over notice on an empty
// screen comes first, and his screen, its events and its offers only after his OK), "Escalar Time" opens
// the line-up screen, the last confirmed line-up starts the match day (live groups on the match-day
// screen, the others in the quick flow; with "Resultado instantâneo" the whole day in the quick flow),
// the results screen waits for "Continuar >>", and the next
// day or the season's end follows: the world turns over to the next season, the end-of-season screen shows
// the season just ended, and its "Continuar >>" starts the new season's days. "Carregar Jogo" opens the load
// screen; a loaded game goes on from the coaches' turns of its day. The automatic saves of the options happen
// here too: at each main screen, at the first one of a new season and at "Escalar Time". Quitting belongs
// here too: "Sair do jogo" and the close button of every top-level screen of a game in progress ask "Deseja
// sair do jogo?" before the game's progress is lost.
#include "match/rodada.h"
#include "setup/novo_jogo.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct sessao;
class QWidget;
class decisoes_qt;
class observador_som;
class janela_inicializacao;
class tela_campeonato_personalizado;
class tela_escolha_time;
class tela_opcoes_novo_jogo;
class tela_principal;
class tela_rodada;
class tela_resultados;
class tela_fim_temporada;
class tela_carregar;

class fluxo_jogo : public QObject {
    Q_OBJECT
  public:
    // `inicio` is the start screen: hidden while a game runs, shown again when the game ends; may be
    // null (tests).
    fluxo_jogo(sessao& s, QWidget* inicio, QObject* pai = nullptr);
    ~fluxo_jogo() override;

    // "Novo Jogo": the new-game options screen. Ignored while a game or another new game is under way.
    void novo_jogo();
    // "Carregar Jogo": the load screen (window-modal); a game loaded starts its days. Ignored while a game
    // is under way.
    void carrega_jogo();
    // The days of the session's built world from its current day. `primeira_tela`: the first screens after
    // a new game, a new season or a load, which skip the daily events.
    void comeca_dias(bool primeira_tela);

    // Plays the current day without the coaches' turns: human clubs keep the line-ups their coaches
    // confirmed (the computer coach's choice for one without), unless `preparar` is false because
    // `avanca_dia` already prepared the day.
    void joga_dia(bool preparar);

    // Opens the line-up screen for a club and returns its result (QDialog::Accepted when a line-up was
    // stored). By default the line-up screen, modal; tests may put another.
    using abre_escalacao_fn = std::function<int(sessao& s, std::int32_t clube, QWidget* pai)>;
    void define_abre_escalacao(abre_escalacao_fn f) { abre_escalacao_ = std::move(f); }
    // Called with each dialog of the decisions the flow's screens open (job offers, firing notices, the
    // day's changes of coach...) just before it waits (tests drive them through it).
    void define_ao_abrir_dialogo(std::function<void(QWidget&)> f) { ao_abrir_dialogo_ = std::move(f); }

    // Called with each screen of the coaches' questions at a new game and a new season ("Deseja marcar
    // amistosos de pré-temporada?", the friendlies screens and their confirmations) before it waits for the
    // person (tests answer them through it).
    void define_ao_abrir_perguntas(std::function<void(QWidget&)> f) { ao_abrir_perguntas_ = std::move(f); }

    // Called with the hand-over notice of a coach's turn ("Vez do próximo técnico") once it is open
    // (tests answer it through it).
    void define_ao_avisar_vez(std::function<void(QMessageBox&)> f) { ao_avisar_vez_ = std::move(f); }

    // "Sair do jogo" or a screen's close button: asks, and "Sim" ends the program.
    void pede_saida(QWidget* tela);
    QMessageBox* pergunta_saida() const { return pergunta_; }
    // Ends the program now, without asking (the answer "Sim", and --sair-apos).
    void sai();
    bool saindo() const { return saindo_; }

    // The screens of the moment (null when not shown).
    QWidget* inicio() const { return inicio_; }
    tela_opcoes_novo_jogo* tela_opcoes() const;
    tela_campeonato_personalizado* tela_personalizado() const;
    tela_escolha_time* tela_escolha() const;
    janela_inicializacao* janela_construcao() const;
    tela_principal* tela() const;
    tela_rodada* tela_jogo() const;
    tela_resultados* tela_fim() const;
    tela_fim_temporada* tela_temporada() const;
    tela_carregar* tela_carga() const;
    decisoes_qt* decisoes() const { return decisoes_.get(); }
    // The hand-over notice and the empty screen it stands on while the next coach takes his place.
    QMessageBox* aviso_vez() const { return aviso_vez_; }
    QWidget* tela_vez() const { return tela_vez_; }

    // A game (new-game screens or days) is under way.
    bool em_jogo() const { return em_jogo_; }
    // 1-based position in `clubes_humanos` of the coach at the screen; 0 while none is.
    std::int32_t vez_tecnico() const { return vez_; }
    // Main screens shown since the days started (one per coach turn).
    int telas_mostradas() const { return telas_; }

  signals:
    // A main screen was built for the coach at `vez` (club `clube`).
    void vez_mudou(std::int32_t vez, std::int32_t clube);
    // The match day is over and the results screen is shown.
    void resultados_prontos();
    // The season is over and its screen is shown (the world already holds the next season).
    void temporada_encerrada();
    // The game ended (back from the new-game screens, a failed construction): the start screen is back.
    void jogo_encerrado();

  protected:
    // The close button of a guarded screen.
    bool eventFilter(QObject* alvo, QEvent* evento) override;

  private:
    // New game
    void abre_personalizado(const config_novo_jogo_& cfg);
    void abre_escolha(const config_novo_jogo_& cfg);
    void constroi(const config_novo_jogo_& cfg);
    void construido();
    void falhou(const QString& mensagem);
    void fecha_telas_novo_jogo();
    // Days
    void comeca_dia(bool primeira_tela);
    void mostra_principal();
    void abre_principal();
    void fecha_principal();
    void avisa_vez();
    void escalar();
    void demissao();
    void proximo_grupo();
    void mostra_resultados(bool encerrar = true);
    void continuar(const avanco_dia_& a);
    void fim_temporada();
    void inicia_nova_temporada();
    void salva_automatico();
    void fecha_dia();
    // The game is over: every screen goes, the start screen comes back.
    void encerra_jogo();
    // Top-level screens of the flow watch their close button.
    void guarda(QWidget* tela);
    void fecha(QWidget* tela);

    sessao& sessao_;
    QPointer<QWidget> inicio_;
    abre_escalacao_fn abre_escalacao_;
    std::function<void(QWidget&)> ao_abrir_dialogo_;
    std::function<void(QWidget&)> ao_abrir_perguntas_;
    bool em_jogo_ = false;
    bool mundo_construido_ = false;
    bool saindo_ = false;

    QPointer<tela_opcoes_novo_jogo> tela_opcoes_;
    QPointer<tela_campeonato_personalizado> personalizado_;
    QPointer<tela_escolha_time> escolha_;
    QPointer<janela_inicializacao> construcao_;

    QPointer<tela_principal> principal_;
    QPointer<tela_rodada> rodada_;
    QPointer<tela_resultados> resultados_;
    QPointer<tela_fim_temporada> temporada_;
    QPointer<tela_carregar> carga_;
    QPointer<QMessageBox> aviso_vez_;
    QPointer<QWidget> tela_vez_;
    QRect geometria_principal_; // where the last main screen was, for the next coach's
    std::function<void(QMessageBox&)> ao_avisar_vez_;
    QPointer<QMessageBox> pergunta_;
    std::unique_ptr<decisoes_qt> decisoes_;
    std::unique_ptr<observador_som> observador_;
    std::vector<grupo_do_dia_> grupos_;
    std::size_t grupo_atual_ = 0;
    std::int32_t vez_ = 0;
    bool primeira_ = false;
    bool nova_temporada_ = false; // the first main screen of a new season is still to come
    std::int32_t clube_retomada_ = -1; // a loaded game resumes up to this club's turn
    int telas_ = 0;
};

// The line-up screen for `clube`, modal; its result.
int abre_tela_escalacao(sessao& s, std::int32_t clube, QWidget* pai);

// The human club has a line-up of its own for today (the day's line-ups are emptied between days).
bool tem_escalacao_do_dia(const Mundo& m, std::int32_t clube);

// The day's preparation of every club of the day. A human club playing today keeps the line-up its
// coach confirmed; one without a line-up of its own today gets the computer coach's choice.
void prepara_dia_com_humanos(Mundo& m);
