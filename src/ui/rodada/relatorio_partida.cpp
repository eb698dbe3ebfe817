/*
 * A dialog reporting one archived match. The left column shows the header, venue, crowd,
 * statistics and a scrolled list of events; the right column draws one side's line-up on a
 * read-only pitch. The two club buttons in the header choose the side: clicking one calls
 * `mostra_lado`, which refills the `escalacao_` member handed to `campo_escalacao` at construction
 * and then asks the pitch to repaint. An index outside the archive still builds the dialog, with
 * blank club buttons, no crowd or statistics, and nothing on the pitch.
 */
#include "rodada/relatorio_partida.h"

#include "database/imagens_clube.h"
#include "escalacao/campo_escalacao.h"
#include "match/arquivo_partidas.h"
#include "match/relatorio.h"
#include "widgets/cor_texto.h"
#include "widgets/rotulo_html.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "widgets/tamanho_tela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Crest size in pixels for the icons of the club buttons.
constexpr int lado_escudo = 56;

// The image lambda captures its own copy of the folder path, so it does not depend on the caller's
// path object.
rotulo_html* novo_html(const char* nome, const std::filesystem::path& pasta, QWidget* pai) {
    auto* r = new rotulo_html(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->define_fonte_imagens([pasta](const QString& src) { return icone_jogo(pasta, src); });
    return r;
}

} // namespace

