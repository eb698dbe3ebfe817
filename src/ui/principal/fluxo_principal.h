#pragma once
// The coaches' days: the main screen for each human coach whose club plays today, in the order of
// `clubes_humanos`; "Escalar Time" opens the line-up screen, and a confirmed line-up hands over to the
// next coach or, after the last one, to the match day (the day's preparation, the live groups, the
// results). "Continuar >>" leads to the next day: the main screen again, the match day directly when no
// human club plays, or the end of the season.
#include "match/rodada.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

struct sessao;
class QWidget;
class fluxo_rodada;
class tela_principal;

class fluxo_principal : public QObject {
    Q_OBJECT
  public:
    explicit fluxo_principal(sessao& s, QObject* pai = nullptr);
    ~fluxo_principal() override;

    // Starts the current day. `primeira_tela`: the first screens after a new game, a new season or a
    // load, which skip the daily events.
    void inicia(bool primeira_tela);

    // Opens the line-up screen for a club and returns its result (QDialog::Accepted when a line-up was
    // stored). By default the line-up screen, modal; tests may put another.
    using abre_escalacao_fn = std::function<int(sessao& s, std::int32_t clube, QWidget* pai)>;
    void define_abre_escalacao(abre_escalacao_fn f) { abre_escalacao_ = std::move(f); }

    tela_principal* tela() const;
    fluxo_rodada* rodada() const;
    QMessageBox* aviso_fim() const { return fim_; }
    // 1-based position in `clubes_humanos` of the coach at the screen; 0 while none is.
    std::int32_t vez_tecnico() const { return vez_; }
    // Screens shown since the flow started (one per coach turn).
    int telas_mostradas() const { return telas_; }

  signals:
    // A main screen was built for the coach at `vez` (club `clube`).
    void vez_mudou(std::int32_t vez, std::int32_t clube);
    // The season's last playing day is past and the player closed the message: the flow is over.
    void terminou();
    // "Sair do jogo".
    void sair();

  private:
    void mostra_tela();
    void fecha_tela();
    void escalar();
    void joga_dia(bool preparado);
    void dia_encerrado(const avanco_dia_& a);
    void fim_temporada();

    sessao& sessao_;
    abre_escalacao_fn abre_escalacao_;
    QPointer<tela_principal> tela_;
    QPointer<fluxo_rodada> rodada_;
    QPointer<QMessageBox> fim_;
    std::int32_t vez_ = 0;
    bool primeira_ = false;
    int telas_ = 0;
};

// The line-up screen for `clube`, modal; its result.
int abre_tela_escalacao(sessao& s, std::int32_t clube, QWidget* pai);
