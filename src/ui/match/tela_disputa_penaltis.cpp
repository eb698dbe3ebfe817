/*
 * Builds the shootout replay window and drives it. The constructor copies each kick into
 * cobrancas_ and lays out two side panels (crest, name, kick list) around the score; mostra queues
 * timed steps through executa_sequencia, each calling avanca. avanca moves a counter through two
 * steps per kick (the taker's row is added, then the result is marked and the score updated) and
 * one final step showing the winner; a last queued step hides the window. Keys and reject are
 * ignored, so the replay cannot be cut short.
 */
#include "match/tela_disputa_penaltis.h"

#include "match/decisoes.h"
#include "widgets/grade_ordenavel.h"
#include "world/mundo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Pauses of the replay, in milliseconds.
constexpr int espera_batedor = 1000;
// The wait before a kick's result is longer than the wait before its taker appears.
constexpr int espera_chute = 1500;
constexpr int espera_vencedor = 1000;
// After the winner appears, the window stays up this long (times the rhythm) before hiding.
constexpr int espera_fechar = 3000;

const QColor cor_gol{0x1E, 0x7A, 0x24};
const QColor cor_perdeu{0xB0, 0x1E, 0x1E};

grade_ordenavel* cria_lista_cobrancas(QWidget* pai) {
    auto* g =
        new grade_ordenavel({{QStringLiteral("batedor"),
                              QStringLiteral("Batedor:"),
                              false,
                              false,
                              {},
                              Qt::AlignLeft | Qt::AlignVCenter,
                              0},
                             {QStringLiteral("resultado"), QString(), false, false, {}, Qt::AlignCenter, 70}},
                            pai);
    g->setSortingEnabled(false);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setAlternatingRowColors(true);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->horizontalHeader()->setStretchLastSection(false);
    return g;
}

} // namespace

QString tela_disputa_penaltis::texto_vencedor(const Mundo& m, const disputa_penaltis_& d) {
    // Any vencedor other than 2 names the home club.
    const std::int32_t clube = d.vencedor == 2 ? d.clube_fora : d.clube_casa;
    return nome_clube_qt(m, clube) + QStringLiteral(" venceu.");
}

tela_disputa_penaltis::tela_disputa_penaltis(const Mundo& m, const disputa_penaltis_& d,
                                             const recursos_jogo& recursos,
                                             const std::filesystem::path& pasta, QWidget* pai)
    : janela_partida(recursos, pai), mundo_(m), texto_vencedor_(texto_vencedor(m, d)) {
    setObjectName(QStringLiteral("tela_disputa_penaltis"));
    setWindowTitle(QStringLiteral("Decisão por Penaltis"));
    // Any equipe other than 2 is treated as home (1), so each kick lands on exactly one of the two
    // lists.
    for (const cobranca_& c : d.cobrancas)
        cobrancas_.push_back({c.equipe == 2 ? 2 : 1, c.batedor, c.gol});

    auto* titulo = rotulo_titulo(QStringLiteral("Decisão por Penaltis"), this);
    titulo->setAlignment(Qt::AlignCenter);

    // The lambda creates a panel and writes the list it builds into the referenced member pointer
    // (lista_casa_ or lista_fora_), which avanca later fills.
    auto lado = [&](std::int32_t clube, grade_ordenavel*& lista, const char* nome_lista) {
        auto* painel = new QFrame(this);
        painel->setObjectName(QStringLiteral("painel"));
        auto* l = new QVBoxLayout(painel);
        l->setContentsMargins(10, 10, 10, 10);
        auto* escudo = new QLabel(painel);
        escudo->setPixmap(escudo_partida(m, clube, pasta, 64));
        escudo->setAlignment(Qt::AlignCenter);
        escudo->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        auto* nome = new QLabel(nome_clube_qt(m, clube), painel);
        nome->setObjectName(QStringLiteral("nome_clube"));
        nome->setAlignment(Qt::AlignCenter);
        nome->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        lista = cria_lista_cobrancas(painel);
        lista->setObjectName(QString::fromLatin1(nome_lista));
        l->addWidget(escudo);
        l->addWidget(nome);
        l->addWidget(lista, 1);
        return painel;
    };

    placar_ = new QLabel(this);
    placar_->setObjectName(QStringLiteral("placar"));
    placar_->setAlignment(Qt::AlignCenter);
    placar_->setMinimumWidth(110);

    auto* meio = new QHBoxLayout;
    meio->addWidget(lado(d.clube_casa, lista_casa_, "cobrancas_casa"), 1);
    meio->addWidget(placar_);
    meio->addWidget(lado(d.clube_fora, lista_fora_, "cobrancas_fora"), 1);

    vencedor_ = new QLabel(this);
    vencedor_->setObjectName(QStringLiteral("vencedor"));
    vencedor_->setAlignment(Qt::AlignCenter);
    vencedor_->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 15pt; font-weight: bold;"));
    vencedor_->setMinimumHeight(34);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->addWidget(titulo);
    l->addLayout(meio, 1);
    l->addWidget(vencedor_);
    // The score starts at "0 x 0"; avanca updates it as each result is marked.
    atualiza_placar();
    resize(640, 520);
}