relatorio_partida::relatorio_partida(const Mundo& m, const recursos_jogo& recursos,
                                     std::filesystem::path pasta, std::int32_t partida, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), pasta_(std::move(pasta)), partida_(partida) {
    setObjectName(QStringLiteral("relatorio_partida"));
    setWindowTitle(QStringLiteral("Relatório da partida"));
    // Appends to the style inherited from `janela_partida` instead of replacing it. The selectors
    // match the object names set below, and `:checked` marks the club whose line-up is on the
    // pitch.
    setStyleSheet(styleSheet() + QStringLiteral(R"(
QToolButton#clube_mandante, QToolButton#clube_visitante { color: #F2F2E6; font-size: 11pt; font-weight: bold;
    background: transparent; border: 1px solid transparent; border-radius: 6px; padding: 3px; }
QToolButton#clube_mandante:hover, QToolButton#clube_visitante:hover { border-color: #6FA860; }
QToolButton#clube_mandante:checked, QToolButton#clube_visitante:checked { background: rgba(255, 227, 107, 40);
    border-color: #FFE36B; }
QLabel#local { color: #F2F2E6; font-weight: bold; }
QLabel#penaltis { color: #F2F2E6; font-weight: bold; }
QLabel#publico, QLabel#renda { color: #C1C100; font-weight: bold; }
QLabel#titulo_campo { color: #FFE36B; font-weight: bold; font-size: 11pt; }
)"));

    // `p` is null when `partida` is not in the archive. `pa` then refers to the default-built
    // `vazia`, so reads such as `pa.mandante` need no null check, while `p` is tested wherever
    // club data would be shown.
    const partida_arquivada_* p = indice_valido(m.arquivo.partidas_arquivadas, partida)
                                      ? &m.arquivo.partidas_arquivadas[static_cast<std::size_t>(partida)]
                                      : nullptr;
    const partida_arquivada_ vazia;
    const partida_arquivada_& pa = p ? *p : vazia;

    // Header: each club's crest and name is the switch of the pitch drawing.
    auto* cabecalho = new QHBoxLayout;
    for (int lado : {0, 1}) {
        const std::int32_t clube = lado == 0 ? pa.mandante : pa.visitante;
        clube_[lado] = new QToolButton(this);
        clube_[lado]->setObjectName(lado == 0 ? QStringLiteral("clube_mandante")
                                              : QStringLiteral("clube_visitante"));
        clube_[lado]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        clube_[lado]->setIconSize(QSize(lado_escudo, lado_escudo));
        clube_[lado]->setCheckable(true);
        clube_[lado]->setCursor(Qt::PointingHandCursor);
        clube_[lado]->setMinimumWidth(150);
        clube_[lado]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        if (p) {
            clube_[lado]->setIcon(QIcon(escudo_partida(m, clube, pasta_, lado_escudo)));
            clube_[lado]->setText(nome_clube_qt(m, clube));
        }
        // Both buttons are checkable, so a click toggles them. When the match is valid,
        // `mostra_lado` then sets the check states itself, so the clicked side stays checked even
        // when clicked twice.
        connect(clube_[lado], &QToolButton::clicked, this, [this, lado] { mostra_lado(lado); });
    }
    auto* placar = new QLabel(p ? texto_qt(texto_placar(pa)) : QStringLiteral("—"), this);
    placar->setObjectName(QStringLiteral("placar"));
    placar->setAlignment(Qt::AlignCenter);
    // The shoot-out text is taken from `pa` even when the match is missing, that is, from the
    // empty record.
    auto* penaltis = new QLabel(texto_qt(texto_penaltis(pa)), this);
    penaltis->setObjectName(QStringLiteral("penaltis"));
    penaltis->setAlignment(Qt::AlignCenter);
    auto* meio = new QVBoxLayout;
    meio->addStretch(1);
    meio->addWidget(placar);
    meio->addWidget(penaltis);
    meio->addStretch(1);
    cabecalho->addWidget(clube_[0], 1);
    cabecalho->addLayout(meio);
    cabecalho->addWidget(clube_[1], 1);

    auto* local = new QLabel(p ? texto_qt(local_partida(m, pa, false)) : QString(), this);
    local->setObjectName(QStringLiteral("local"));
    local->setAlignment(Qt::AlignCenter);
    // Paying crowd (its sectors as the hint) and income.
    auto* publico = new QLabel(this);
    publico->setObjectName(QStringLiteral("publico"));
    auto* renda = new QLabel(this);
    renda->setObjectName(QStringLiteral("renda"));
    if (p && mostra_publico(pa)) {
        publico->setText(texto_qt(texto_publico(pa)));
        publico->setToolTip(texto_qt(dica_publico(pa)));
        renda->setText(texto_qt(texto_renda(pa)));
    }
    auto* linha_publico = new QHBoxLayout;
    linha_publico->addStretch(1);
    linha_publico->addWidget(publico);
    linha_publico->addSpacing(24);
    linha_publico->addWidget(renda);
    linha_publico->addStretch(1);

    auto* titulo_estatisticas = new QLabel(QStringLiteral("Estatísticas"), this);
    titulo_estatisticas->setObjectName(QStringLiteral("rotulo_lista"));
    auto* estatisticas = new rotulo_html(this);
    estatisticas->setObjectName(QStringLiteral("estatisticas"));
    estatisticas->setStyleSheet(QStringLiteral("color: #F2F2E6;"));
    if (p) estatisticas->define_texto(texto_qt(html_estatisticas_relatorio(pa)));
    auto* linha_estatisticas = new QHBoxLayout;
    linha_estatisticas->addStretch(1);
    linha_estatisticas->addWidget(estatisticas);
    linha_estatisticas->addStretch(1);

    auto* eventos = novo_html("eventos", pasta_, this);
    // The event list is built from the raw `partida` index, without the `p` check used for the
    // other fields.
    eventos->define_texto(texto_qt(html_eventos_relatorio(m, partida)));
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("rolagem_eventos"));
    rolagem->setWidget(eventos);
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setStyleSheet(
        QStringLiteral("QScrollArea { background: rgba(19, 47, 24, 215); border: 1px solid "
                       "#6FA860; border-radius: 6px; } "
                       "QScrollArea > QWidget > QWidget { background: transparent; }"));

    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(4);
    esquerda->addLayout(cabecalho);
    esquerda->addWidget(local);
    esquerda->addLayout(linha_publico);
    esquerda->addSpacing(6);
    esquerda->addWidget(titulo_estatisticas, 0, Qt::AlignHCenter);
    esquerda->addLayout(linha_estatisticas);
    esquerda->addSpacing(6);
    esquerda->addWidget(rolagem, 1);

    titulo_campo_ = new QLabel(this);
    titulo_campo_->setObjectName(QStringLiteral("titulo_campo"));
    titulo_campo_->setAlignment(Qt::AlignCenter);
    // The pitch is built while `escalacao_` is still empty; it gets content only when
    // `mostra_lado` fills it.
    campo_ = new campo_escalacao(m, escalacao_, this);
    campo_->setObjectName(QStringLiteral("campo"));
    campo_->define_somente_leitura(true);
    auto* direita = new QVBoxLayout;
    direita->setSpacing(4);
    direita->addWidget(titulo_campo_);
    direita->addWidget(campo_);

    auto* fechar = new QPushButton(QStringLiteral("Fechar >>"), this);
    fechar->setObjectName(QStringLiteral("fechar"));
    fechar->setDefault(true);
    // "Fechar >>" is the default button and accepts the dialog.
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 1);
    corpo->addSpacing(12);
    corpo->addLayout(direita, 0);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(fechar);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(14, 10, 14, 10);
    l->addLayout(corpo, 1);
    l->addLayout(botoes);
    poe_na_tela(*this, {1000, 660});

    // The home side is shown first, and only when the match exists.
    if (p) mostra_lado(0);
}

