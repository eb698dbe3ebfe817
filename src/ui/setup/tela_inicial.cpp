/*
 * The frameless start window: paints the splash, holds the menu buttons and the restore button,
 * and reacts to clicks in two fixed areas of the splash. The constructor runs prepara, which loads
 * pictures, seeds the world's generator, opens sounds, reads the options and fills the referees
 * before the window is shown. When shown, the window centres itself on its screen, and on its
 * first activation it checks the screen's DPI and may post a non-blocking warning. Clicks in the
 * exit and link areas count only when press and release both land inside the same area.
 */
#include "setup/tela_inicial.h"

#include "persistence/opcoes.h"
#include "setup/imagens_inicio.h"
#include "setup/pagina_sobre.h"
#include "setup/pasta_jogo.h"
#include "setup/restaura_base.h"
#include "widgets/botao_imagem.h"
#include "world/paises.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>

namespace {

// Entries whose screens are still to come: shown, greyed out, never faked.
const QString dica_em_breve = QStringLiteral("Disponível em breve");

} // namespace

// The page opener is held as a callable; by default it hands the URL to QDesktopServices and
// reports whether that worked.
tela_inicial::tela_inicial(sessao& s, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::FramelessWindowHint), sessao_(s),
      abridor_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("tela_inicial"));
    setWindowTitle(QStringLiteral("Quintavo 2015"));
    setFixedSize(tamanho_tela_inicial);
    // Mouse tracking delivers moves without a pressed button, which mouseMoveEvent needs to change
    // the pointer over the click areas.
    setMouseTracking(true);
    prepara();
}

// The start-up steps, in the order the program has always run them.
void tela_inicial::prepara() {
    // 1. The large-fonts warning has not been shown in this run.
    aviso_fontes_mostrado_ = false;
    // 2. Background tile of the other screens.
    carrega_ladrilho(sessao_.recursos, sessao_.pasta);
    // 3. Splash and menu.
    abertura_ = desenha_abertura();
    monta_menu();
    monta_restaurar_base();
    // 4. The world's generator: a fixed seed or the clock, as chosen by the caller.
    sessao_.mundo.rng.semeia(sessao_.semente);
    // 5. Sounds whose files exist.
    sessao_.sons.abre_sons(sessao_.pasta);
    // 6.
    sessao_.mundo.estado.quarta_regional = 0;
    // 7. Scoreboard highlight options.
    aplica_opcoes_placar(le_opcoes(sessao_.arquivo_opcoes), sessao_.mundo.estado);
    // 8-9. Referees (the host cities are a constant table of the core).
    preenche_arbitros(sessao_.mundo);
    // 10. Country flags and the 18 x 18 list.
    carrega_bandeiras(sessao_.recursos, sessao_.pasta);
}

void tela_inicial::monta_menu() {
    struct entrada {
        botao_imagem** botao;
        const char* nome;
        QString texto;
    };
    const entrada entradas[] = {
        {&novo_jogo_, "novo_jogo", QStringLiteral("Novo Jogo")},
        {&carregar_jogo_, "carregar_jogo", QStringLiteral("Carregar Jogo")},
        {&editor_equipes_, "editor_equipes", QStringLiteral("Editor Equipes")},
    };
    // Buttons start 62 pixels down and step by their 50-pixel height plus 14: y 62, 126 and 190,
    // all at x 310.
    int y = 62;
    for (const auto& e : entradas) {
        auto* b =
            new botao_imagem(desenha_botao_menu(e.texto, false), desenha_botao_menu(e.texto, true), this);
        b->setObjectName(QString::fromLatin1(e.nome));
        b->setAccessibleName(e.texto);
        b->setGeometry(QRect(QPoint(310, y), tamanho_botao_menu));
        b->setToolTip(dica_em_breve);
        // Each entry starts disabled with the "soon" tooltip; only the entries re-enabled below
        // lose it, so Editor Equipes stays greyed out.
        b->setEnabled(false);
        *e.botao = b;
        y += tamanho_botao_menu.height() + 14;
    }
    for (botao_imagem* b : {novo_jogo_, carregar_jogo_}) {
        b->setEnabled(true);
        b->setToolTip(QString());
    }
    // Only the two enabled buttons are connected; Editor Equipes has no handler.
    connect(novo_jogo_, &QAbstractButton::clicked, this, &tela_inicial::novo_jogo_pedido);
    connect(carregar_jogo_, &QAbstractButton::clicked, this, &tela_inicial::carregar_jogo_pedido);
}

// ---- "Restaurar base padrão" ----

