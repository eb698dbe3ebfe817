/*
 * Holds the pieces the match dialogs share: the style sheet, the janela_partida base with its
 * painted ground and blocking wait, name lookups that give an empty string for indexes outside the
 * arrays, crest and icon pixmaps, and executa_sequencia. Both espera_escolha and executa_sequencia
 * run a local QEventLoop. Qt keeps handling events while the caller is blocked, and code after the
 * call runs only once the choice is made or the last step has run.
 */
#include "match/tema_partida.h"

#include "database/imagens_clube.h"
#include "setup/recursos_jogo.h"
#include "widgets/cor_texto.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <cmath>

QString folha_estilo_partida() {
    // The match rules are appended after the new-game sheet, so at equal specificity they win.
    return folha_estilo_novo_jogo() + QStringLiteral(R"(
QTableView { background: #F4F7EE; alternate-background-color: #E2EBD9; color: #10240E;
             gridline-color: #C3D2B8; border: 1px solid #6FA860; selection-background-color: #2D5B24;
             selection-color: white; }
QTableView:disabled { background: #B9C1B5; color: #56604F; }
QLabel#placar { color: white; font-size: 22pt; font-weight: bold; }
QLabel#nome_clube { color: #F2F2E6; font-size: 12pt; font-weight: bold; }
QLabel#rotulo_lista { color: #FFE36B; font-weight: bold; }
QFrame#painel { background: rgba(19, 47, 24, 215); border: 1px solid #6FA860; border-radius: 6px; }
)");
}

janela_partida::janela_partida(const recursos_jogo& recursos, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), recursos_(recursos) {
    setStyleSheet(folha_estilo_partida());
    setModal(true);
}

// The window is shown and activated before the loop starts, so key presses reach it. The destroyed
// connection also ends the loop if the window is deleted while waiting. Nothing here hides the
// window.
void janela_partida::espera_escolha() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop laco;
    connect(this, &janela_partida::escolha_feita, &laco, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &laco, &QEventLoop::quit);
    laco.exec();
}

void janela_partida::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, recursos_);
}

QString nome_jogador_qt(const Mundo& m, std::int32_t jogador) {
    // Index 0 counts as no player, like negative indexes. nome_clube_qt accepts 0 if the array
    // holds it.
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return {};
    return texto_qt(m.jogadores[static_cast<std::size_t>(jogador)].nome.utf8());
}

QString nome_clube_qt(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return {};
    return texto_qt(m.times[static_cast<std::size_t>(clube)].nome.utf8());
}

QString nome_tecnico_do_clube(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return {};
    // The coach index is read from the club and then checked on its own against m.tecnicos.
    const std::int32_t t = m.times[static_cast<std::size_t>(clube)].tecnico;
    if (!indice_valido(m.tecnicos, t)) return {};
    return texto_qt(m.tecnicos[static_cast<std::size_t>(t)].nome.utf8());
}

namespace {

QPixmap escudo_liso(const QColor& cor1, const QColor& cor2, int lado) {
    QPixmap figura(lado, lado);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal l = lado;
    QPainterPath escudo;
    escudo.moveTo(l * 0.12, l * 0.08);
    escudo.lineTo(l * 0.88, l * 0.08);
    escudo.lineTo(l * 0.88, l * 0.50);
    escudo.quadTo(l * 0.86, l * 0.80, l * 0.50, l * 0.95);
    escudo.quadTo(l * 0.14, l * 0.80, l * 0.12, l * 0.50);
    escudo.closeSubpath();
    p.fillPath(escudo, cor1);
    p.setClipPath(escudo);
    p.fillRect(QRectF(l * 0.5, 0, l * 0.5, l), cor2);
    p.setClipping(false);
    p.setPen(QPen(QColor(0xF2, 0xF2, 0xE6), std::max(1.0, l / 24)));
    p.drawPath(escudo);
    return figura;
}

} // namespace

