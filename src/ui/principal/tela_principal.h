#pragma once
// The main screen of the human coach whose turn it is (`clube_atual`): the toolbar with every
// management command, the club panel (name in the club's colours, coach, "CD:" and "CT:", morale,
// division, date, cash, the unread news, the club colours), the squad list with the player panel and its
// buttons, the next match and the history of meetings with its opponent, and "Escalar Time". Built once per
// coach turn; commands whose screens the game does not have yet are shown disabled.
#include "club/entrada_principal.h"
#include "jogos_salvos/salvamento.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "persistence/salvamento_automatico.h"

#include <QMessageBox>
#include <QPointer>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

struct sessao;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class QAction;
class grade_elenco;
class rotulo_html;
class tela_classificacao;
class tela_opcoes;
class tela_emails;
class dialogo_cores_time;
class dialogo_numero;
class tela_extrato;
class tela_emprestimo;
class tela_amistosos;
class dialogo_contrato;
class tela_busca;
class tela_clubes;
class decisoes_qt;
class dialogo_venda;
class dialogo_aposentadoria;

class tela_tecnicos;
class tela_jogos_clube;

// The size the main screen asks for; smaller on a smaller screen.
inline constexpr QSize tamanho_tela_principal{1180, 680};

class tela_principal : public tela_fundo {
    Q_OBJECT
  public:
    // Runs the entry steps for `clube_atual` (`primeira_tela`: the first screen after a new game, a
    // new season or a load, which skips the daily events; `retomada`: the one that resumes a loaded game,
    // which draws nothing) and builds the screen.
    tela_principal(sessao& s, bool primeira_tela, QWidget* pai = nullptr, bool retomada = false);
    ~tela_principal() override;

    std::int32_t clube() const { return clube_; }
    // Called with the coaches' list as it opens from the menu (tests drive it through this).
    void define_ao_abrir_tecnicos(std::function<void(tela_tecnicos&)> f) {
        ao_abrir_tecnicos_ = std::move(f);
    }
    // Called with "Jogos do seu time" once it waits (tests drive it through this).
    void define_ao_abrir_jogos(std::function<void(tela_jogos_clube&)> f) { ao_abrir_jogos_ = std::move(f); }
    const entrada_principal_& entrada() const { return entrada_; }

    grade_elenco* grade() const { return grade_; }
    rotulo_html* rotulo_total() const { return total_; }
    rotulo_html* painel_jogador() const { return detalhes_; }
    rotulo_html* painel_proximo_jogo() const { return proximo_; }
    rotulo_html* painel_confrontos() const { return confrontos_; }
    QLabel* nome_clube() const { return nome_; }
    QLabel* rotulo_arbitro() const { return arbitro_; }
    QLabel* rotulo_moral() const { return moral_; }
    rotulo_html* rotulo_noticias() const { return noticias_; }
    QProgressBar* barra_cd() const { return cd_; }
    QProgressBar* barra_ct() const { return ct_; }
    QPushButton* botao_vender() const { return vender_; }
    QPushButton* botao_contrato() const { return contrato_; }
    QPushButton* botao_aposentar() const { return aposentar_; }
    QPushButton* botao_retirar_lista() const { return retirar_; }
    QPushButton* botao_escalar() const { return escalar_; }
    QToolButton* botao_barra(int i) const; // 0..10, left to right
    // The context menu of the selected player, as it would open now.
    QMenu* menu_jogador();
    // The menu entry or key command with that objectName, nullptr when absent.
    QAction* acao(const QString& nome) const;

    // Player of the selected row, -1 with none.
    std::int32_t jogador_selecionado() const { return selecionado_; }
    void seleciona(std::int32_t jogador);

    // Refreshes after the squad or the cash changed.
    void atualiza_grade();
    void atualiza_painel_clube();