void relatorio_partida::mostra_lado(int lado) {
    // A side other than 0 or 1, or a match index not in the archive, leaves the pitch and the
    // buttons as they are.
    if (lado != 0 && lado != 1) return;
    if (!indice_valido(m_.arquivo.partidas_arquivadas, partida_)) return;
    const partida_arquivada_& p = m_.arquivo.partidas_arquivadas[static_cast<std::size_t>(partida_)];
    lado_ = lado;
    const std::int32_t clube = lado == 0 ? p.mandante : p.visitante;
    const auto& titulares = lado == 0 ? p.titulares_mandante : p.titulares_visitante;
    const auto& posicoes = lado == 0 ? p.posicoes_mandante : p.posicoes_visitante;
    // The line-up is rebuilt from scratch each time so nothing of the other side remains; only
    // `clube` and the pitch places are set.
    escalacao_ = {};
    escalacao_.clube = clube;
    // Starter `i` goes to place `i + 1`. For example, `titulares[0]` fills `lugares[1]`, so place
    // 0 keeps its default and places 1 to `num_lugares_campo` hold the archived starters with
    // their slots.
    for (std::size_t i = 0; i < num_lugares_campo; ++i) {
        escalacao_.lugares[i + 1].jogador = titulares[i];
        escalacao_.lugares[i + 1].slot = posicoes[i];
    }
    QPixmap camisa;
    // Fallback when the club index is invalid: no shirt image, with white and dark grey colours.
    QColor cor1(Qt::white), cor2(Qt::darkGray);
    if (indice_valido(m_.times, clube)) {
        const time_& t = m_.times[static_cast<std::size_t>(clube)];
        // The club's kit set is used when it is 1, 2 or 3; any other value falls back to set 1, so
        // a `camisa` of 0 draws set 1.
        const int conjunto = t.camisa >= 1 && t.camisa <= 3 ? t.camisa : 1;
        // The shirt image is loaded only if `tem_camisa_clube` finds it; otherwise `camisa` stays
        // null and only the colours are passed.
        if (tem_camisa_clube(m_, clube, conjunto, pasta_))
            camisa = QPixmap(QString::fromStdString(camisa_clube(m_, clube, conjunto, pasta_).string()));
        cor1 = cor_de_registro(t.cor1);
        cor2 = cor_de_registro(t.cor2);
    }
    campo_->define_camisa(camisa, cor1, cor2);
    titulo_campo_->setText(nome_clube_qt(m_, clube));
    // Leaves exactly the shown side's button checked, undoing whatever check state the click left
    // on either button.
    for (int l : {0, 1})
        clube_[l]->setChecked(l == lado);
    // Asks for a repaint so the pitch draws the refilled line-up.
    campo_->update();
}
