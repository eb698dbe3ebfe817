/*
 * Builds, once in the constructor, a fixed frame of labels and HTML labels for one archived match.
 * `mostra` fills them from `m.arquivo.partidas_arquivadas`, and `limpa` blanks them. The widgets
 * live in the member arrays, indexed 0 for the home side and 1 for the away side; `mostra` only
 * sets their text and images and never adds or removes widgets. The panel keeps a reference to the
 * world, which must therefore outlive it.
 */
#include "rodada/painel_partida.h"

#include "match/arquivo_partidas.h"
#include "match/relatorio.h"
#include "match/tema_partida.h"
#include "widgets/rotulo_html.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Crest side in pixels. `escudo_partida` is asked for this size, and the crest labels get 4 pixels
// more (60 by 60).
constexpr int lado_escudo = 56;

// Each label gets an object name so the panel's style sheet can target it as `QLabel#name`; the
// default alignment is centred.
QLabel* rotulo(const char* nome, QWidget* pai, Qt::Alignment alinhamento = Qt::AlignCenter) {
    auto* r = new QLabel(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setAlignment(alinhamento);
    return r;
}

QLabel* titulo_secao(const QString& texto, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(QStringLiteral("rotulo_lista"));
    return r;
}

// Wraps the content in a borderless, transparent scroll area that scrolls only vertically. Because
// the widget is resizable, the content follows the area's width.
QScrollArea* rolagem(QWidget* conteudo, QWidget* pai) {
    auto* r = new QScrollArea(pai);
    r->setWidget(conteudo);
    r->setWidgetResizable(true);
    r->setFrameShape(QFrame::NoFrame);
    r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    r->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; } "
                                    "QScrollArea > QWidget > QWidget { background: transparent; }"));
    return r;
}

} // namespace