QPixmap escudo_partida(const Mundo& m, std::int32_t clube, const std::filesystem::path& pasta, int lado) {
    const std::filesystem::path arquivo = escudo_clube(m, clube, pasta);
    if (!arquivo.empty()) {
        QImageReader leitor(QString::fromStdU16String(arquivo.u16string()));
        const QImage img = leitor.read();
        if (!img.isNull())
            return QPixmap::fromImage(img.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (!indice_valido(m.times, clube))
        return escudo_liso(QColor(0x6F, 0xA8, 0x60), QColor(0x24, 0x5B, 0x2D), lado);
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    return escudo_liso(cor_de_registro(t.cor1), cor_de_registro(t.cor2), lado);
}

// The star has 10 vertices that alternate between radii 0.48·lado and 0.2·lado, 36° apart,
// starting straight up. For lado 20 these are 9.6 and 4 pixels. The centre sits 4% lower to
// balance the shape.
QPixmap icone_estrela(int lado) {
    QPixmap figura(lado, lado);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF estrela;
    const QPointF centro(lado / 2.0, lado / 2.0 + lado * 0.04);
    for (int i = 0; i < 10; ++i) {
        const double raio = (i % 2 == 0 ? 0.48 : 0.2) * lado;
        const double angulo = -M_PI / 2 + i * M_PI / 5;
        estrela << centro + QPointF(raio * std::cos(angulo), raio * std::sin(angulo));
    }
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 1));
    p.setBrush(QColor(0xFF, 0xC8, 0x1E));
    p.drawPolygon(estrela);
    return figura;
}

// The pixmap stays null when the path is not a file, and also when loading fails.
QPixmap icone_jogo(const std::filesystem::path& pasta, const QString& nome) {
    const std::filesystem::path arquivo = pasta / "img" / (nome.toStdString() + ".png");
    QPixmap figura;
    const QString caminho = QString::fromStdU16String(arquivo.u16string());
    if (QFileInfo(caminho).isFile()) figura.load(caminho);
    return figura;
}

QLabel* rotulo_titulo(const QString& texto, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(QStringLiteral("titulo"));
    return r;
}

QHBoxLayout* topo_com_fechar(const QString& titulo, QDialog* tela, QPushButton*& fechar) {
    fechar = new QPushButton(QStringLiteral("X"), tela);
    fechar->setObjectName(QStringLiteral("fechar"));
    fechar->setToolTip(QStringLiteral("Fechar"));
    // autoDefault is off so that Enter in the dialog does not press "X".
    fechar->setAutoDefault(false);
    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo_titulo(titulo, tela));
    topo->addStretch(1);
    topo->addWidget(fechar, 0, Qt::AlignTop);
    return topo;
}

QLabel* rotulo_subtitulo(const QString& texto, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(QStringLiteral("subtitulo"));
    return r;
}

// An empty list returns without entering a loop. The first step also waits its pause. One
// single-shot timer is restarted after each action, and the loop quits after the last one. The
// lambdas capture by reference, which holds because the function does not return before laco ends.
void executa_sequencia(const std::vector<passo_sequencia>& passos, double ritmo) {
    if (passos.empty()) return;
    auto espera = [&](std::size_t i) {
        // The pause is ritmo × espera_ms, with negatives clamped to 0 and then rounded. For
        // example, ritmo 0.5 and 2500 ms give 1250 ms.
        return static_cast<int>(std::lround(std::max(0.0, ritmo) * std::max(0, passos[i].espera_ms)));
    };
    QEventLoop laco;
    QTimer relogio;
    relogio.setSingleShot(true);
    std::size_t proximo = 0;
    QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
        const std::size_t i = proximo++;
        if (passos[i].acao) passos[i].acao();
        if (proximo < passos.size())
            relogio.start(espera(proximo));
        else
            laco.quit();
    });
    relogio.start(espera(0));
    laco.exec();
}