void tela_disputa_penaltis::atualiza_placar() {
    placar_->setText(QStringLiteral("%1 x %2").arg(gols_casa_).arg(gols_fora_));
}

bool tela_disputa_penaltis::avanca() {
    // Once every step is shown it returns false and changes nothing, so extra calls are harmless.
    if (passo_ >= passos_totais()) return false;
    const std::size_t i = passo_++;
    // With three kicks, steps 0 to 5 belong to kick i / 2 (even: taker, odd: result), step 6 == 2
    // * 3 shows the winner, and passos_totais() is 7.
    if (i == 2 * cobrancas_.size()) {
        vencedor_->setText(texto_vencedor_);
        return true;
    }
    cobranca_mostrada& c = cobrancas_[i / 2];
    grade_ordenavel& lista = c.equipe == 2 ? *lista_fora_ : *lista_casa_;
    if (i % 2 == 0) {
        celula_grade nome;
        // A side with nobody left on the pitch misses its kicks without a taker.
        nome.texto = c.batedor > 0 ? nome_jogador_qt(mundo_, c.batedor) : QStringLiteral("—");
        // The row returned is kept so the odd step marks that same row, even though both sides'
        // kicks are interleaved in cobrancas_.
        c.linha = lista.modelo()->acrescenta_linha({nome, celula_grade{}});
    } else {
        celula_grade marca;
        marca.texto = c.gol ? QStringLiteral("Gol") : QStringLiteral("Perdeu");
        marca.cor_texto = c.gol ? cor_gol : cor_perdeu;
        marca.negrito = true;
        lista.modelo()->define_celula(c.linha, 1, marca);
        (c.equipe == 2 ? gols_fora_ : gols_casa_) += c.gol ? 1 : 0;
        atualiza_placar();
    }
    // Keeps the newest kick visible when the list grows past its height.
    lista.scrollToBottom();
    return true;
}

void tela_disputa_penaltis::mostra(double ritmo) {
    // Application-modal, so the rest of the program takes no input while the replay runs.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    std::vector<passo_sequencia> passos;
    for (std::size_t i = 0; i < 2 * cobrancas_.size(); ++i)
        passos.push_back({i % 2 == 0 ? espera_batedor : espera_chute, [this] { avanca(); }});
    passos.push_back({espera_vencedor, [this] { avanca(); }});
    // The window is hidden rather than destroyed; its owner decides its lifetime.
    passos.push_back({espera_fechar, [this] { hide(); }});
    executa_sequencia(passos, ritmo);
}

// Swallowed keys never reach the base handler, so Enter and Escape cannot end the replay.
void tela_disputa_penaltis::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
}
