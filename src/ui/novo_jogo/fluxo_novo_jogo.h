#pragma once
// The new-game flow from the start screen into the game: options (or the custom world), the choice of
// clubs and coaches, the construction window, then the coaches' days from the first playing day on
// (`fluxo_principal`). The start screen stays hidden while the flow runs and comes back when it ends.
#include "setup/novo_jogo.h"

#include <QObject>
#include <QPointer>

struct sessao;
class QWidget;
class janela_inicializacao;
class tela_campeonato_personalizado;
class tela_escolha_time;
class tela_opcoes_novo_jogo;
class fluxo_principal;

class fluxo_novo_jogo : public QObject {
    Q_OBJECT
  public:
    fluxo_novo_jogo(sessao& s, QObject* pai = nullptr);
    ~fluxo_novo_jogo() override;

    // Creates and shows the options screen.
    void inicia();

    tela_opcoes_novo_jogo* tela_opcoes() const;
    tela_campeonato_personalizado* tela_personalizado() const;
    tela_escolha_time* tela_escolha() const;
    janela_inicializacao* janela_construcao() const;
    // The coaches' days, once the world is built.
    fluxo_principal* principal() const;
    bool terminado() const { return terminado_; }

  signals:
    void terminou();

  private:
    void abre_personalizado(const config_novo_jogo_& cfg);
    void abre_escolha(const config_novo_jogo_& cfg);
    void constroi(const config_novo_jogo_& cfg);
    void construido();
    void falhou(const QString& mensagem);
    void encerra();
    void fecha_telas();

    sessao& sessao_;
    QPointer<tela_opcoes_novo_jogo> tela_opcoes_;
    QPointer<tela_campeonato_personalizado> personalizado_;
    QPointer<tela_escolha_time> escolha_;
    QPointer<janela_inicializacao> construcao_;
    QPointer<fluxo_principal> principal_;
    bool terminado_ = false;
};

// "Novo Jogo" on the start screen: the hourglass and "carregando..." while the options screen is made,
// then the start screen hides until the flow ends. The flow deletes itself at the end.
fluxo_novo_jogo* abre_novo_jogo(sessao& s, QWidget* inicio);
