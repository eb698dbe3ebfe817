/*
 * Drives the day loop of a session. It shows one main screen per coach turn reported by
 * proxima_vez and runs the line-up dialog from that screen; once proxima_vez returns 0 it creates
 * a fluxo_rodada for the day. The round's dia_encerrado result decides whether the loop starts
 * again, plays another day directly, or ends with the season message. vez_, tela_ and rodada_
 * record where the loop stands, and the QPointer members become null by themselves when their
 * objects are destroyed.
 */
#include "principal/fluxo_principal.h"

#include "club/vez_tecnico.h"
#include "escalacao/tela_escalacao.h"
#include "principal/tela_principal.h"
#include "rodada/fluxo_rodada.h"
#include "setup/sessao.h"

#include <QMessageBox>

int abre_tela_escalacao(sessao& s, std::int32_t clube, QWidget* pai) {
    // The dialog is built on the stack and run with exec, so the call blocks until it closes and
    // returns its result code.
    tela_escalacao t(s, clube, pai);
    return t.exec();
}

fluxo_principal::fluxo_principal(sessao& s, QObject* pai)
    : QObject(pai), sessao_(s), abre_escalacao_(&abre_tela_escalacao) {}

fluxo_principal::~fluxo_principal() {
    // Both are QPointer, so an object already destroyed elsewhere reads as null here and the
    // delete does nothing.
    delete tela_;
    delete fim_;
}

tela_principal* fluxo_principal::tela() const {
    return tela_;
}

fluxo_rodada* fluxo_principal::rodada() const {
    return rodada_;
}

void fluxo_principal::inicia(bool primeira_tela) {
    primeira_ = primeira_tela;
    // Asking from 0 yields the first coach turn of the day; 0 back means no human coach gets a
    // screen today.
    vez_ = proxima_vez(sessao_.mundo, 0);
    if (vez_ == 0) {
        // Nobody at the screen today: the day is prepared and played.
        joga_dia(false);
        return;
    }
    mostra_tela();
}

void fluxo_principal::mostra_tela() {
    // The previous coach's screen is closed before the next one is built, so at most one main
    // screen exists at a time.
    fecha_tela();
    tela_ = new tela_principal(sessao_, primeira_);
    ++telas_;
    connect(tela_, &tela_principal::escalar_time, this, &fluxo_principal::escalar);
    connect(tela_, &tela_principal::sair_do_jogo, this, &fluxo_principal::sair);
    tela_->show();
    emit vez_mudou(vez_, tela_->clube());
}

void fluxo_principal::fecha_tela() {
    if (!tela_) return;
    tela_->permite_fechar();
    tela_->hide();
    // Deletion is deferred because this can run from a slot of the screen itself. tela_ is cleared
    // at once, so later checks see no screen.
    tela_->deleteLater();
    tela_ = nullptr;
}

void fluxo_principal::escalar() {
    // Ignored while a match day is running or when no screen is up.
    if (!tela_ || rodada_) return;
    const std::int32_t clube = tela_->clube();
    // A cancelled line-up keeps the same coach on the same screen.
    if (abre_escalacao_(sessao_, clube, tela_) != QDialog::Accepted) return;
    vez_ = proxima_vez(sessao_.mundo, vez_);
    if (vez_ != 0) {
        mostra_tela();
        return;
    }
    fecha_tela();
    joga_dia(false);
}

// The last coach has confirmed: the daily update and the computer clubs' preparation (both in
// `prepara_dia`), then the day on screen. A day that `avanca_dia` already prepared is not prepared again.
void fluxo_principal::joga_dia(bool preparado) {
    vez_ = 0;
    // Parented to this flow; dia_encerrado schedules its deletion when the day ends.
    rodada_ = new fluxo_rodada(sessao_, this);
    connect(rodada_, &fluxo_rodada::dia_encerrado, this, &fluxo_principal::dia_encerrado);
    rodada_->inicia(!preparado);
}

void fluxo_principal::dia_encerrado(const avanco_dia_& a) {
    if (rodada_) rodada_->deleteLater();
    rodada_ = nullptr;
    // Any screen shown after a day has ended is a normal one, not a first screen.
    primeira_ = false;
    switch (a.tela) {
    case proxima_tela::principal:
        inicia(false);
        break;
    case proxima_tela::rodada:
        joga_dia(true);
        break;
    case proxima_tela::fim_temporada:
        fim_temporada();
        break;
    }
}

void fluxo_principal::fim_temporada() {
    fim_ =
        new QMessageBox(QMessageBox::Information, QStringLiteral("Fim da temporada"),
                        QStringLiteral("A temporada terminou: todos os jogos do ano foram disputados.\n\n"
                                       "A passagem para a próxima temporada ainda não existe nesta versão do "
                                       "jogo. Você volta agora à tela inicial."),
                        QMessageBox::Ok);
    fim_->setObjectName(QStringLiteral("fim_temporada"));
    // The box deletes itself when closed, and fim_ then reads null through QPointer.
    fim_->setAttribute(Qt::WA_DeleteOnClose);
    connect(fim_, &QMessageBox::finished, this, &fluxo_principal::terminou);
    // open() does not block, so control returns at once; terminou is emitted from the finished
    // signal.
    fim_->open();
}
