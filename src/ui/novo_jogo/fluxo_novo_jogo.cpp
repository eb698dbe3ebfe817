/*
 * Runs the new-game screens as a chain of signal handlers: options, optionally the custom world,
 * the club choice, the construction window, then fluxo_principal. Each screen is held in a
 * QPointer, so one that has been deleted reads as null. encerra is the only exit. It acts once,
 * hides every screen and schedules its deletion, then emits terminou. The handler in
 * abre_novo_jogo answers that by showing the start screen again and deleting the flow.
 */
#include "novo_jogo/fluxo_novo_jogo.h"

#include "novo_jogo/janela_inicializacao.h"
#include "novo_jogo/tela_campeonato_personalizado.h"
#include "novo_jogo/tela_escolha_time.h"
#include "novo_jogo/tela_opcoes_novo_jogo.h"
#include "principal/fluxo_principal.h"
#include "setup/sessao.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

fluxo_novo_jogo::fluxo_novo_jogo(sessao& s, QObject* pai) : QObject(pai), sessao_(s) {}

// Deletes any screen still alive. A QPointer already emptied by deleteLater gives null, and
// deleting null does nothing.
fluxo_novo_jogo::~fluxo_novo_jogo() {
    delete construcao_;
    delete principal_;
    delete escolha_;
    delete personalizado_;
    delete tela_opcoes_;
}

tela_opcoes_novo_jogo* fluxo_novo_jogo::tela_opcoes() const {
    return tela_opcoes_;
}
tela_campeonato_personalizado* fluxo_novo_jogo::tela_personalizado() const {
    return personalizado_;
}
tela_escolha_time* fluxo_novo_jogo::tela_escolha() const {
    return escolha_;
}
janela_inicializacao* fluxo_novo_jogo::janela_construcao() const {
    return construcao_;
}
fluxo_principal* fluxo_novo_jogo::principal() const {
    return principal_;
}

void fluxo_novo_jogo::inicia() {
    // The options screen has no parent. Its voltar ends the whole flow.
    tela_opcoes_ = new tela_opcoes_novo_jogo(sessao_);
    connect(tela_opcoes_, &tela_opcoes_novo_jogo::voltar, this, &fluxo_novo_jogo::encerra);
    connect(tela_opcoes_, &tela_opcoes_novo_jogo::ligas_prontas, this, &fluxo_novo_jogo::abre_escolha);
    connect(tela_opcoes_, &tela_opcoes_novo_jogo::pede_personalizado, this,
            &fluxo_novo_jogo::abre_personalizado);
    tela_opcoes_->show();
}

void fluxo_novo_jogo::abre_personalizado(const config_novo_jogo_& cfg) {
    // The custom screen takes the options screen's varredura. The options screen is hidden but
    // kept, because constroi reads varredura from it later.
    personalizado_ = new tela_campeonato_personalizado(sessao_, tela_opcoes_->varredura(), cfg);
    // "<< Voltar" closes this screen and the options screen.
    connect(personalizado_, &tela_campeonato_personalizado::voltar, this, &fluxo_novo_jogo::encerra);
    connect(personalizado_, &tela_campeonato_personalizado::ligas_prontas, this,
            &fluxo_novo_jogo::abre_escolha);
    personalizado_->show();
    tela_opcoes_->hide();
}

// Reached from either the options screen or the custom screen. Whichever of them still exists gets
// hidden.
void fluxo_novo_jogo::abre_escolha(const config_novo_jogo_& cfg) {
    escolha_ = new tela_escolha_time(sessao_, cfg);
    connect(escolha_, &tela_escolha_time::escolhas_feitas, this, &fluxo_novo_jogo::constroi);
    escolha_->show();
    if (personalizado_) personalizado_->hide();
    if (tela_opcoes_) tela_opcoes_->hide();
}

void fluxo_novo_jogo::constroi(const config_novo_jogo_& cfg) {
    // The construction window is a child of escolha_. It gets the varredura only if the options
    // screen still exists, otherwise null.
    construcao_ =
        new janela_inicializacao(sessao_, cfg, tela_opcoes_ ? &tela_opcoes_->varredura() : nullptr, escolha_);
    connect(construcao_, &janela_inicializacao::construido, this, &fluxo_novo_jogo::construido);
    connect(construcao_, &janela_inicializacao::falhou, this, &fluxo_novo_jogo::falhou);
    construcao_->inicia();
}

// The world is built: the first coach whose club plays sees his main screen (the first screen skips the
// daily events).
void fluxo_novo_jogo::construido() {
    // principal_ is a child of the flow. Its terminou ends the new-game flow and its sair quits
    // the application.
    principal_ = new fluxo_principal(sessao_, this);
    connect(principal_, &fluxo_principal::terminou, this, &fluxo_novo_jogo::encerra);
    connect(principal_, &fluxo_principal::sair, qApp, &QApplication::quit);
    principal_->inicia(true);
    if (construcao_) {
        construcao_->hide();
        construcao_->deleteLater();
    }
    // The choice screen is only hidden here. encerra deletes it later.
    if (escolha_) escolha_->hide();
}

void fluxo_novo_jogo::falhou(const QString& mensagem) {
    if (construcao_) construcao_->hide();
    // Nothing was built: the message, then back to the start screen.
    QMessageBox* caixa = mostra_mensagem(escolha_, mensagem);
    caixa->setIcon(QMessageBox::Warning);
    connect(caixa, &QMessageBox::finished, this, &fluxo_novo_jogo::encerra);
}

void fluxo_novo_jogo::fecha_telas() {
    // deleteLater rather than delete, because a screen here may be the sender of the signal being
    // handled.
    QWidget* telas[] = {construcao_, escolha_, personalizado_, tela_opcoes_};
    for (QWidget* w : telas)
        if (w) {
            w->hide();
            w->deleteLater();
        }
    if (principal_) principal_->deleteLater();
}

void fluxo_novo_jogo::encerra() {
    // Guards against a second call, for example a voltar and a finished arriving one after the
    // other.
    if (terminado_) return;
    terminado_ = true;
    fecha_telas();
    emit terminou();
}

// The flow is a child of inicio. The start screen is hidden only after the options screen is
// shown.
fluxo_novo_jogo* abre_novo_jogo(sessao& s, QWidget* inicio) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QLabel* carregando = nullptr;
    if (inicio) {
        carregando = new QLabel(QStringLiteral("carregando..."), inicio);
        carregando->setObjectName(QStringLiteral("carregando"));
        carregando->setStyleSheet(
            QStringLiteral("color: white; background: rgba(0, 0, 0, 140); padding: 2px 8px;"
                           "font-weight: bold;"));
        carregando->adjustSize();
        carregando->move(inicio->width() - carregando->width() - 24,
                         inicio->height() - carregando->height() - 10);
        carregando->show();
        // repaint draws the label now, since inicia runs before control returns to the event loop.
        carregando->repaint();
    }
    auto* fluxo = new fluxo_novo_jogo(s, inicio);
    // On terminou, the start screen comes back and the flow deletes itself through deleteLater.
    QObject::connect(fluxo, &fluxo_novo_jogo::terminou, fluxo, [fluxo, inicio] {
        if (inicio) inicio->show();
        fluxo->deleteLater();
    });
    fluxo->inicia();
    delete carregando;
    QApplication::restoreOverrideCursor();
    if (inicio) inicio->hide();
    return fluxo;
}