painel_partida::painel_partida(const Mundo& m, std::filesystem::path pasta, QWidget* pai)
    : QFrame(pai), m_(m), pasta_(std::move(pasta)) {
    setObjectName(QStringLiteral("painel"));
    // These selectors match the object names given by `rotulo` and `novo_html`, so renaming a
    // label changes how it looks.
    setStyleSheet(
        QStringLiteral("QLabel { color: #F2F2E6; } "
                       "QLabel#estatistica_rotulo { color: #C8D8C0; } "
                       "QLabel#nome_mandante, QLabel#nome_visitante { font-size: 12pt; font-weight: bold; } "
                       "QLabel#local, QLabel#penaltis { color: #F2F2E6; font-weight: bold; } "
                       "QLabel#publico, QLabel#renda { color: #C1C100; font-weight: bold; } "
                       "QLabel#titulo_escalacao { color: #FFE36B; font-weight: bold; }"));

    // Header: crest and name of each side around the score.
    auto* cabecalho = new QGridLayout;
    cabecalho->setVerticalSpacing(2);
    for (int lado : {0, 1}) {
        escudo_[lado] = rotulo(lado == 0 ? "escudo_mandante" : "escudo_visitante", this);
        escudo_[lado]->setFixedSize(lado_escudo + 4, lado_escudo + 4);
        nome_[lado] = rotulo(lado == 0 ? "nome_mandante" : "nome_visitante", this);
        nome_[lado]->setWordWrap(true);
        nome_[lado]->setMinimumWidth(150);
    }
    // Header grid: home crest in column 0, home name in 1, score above the shoot-out in 2, away
    // name in 3, away crest in 4. Crests and names span both rows, and only the two name columns
    // stretch.
    cabecalho->addWidget(escudo_[0], 0, 0, 2, 1);
    cabecalho->addWidget(nome_[0], 0, 1, 2, 1);
    cabecalho->addWidget(nome_[1], 0, 3, 2, 1);
    cabecalho->addWidget(escudo_[1], 0, 4, 2, 1);
    placar_ = rotulo("placar", this);
    penaltis_ = rotulo("penaltis", this);
    cabecalho->addWidget(placar_, 0, 2);
    cabecalho->addWidget(penaltis_, 1, 2);
    cabecalho->setColumnStretch(1, 1);
    cabecalho->setColumnStretch(3, 1);
    local_ = rotulo("local", this);
    publico_ = rotulo("publico", this);
    renda_ = rotulo("renda", this);
    auto* publico = new QHBoxLayout;
    publico->addStretch(1);
    publico->addWidget(publico_);
    publico->addSpacing(18);
    publico->addWidget(renda_);
    publico->addStretch(1);

    // Left column: statistics, tactics, goals, cards.
    auto* numeros = new QGridLayout;
    numeros->setVerticalSpacing(1);
    numeros->setHorizontalSpacing(8);
    // `linha` counts the grid rows as they are filled. Row 0 is the heading, rows 1 to 5 the
    // statistics, row 6 a 6-pixel gap, and rows 7 to 9 the tactics.
    int linha = 0;
    numeros->addWidget(titulo_secao(QStringLiteral("Estatísticas"), this), linha++, 0, 1, 3,
                       Qt::AlignHCenter);
    // Each statistics row holds the home value, the label and the away value in columns 0, 1 and
    // 2.
    for (auto& l : estatisticas_) {
        l[0] = rotulo("estatistica_mandante", this);
        l[1] = rotulo("estatistica_rotulo", this);
        l[2] = rotulo("estatistica_visitante", this);
        for (int c = 0; c < 3; ++c)
            numeros->addWidget(l[c], linha, c);
        ++linha;
    }
    numeros->setRowMinimumHeight(linha++, 6);
    static const char* const nomes_taticas[3] = {"Estilo", "Ataque", "Marcação"};
    for (int t = 0; t < 3; ++t) {
        taticas_[t][0] = rotulo("tatica_mandante", this);
        taticas_[t][1] = rotulo("estatistica_rotulo", this);
        // The tactic names in the middle column are set only here. `limpa` and `mostra` touch only
        // the side columns, so these names stay.
        taticas_[t][1]->setText(QString::fromUtf8(nomes_taticas[t]));
        taticas_[t][2] = rotulo("tatica_visitante", this);
        for (int c = 0; c < 3; ++c)
            numeros->addWidget(taticas_[t][c], linha, c);
        ++linha;
    }
    // Only the value columns stretch, keeping the label column at its natural width.
    numeros->setColumnStretch(0, 1);
    numeros->setColumnStretch(2, 1);

    // Goals and cards scroll together under the numbers.
    auto* lances = new QWidget(this);
    auto* colunas_lances = new QVBoxLayout(lances);
    colunas_lances->setContentsMargins(0, 0, 0, 0);
    colunas_lances->setSpacing(4);
    gols_ = novo_html("gols");
    // Moved under `lances` so the goals scroll together with the cards.
    gols_->setParent(lances);
    colunas_lances->addWidget(titulo_secao(QStringLiteral("Gols"), lances), 0, Qt::AlignHCenter);
    colunas_lances->addWidget(gols_);
    auto* cartoes = new QHBoxLayout;
    // Two card columns side by side, home on the left, each under its own "Cartões" heading and
    // sharing the width equally.
    for (int lado : {0, 1}) {
        cartoes_[lado] = novo_html(lado == 0 ? "cartoes_mandante" : "cartoes_visitante");
        cartoes_[lado]->setParent(lances);
        auto* coluna = new QVBoxLayout;
        coluna->setSpacing(2);
        coluna->addWidget(titulo_secao(QStringLiteral("Cartões"), lances));
        coluna->addWidget(cartoes_[lado]);
        coluna->addStretch(1);
        cartoes->addLayout(coluna, 1);
    }
    colunas_lances->addSpacing(6);
    colunas_lances->addLayout(cartoes);
    colunas_lances->addStretch(1);
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(4);
    esquerda->addLayout(numeros);
    esquerda->addSpacing(4);
    // The scrolled goals and cards take all the extra height of the left column.
    esquerda->addWidget(rolagem(lances, this), 1);

    // Right column: both line-ups with their ratings, scrolled together.
    auto* times = new QWidget(this);
    auto* escalacoes = new QHBoxLayout(times);
    escalacoes->setContentsMargins(0, 0, 0, 0);
    // One column per side, each with the club's name above its line-up; the line-ups keep at least
    // 205 pixels of width.
    for (int lado : {0, 1}) {
        titulo_escalacao_[lado] = rotulo("titulo_escalacao", times, Qt::AlignLeft);
        escalacao_[lado] = novo_html(lado == 0 ? "escalacao_mandante" : "escalacao_visitante");
        escalacao_[lado]->setParent(times);
        escalacao_[lado]->setMinimumWidth(205);
        auto* coluna = new QVBoxLayout;
        coluna->setSpacing(2);
        coluna->addWidget(titulo_escalacao_[lado]);
        coluna->addWidget(escalacao_[lado]);
        coluna->addStretch(1);
        escalacoes->addLayout(coluna);
    }
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 1);
    corpo->addSpacing(10);
    // Stretch 0 here leaves all extra width to the left column; the line-ups keep their own width.
    corpo->addWidget(rolagem(times, this), 0);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(10, 8, 10, 8);
    l->setSpacing(3);
    l->addLayout(cabecalho);
    l->addWidget(local_);
    l->addLayout(publico);
    l->addSpacing(4);
    l->addLayout(corpo, 1);
    // Starts in the empty state, so a panel never given a match shows "Nenhum jogo neste dia." and
    // `partida()` returns -1.
    limpa();
}