    // Commands that open other screens, modal.
    void abre_opcoes();
    void abre_classificacao();
    void abre_cores();
    // The inbox; afterwards the unread count and the cash (a fine) are shown again.
    void abre_emails();
    // "Escolher número" for the selected player.
    void abre_numero();
    // The contract renewal of the selected player ("contrato", "Propor contrato").
    void abre_contrato();
    // "Procurar jogador" (F7).
    void abre_busca();
    // "Ver todos os times" (F8) on `clube` (the own club when outside the tree) with `jogador` selected,
    // over `pai` (this screen when null); afterwards the squad and the cash are shown again.
    void abre_clubes(std::int32_t clube = -1, std::int32_t jogador = -1, QWidget* pai = nullptr);
    void retira_da_lista();
    // The loans of the selected player: a borrowed one goes back, or is bought at his value; one of the
    // club's own is offered for loan or no longer.
    void cancela_emprestimo_selecionado();
    void compra_emprestado_selecionado();
    void alterna_emprestimo_selecionado();
    // "Finanças do Time" (also Ctrl+F and a click on the cash) and "Empréstimo bancário".
    void abre_extrato();
    void abre_emprestimo();
    // "Jogos Amistosos" (F9): the friendlies screen of the club.
    void abre_amistosos();
    void define_ao_abrir_amistosos(std::function<void(tela_amistosos&)> f) {
        ao_abrir_amistosos_ = std::move(f);
    }
    // Tests drive the screens opened from here.
    void define_ao_abrir_opcoes(std::function<void(tela_opcoes&)> f) { ao_abrir_opcoes_ = std::move(f); }
    void define_ao_abrir_classificacao(std::function<void(tela_classificacao&)> f) {
        ao_abrir_classificacao_ = std::move(f);
    }
    void define_ao_abrir_cores(std::function<void(dialogo_cores_time&)> f) { ao_abrir_cores_ = std::move(f); }
    void define_ao_abrir_numero(std::function<void(dialogo_numero&)> f) { ao_abrir_numero_ = std::move(f); }
    void define_ao_abrir_emails(std::function<void(tela_emails&)> f) { ao_abrir_emails_ = std::move(f); }
    void define_ao_abrir_extrato(std::function<void(tela_extrato&)> f) { ao_abrir_extrato_ = std::move(f); }
    void define_ao_abrir_emprestimo(std::function<void(tela_emprestimo&)> f) {
        ao_abrir_emprestimo_ = std::move(f);
    }
    void define_ao_abrir_contrato(std::function<void(dialogo_contrato&)> f) {
        ao_abrir_contrato_ = std::move(f);
    }
    void define_ao_abrir_busca(std::function<void(tela_busca&)> f) { ao_abrir_busca_ = std::move(f); }
    void define_ao_abrir_clubes(std::function<void(tela_clubes&)> f) { ao_abrir_clubes_ = std::move(f); }

    // "vender" and "Vender jogador": the sale dialog of the selected player; an auction started there
    // runs through decisoes_mercado(). Afterwards the grid and the cash are shown again.
    void abre_venda();
    void define_ao_abrir_venda(std::function<void(dialogo_venda&)> f) { ao_abrir_venda_ = std::move(f); }

    // "aposentar" and "Aposentar jogador": the retirement dialog of the selected player; afterwards the
    // grid and the counts are shown again.
    void abre_aposentadoria();
    void define_ao_abrir_aposentadoria(std::function<void(dialogo_aposentadoria&)> f) {
        ao_abrir_aposentadoria_ = std::move(f);
    }

    // The questions the market puts to the coaches at this computer (another human's consent to a sale,
    // the salary a player asks, the auction's bids), with the game's dialogs centred on this screen;
    // tests drive those dialogs through its define_ao_abrir.
    decisoes_qt& decisoes_mercado();

    // "Salvar jogo" and F2: the save (the save-name dialog on the game's first save). True when written;
    // the label "Jogo salvo" then shows for a moment.
    bool salva_jogo();
    // The options' automatic save at `ocasiao`, when they ask for it now.
    void salva_automatico(ocasiao_salvamento ocasiao);
    void define_ao_abrir_nome_jogo(ao_abrir_nome_jogo_fn f) { ao_abrir_nome_jogo_ = std::move(f); }
    QLabel* rotulo_salvo() const { return salvo_; }

    // The events a moment after the screen is shown (the death check, the computer clubs' offers); runs
    // once. The turn's events happen whatever the coach's speed: leaving the screen or saving the game
    // runs them first when their moment has not come yet, so a save holds the turn after them.
    void eventos_depois_de_mostrar();
    QMessageBox* aviso_falecimento() const { return falecimento_; }