// A small entry under the menu: the remedy the game's messages about a broken or missing database file
// point to.
void tela_inicial::monta_restaurar_base() {
    restaurar_base_ = new QPushButton(QStringLiteral("Restaurar base padrão"), this);
    restaurar_base_->setObjectName(QStringLiteral("restaurar_base"));
    // x 310 lines it up with the menu, and its width matches the menu buttons; at y 256 and 24
    // high it ends at y 280.
    restaurar_base_->setGeometry(QRect(QPoint(310, 256), QSize(tamanho_botao_menu.width(), 24)));
    restaurar_base_->setCursor(Qt::PointingHandCursor);
    // Quiet, on the splash's dark band: a remedy, not a menu entry.
    restaurar_base_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: rgba(0, 0, 0, 120); border: 1px solid "
                       "rgba(255, 255, 255, 110); border-radius: 4px; }"
                       "QPushButton:hover { background: rgba(0, 0, 0, 170); border-color: white; }"
                       "QPushButton:disabled { color: rgba(255, 255, 255, 110); }"));
    // The button is enabled only when the default database holds teams/, the same test
    // restaura_base_padrao makes before doing anything.
    const bool tem_base = tem_base_times(sessao_.base_padrao);
    restaurar_base_->setEnabled(tem_base);
    restaurar_base_->setToolTip(
        tem_base ? QStringLiteral("Copia de novo a base de times padrão para a pasta do jogo; os jogos "
                                  "salvos e as opções ficam.")
                 : QStringLiteral("A base padrão que acompanha o jogo não foi encontrada."));
    connect(restaurar_base_, &QPushButton::clicked, this, &tela_inicial::restaura_base);
}

// The notice box is returned to a direct caller; through the clicked connection the pointer is
// discarded.
QMessageBox* tela_inicial::restaura_base() {
    return ::restaura_base(sessao_, this);
}

void tela_inicial::abre_pagina_sobre() {
    // The page goes to the cache folder, or to the temporary one when that is unknown; a page that
    // cannot be written opens nothing, and neither does an empty opener.
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (pasta.isEmpty()) pasta = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString arquivo = grava_pagina_sobre(pasta);
    if (!arquivo.isEmpty() && abridor_) abridor_(QUrl::fromLocalFile(arquivo));
}

bool tela_inicial::precisa_aviso_fontes(double pontos_por_polegada) {
    // Rounding lets a value such as 96.3 count as 96; 120 or 144 asks for the warning.
    return std::lround(pontos_por_polegada) != 96;
}

bool tela_inicial::avisa_fontes(double pontos_por_polegada) {
    // The flag keeps the warning to one per prepara, even if a later activation reached this
    // point.
    if (aviso_fontes_mostrado_ || !precisa_aviso_fontes(pontos_por_polegada)) return false;
    aviso_fontes_mostrado_ = true;
    auto* aviso = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quintavo 2010"),
                                  QStringLiteral("O seu sistema está usando fontes grandes, o que deixará as "
                                                 "telas do jogo cortadas."),
                                  QMessageBox::Ok, this);
    aviso->setObjectName(QStringLiteral("aviso_fontes"));
    aviso->setInformativeText(
        QStringLiteral("Vá em propriedades de vídeo do Windows e mude a fonte para normal "
                       "96 DPI, e reinicie o computador para jogar."));
    aviso->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal but not blocking: the start-up goes on and the program can still be closed.
    aviso->open();
    return true;
}

void tela_inicial::centraliza() {
    // A window not yet placed may have no screen, so the primary screen is used then; with
    // neither, the window stays where it is.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    QRect area = frameGeometry();
    // availableGeometry leaves out taskbars and docks, so the window is centred in the usable part
    // of the screen.
    area.moveCenter(tela->availableGeometry().center());
    move(area.topLeft());
}

void tela_inicial::showEvent(QShowEvent* evento) {
    // Centring before the base showEvent places the window before it first appears.
    centraliza();
    QWidget::showEvent(evento);
}

bool tela_inicial::event(QEvent* evento) {
    // ja_ativada_ limits the check to the first activation; later ones, such as after the warning
    // box closes, pass straight through.
    if (evento->type() == QEvent::WindowActivate && !ja_ativada_) {
        ja_ativada_ = true;
        if (const QScreen* tela = screen()) avisa_fontes(tela->logicalDotsPerInch());
    }
    return QWidget::event(evento);
}

void tela_inicial::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    // The splash fills the whole fixed-size window, so nothing is painted under it.
    pintor.drawPixmap(0, 0, abertura_);
}

void tela_inicial::mousePressEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    // Both flags are recomputed on every press, so a right click or a press outside the areas
    // clears an earlier one.
    apertou_saida_ = evento->button() == Qt::LeftButton && area_saida_inicio.contains(p);
    apertou_link_ = evento->button() == Qt::LeftButton && area_link_inicio.contains(p);
    QWidget::mousePressEvent(evento);
}

void tela_inicial::mouseReleaseEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    const bool saida = apertou_saida_ && area_saida_inicio.contains(p);
    const bool link = apertou_link_ && area_link_inicio.contains(p);
    // Cleared before acting so a later release never reuses a stale press.
    apertou_saida_ = apertou_link_ = false;
    if (saida) {
        // Returns at once after close without passing the release on to the base class.
        close();
        return;
    }
    if (link) abre_pagina_sobre();
    QWidget::mouseReleaseEvent(evento);
}

void tela_inicial::mouseMoveEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    // Shows the hand pointer over either area; elsewhere unsetCursor falls back to the pointer
    // inherited from the parent or the application.
    if (area_saida_inicio.contains(p) || area_link_inicio.contains(p))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(evento);
}
