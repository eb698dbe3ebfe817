/*
 * Builds the world behind a frameless progress dialog. inicia opens the dialog and, after a short
 * delay, constroi runs constroi_mundo once on the GUI thread. The bar moves through the progress
 * callback, and the run ends by emitting construido or falhou. Until then, close requests from the
 * window system and Escape are refused.
 */
#include "novo_jogo/janela_inicializacao.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "setup/sessao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The delay gives the dialog time to appear before the blocking build starts.
constexpr int espera_inicio_ms = 500;
}

janela_inicializacao::janela_inicializacao(sessao& s, config_novo_jogo_ cfg, const lista_clubes_* varredura,
                                           QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint), sessao_(s), cfg_(std::move(cfg)),
      varredura_(varredura) {
    setObjectName(QStringLiteral("janela_inicializacao"));
    setWindowTitle(QStringLiteral("Quintavo 2015"));
    setStyleSheet(folha_estilo_novo_jogo() +
                  QStringLiteral("QDialog#janela_inicializacao { border: 2px solid #9BD08C; }"));
    auto* texto = new QLabel(QStringLiteral("Inicializando o jogo..."), this);
    texto->setObjectName(QStringLiteral("subtitulo"));
    texto->setAlignment(Qt::AlignCenter);
    barra_ = new QProgressBar(this);
    barra_->setObjectName(QStringLiteral("barra_progresso"));
    barra_->setRange(0, 100);
    barra_->setValue(0);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(24, 18, 24, 20);
    l->setSpacing(12);
    l->addWidget(texto);
    l->addWidget(barra_);
    setFixedSize(360, 110);
}

void janela_inicializacao::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, sessao_.recursos);
}

void janela_inicializacao::inicia() {
    open();
    // With this as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(espera_inicio_ms, this, &janela_inicializacao::constroi);
}

void janela_inicializacao::constroi() {
    // rodou_ makes the build run at most once.
    if (rodou_) return;
    rodou_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string erro;
    const bool ok = constroi_mundo(
        sessao_.mundo, cfg_, erro,
        [this](std::int32_t percentual) {
            // The bar's range is 0 to 100, so the callback's percentage is shown as it is.
            barra_->setValue(percentual);
            // The run happens on the one thread: let the bar be drawn between the steps.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        varredura_);
    QApplication::restoreOverrideCursor();
    // Set before the emits, so their handlers may hide or close the window.
    pode_fechar_ = true;
    if (ok)
        emit construido();
    else
        emit falhou(texto_qt(erro));
}

void janela_inicializacao::closeEvent(QCloseEvent* evento) {
    // Alt+F4 does not stop the construction.
    if (pode_fechar_ || !evento->spontaneous())
        evento->accept();
    else
        evento->ignore();
}

void janela_inicializacao::keyPressEvent(QKeyEvent* evento) {
    // Escape is swallowed only while building. Afterwards QDialog handles it as usual.
    if (evento->key() == Qt::Key_Escape && !pode_fechar_) return;
    QDialog::keyPressEvent(evento);
}