    // The flow may close the screen; on its own the screen ignores the window system's close (the
    // game's flow watches it and asks whether to quit).
    void permite_fechar() { pode_fechar_ = true; }

  signals:
    // "Escalar Time".
    void escalar_time();
    // "Sair do jogo": quit without saving.
    void sair_do_jogo();
    // "Pedir demissão" confirmed with "Sim".
    void pedir_demissao();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QWidget* monta_barra();
    QWidget* monta_painel_clube();
    QWidget* monta_elenco();
    QWidget* monta_direita();
    QToolButton* botao(const QString& icone, const QString& dica, const char* nome);
    QAction* nova_acao(QMenu* menu, const QString& texto, const char* nome, bool ativa = false);
    void atualiza_jogador();
    void atualiza_proximo_jogo();
    void aplica_cores();
    void mostra_sobre();
    void confirma_demissao();

    sessao& sessao_;
    std::int32_t clube_ = -1;
    bool primeira_ = false;
    entrada_principal_ entrada_;
    std::int32_t selecionado_ = -1;
    bool eventos_feitos_ = false;
    bool pode_fechar_ = false;
    std::function<void(tela_tecnicos&)> ao_abrir_tecnicos_;
    std::function<void(tela_jogos_clube&)> ao_abrir_jogos_;
    // The player whose contract was just renewed: "vender" and "contrato" stay disabled until another
    // player is selected.
    std::int32_t contrato_renovado_ = -1;
    // The player just listed or auctioned: "vender" stays disabled until another player is selected.
    std::int32_t venda_feita_ = -1;

    std::vector<QToolButton*> barra_;
    QWidget* painel_clube_ = nullptr;
    QWidget* painel_jogo_ = nullptr;
    QLabel* nome_ = nullptr;
    rotulo_html* tecnico_ = nullptr;
    QProgressBar* cd_ = nullptr;
    QProgressBar* ct_ = nullptr;
    QLabel* moral_ = nullptr;
    rotulo_html* divisao_ = nullptr;
    rotulo_html* data_ = nullptr;
    rotulo_html* caixa_ = nullptr;
    rotulo_html* noticias_ = nullptr;
    QLabel* arbitro_ = nullptr;
    QToolButton* cores_ = nullptr;
    grade_elenco* grade_ = nullptr;
    rotulo_html* total_ = nullptr;
    rotulo_html* detalhes_ = nullptr;
    rotulo_html* proximo_ = nullptr;
    QLabel* local_ = nullptr;
    QLabel* escudo_ = nullptr;
    rotulo_html* confrontos_ = nullptr;
    QPushButton* vender_ = nullptr;
    QPushButton* contrato_ = nullptr;
    QPushButton* aposentar_ = nullptr;
    QPushButton* retirar_ = nullptr;
    QPushButton* escalar_ = nullptr;
    QMenu* menu_jogador_ = nullptr;
    QPointer<QMessageBox> falecimento_;
    QLabel* salvo_ = nullptr;
    ao_abrir_nome_jogo_fn ao_abrir_nome_jogo_;
    std::unique_ptr<decisoes_qt> decisoes_;

    std::function<void(tela_opcoes&)> ao_abrir_opcoes_;
    std::function<void(tela_classificacao&)> ao_abrir_classificacao_;
    std::function<void(dialogo_cores_time&)> ao_abrir_cores_;
    std::function<void(dialogo_numero&)> ao_abrir_numero_;
    std::function<void(tela_emails&)> ao_abrir_emails_;
    std::function<void(tela_extrato&)> ao_abrir_extrato_;
    std::function<void(tela_emprestimo&)> ao_abrir_emprestimo_;
    std::function<void(tela_amistosos&)> ao_abrir_amistosos_;
    std::function<void(dialogo_contrato&)> ao_abrir_contrato_;
    std::function<void(tela_busca&)> ao_abrir_busca_;
    std::function<void(dialogo_venda&)> ao_abrir_venda_;
    std::function<void(tela_clubes&)> ao_abrir_clubes_;
    std::function<void(dialogo_aposentadoria&)> ao_abrir_aposentadoria_;
};