// Each HTML label resolves its `<img src>` names through `icone_jogo` in the game folder. The
// lambda captures `this` and reads `pasta_` whenever an image is needed.
rotulo_html* painel_partida::novo_html(const char* nome) {
    auto* r = new rotulo_html(this);
    r->setObjectName(QString::fromLatin1(nome));
    r->define_fonte_imagens([this](const QString& src) { return icone_jogo(pasta_, src); });
    r->setStyleSheet(QStringLiteral("color: #F2F2E6;"));
    return r;
}

// Resets every field that `mostra` sets and puts `partida_` back to -1; the tactic names in the
// middle column are left as they are.
void painel_partida::limpa() {
    partida_ = -1;
    for (int lado : {0, 1}) {
        escudo_[lado]->clear();
        nome_[lado]->clear();
        cartoes_[lado]->define_texto({});
        titulo_escalacao_[lado]->clear();
        escalacao_[lado]->define_texto({});
    }
    placar_->setText(QStringLiteral("—"));
    penaltis_->clear();
    local_->setText(QStringLiteral("Nenhum jogo neste dia."));
    publico_->clear();
    publico_->setToolTip({});
    renda_->clear();
    for (auto& l : estatisticas_)
        for (QLabel* r : l)
            r->clear();
    for (auto& t : taticas_) {
        t[0]->clear();
        t[2]->clear();
    }
    gols_->define_texto({});
}

void painel_partida::mostra(std::int32_t partida) {
    const auto& arq = m_.arquivo;
    // An index outside the archive empties the panel rather than leaving the previous match on
    // show.
    if (!indice_valido(arq.partidas_arquivadas, partida)) {
        limpa();
        return;
    }
    partida_ = partida;
    const partida_arquivada_& p = arq.partidas_arquivadas[static_cast<std::size_t>(partida)];
    // `clubes` is indexed by side, the same way as `escudo_`, `nome_`, `cartoes_` and
    // `escalacao_`.
    const std::int32_t clubes[2] = {p.mandante, p.visitante};
    for (int lado : {0, 1}) {
        escudo_[lado]->setPixmap(escudo_partida(m_, clubes[lado], pasta_, lado_escudo));
        nome_[lado]->setText(nome_clube_qt(m_, clubes[lado]));
        titulo_escalacao_[lado]->setText(nome_clube_qt(m_, clubes[lado]));
        cartoes_[lado]->define_texto(texto_qt(html_cartoes_painel(m_, partida, lado)));
        escalacao_[lado]->define_texto(texto_qt(html_escalacao_painel(m_, partida, lado)));
        // `taticas_partida` gives three texts per side. They go to column 0 for home and column 2
        // for away, beside the fixed names in column 1.
        const auto taticas = taticas_partida(p, lado);
        for (int t = 0; t < 3; ++t)
            taticas_[t][lado == 0 ? 0 : 2]->setText(texto_qt(taticas[static_cast<std::size_t>(t)]));
    }
    placar_->setText(texto_qt(texto_placar(p)));
    penaltis_->setText(texto_qt(texto_penaltis(p)));
    local_->setText(texto_qt(local_partida(m_, p, true)));
    // When `mostra_publico` rejects the match, the crowd, its hint and the income are emptied, so
    // no figures remain from a previously shown match.
    if (mostra_publico(p)) {
        publico_->setText(texto_qt(texto_publico(p)));
        publico_->setToolTip(texto_qt(dica_publico(p)));
        renda_->setText(texto_qt(texto_renda(p)));
    } else {
        publico_->clear();
        publico_->setToolTip({});
        renda_->clear();
    }
    const auto linhas = estatisticas_partida(p);
    // At most five lines are written, one per statistics row built in the constructor; any further
    // lines are not shown.
    for (std::size_t i = 0; i < linhas.size() && i < 5; ++i) {
        estatisticas_[i][0]->setText(texto_qt(linhas[i].mandante));
        estatisticas_[i][1]->setText(texto_qt(linhas[i].rotulo));
        estatisticas_[i][2]->setText(texto_qt(linhas[i].visitante));
    }
    gols_->define_texto(texto_qt(html_gols_painel(m_, partida)));
}
