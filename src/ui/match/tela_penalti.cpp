/*
 * Shows a penalty in one of two modes. The choosing constructor puts a page with the takers' list
 * and "Bater" in front of the lines page. The watching constructor builds only the shared parts
 * through monta. In choosing mode, escolhe blocks until confirma stores the candidate of the
 * selected row and emits escolha_feita. mostra then calls prepara_lance, which switches to the
 * lines page and gives the picture the spare height, and runs a timed sequence: revela_linha shows
 * each line, and the last step hides the dialog. A list row's index is used directly as an index
 * into candidatos_, so the list must be filled from candidatos_ in that order.
 */
#include "match/tela_penalti.h"

#include "match/decisoes.h"
#include "match/lista_jogadores.h"
#include "match/observador.h"
#include "widgets/cor_texto.h"
#include "widgets/rotulo_html.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Columns of the takers' list.
const opcoes_lista colunas_batedor(std::int32_t escalacao) {
    return {{coluna_jogador::letra_slot, coluna_jogador::jogador, coluna_jogador::forca,
             coluna_jogador::energia, coluna_jogador::caracteristicas},
            true,
            escalacao};
}

// Gives -1 for 0, for negative indexes and for any index outside m.jogadores. monta takes -1 as a
// club: nome_clube_qt then gives an empty name.
std::int32_t clube_do_jogador(const Mundo& m, std::int32_t p) {
    if (p <= 0 || !indice_valido(m.jogadores, p)) return -1;
    return m.jogadores[static_cast<std::size_t>(p)].time;
}

// Pauses of the screen, in milliseconds.
constexpr int espera_linha = 2000;
// Used after a human side's own kick (contra_humano false). espera_final_contra closes the watched
// kick of a computer side.
constexpr int espera_final_humano = 2500;
constexpr int espera_final_contra = 2000;
// The number of line labels made in monta. mostra and revela_linha stop at the smaller of this and
// the number of texts, so lines beyond the third are never shown.
constexpr std::size_t max_linhas = 3;

} // namespace

// Converts the text with texto_qt and wraps it in the centred, bold, shadowed white markup that
// the line labels are given, so a test can compare a label's text with this string.
QString tela_penalti::html_linha(const std::string& texto) {
    return QStringLiteral("<P align=\"center\"><FONT color=\"clwhite\" size=\"14\"><B><SHAD>") +
           texto_qt(texto) + QStringLiteral("</SHAD></B></FONT></P>");
}

// em_escolha_ starts true only here. The watching constructor leaves it false.
tela_penalti::tela_penalti(const Mundo& m, const pedido_batedor_& p, const recursos_jogo& recursos,
                           const std::filesystem::path& pasta, QWidget* pai)
    : janela_partida(recursos, pai), pasta_(pasta), jogo_(p.jogo), equipe_(p.equipe),
      candidatos_(p.candidatos), em_escolha_(true) {
    monta(m, p.clube, p.adversario, p.goleiro);
    // The lineup index of the human club in this match goes into the column options, next to the
    // columns.
    const opcoes_lista colunas = colunas_batedor(indice_escalacao_clube(m, p.jogo, p.equipe, p.clube));
    lista_ = cria_lista_jogadores(colunas, this);
    lista_->setObjectName(QStringLiteral("lista_batedores"));
    // Rows come out in candidatos_ order, which confirma relies on when it maps a row to a player.
    preenche_lista_jogadores(*lista_, colunas, m, candidatos_);
    bater_ = new QPushButton(QStringLiteral("Bater"), this);
    bater_->setObjectName(QStringLiteral("bater"));
    bater_->setEnabled(false);
    bater_->setAutoDefault(false);
    // The condition is checked again on every selection change, so "Bater" stays off once confirma
    // has ended the choice, even if the selection then changes.
    connect(lista_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { bater_->setEnabled(em_escolha_ && lista_->selectionModel()->hasSelection()); });
    connect(bater_, &QPushButton::clicked, this, &tela_penalti::confirma);
    // A double click confirms just like the button. confirma still checks the state and the
    // selection.
    connect(lista_, &QAbstractItemView::doubleClicked, this, &tela_penalti::confirma);

    auto* pagina = new QWidget(this);
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(lista_, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(bater_);
    l->addLayout(rodape);
    // Inserted at index 0, so the list page is shown first and the lines page added by monta
    // becomes the last page. prepara_lance relies on that.
    paginas_->insertWidget(0, pagina);
    paginas_->setCurrentIndex(0);
    resize(580, 610);
}

// em_escolha_ keeps its default of false, so escolhe returns escolhido_ (-1) at once. The clubs
// come from the clubs of the taker and the goalkeeper.
tela_penalti::tela_penalti(const Mundo& m, const lance_penalti_& l, const recursos_jogo& recursos,
                           const std::filesystem::path& pasta, QWidget* pai)
    : janela_partida(recursos, pai), pasta_(pasta), jogo_(l.jogo), equipe_(l.equipe) {
    monta(m, clube_do_jogador(m, l.batedor), clube_do_jogador(m, l.goleiro), l.goleiro);
    resize(580, 440);
}

// Both constructors call this first: the header with the two crests, the picture, the taker and
// goalkeeper row, and the stack holding the empty lines page.
void tela_penalti::monta(const Mundo& m, std::int32_t clube, std::int32_t adversario, std::int32_t goleiro) {
    setObjectName(QStringLiteral("tela_penalti"));
    setWindowTitle(QStringLiteral("Penalti"));

    // When escudo_primeiro is false, the right-aligned name comes before the crest, so the two
    // crests sit at the outer edges of the header.
    auto lado_clube = [&](std::int32_t c, bool escudo_primeiro) {
        auto* caixa = new QHBoxLayout;
        auto* escudo = new QLabel(this);
        escudo->setPixmap(escudo_partida(m, c, pasta_, 44));
        auto* nome = new QLabel(nome_clube_qt(m, c), this);
        nome->setObjectName(QStringLiteral("nome_clube"));
        if (escudo_primeiro) {
            caixa->addWidget(escudo);
            caixa->addWidget(nome, 1);
        } else {
            nome->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            caixa->addWidget(nome, 1);
            caixa->addWidget(escudo);
        }
        return caixa;
    };
    auto* cabeca = new QHBoxLayout;
    cabeca->addLayout(lado_clube(clube, true), 1);
    auto* contra = new QLabel(QStringLiteral("x"), this);
    contra->setObjectName(QStringLiteral("nome_clube"));
    cabeca->addWidget(contra);
    cabeca->addLayout(lado_clube(adversario, false), 1);

    cena_ = new cena_penalti(this);
    // The goalkeeper's colours are set only for a valid opposing club. Otherwise the picture keeps
    // its own.
    if (indice_valido(m.times, adversario)) {
        const time_& t = m.times[static_cast<std::size_t>(adversario)];
        cena_->define_cores_goleiro(cor_de_registro(t.cor1), cor_de_registro(t.cor2));
    }

    batedor_ = new QLabel(QStringLiteral("Batedor:"), this);
    batedor_->setObjectName(QStringLiteral("rotulo_batedor"));
    // The goalkeeper is named now. The taker label gets a name only in prepara_lance.
    goleiro_ = new QLabel(QStringLiteral("Goleiro: ") + nome_jogador_qt(m, goleiro), this);
    goleiro_->setObjectName(QStringLiteral("rotulo_goleiro"));
    goleiro_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* r : {batedor_, goleiro_})
        r->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 10pt;"));
    auto* nomes = new QHBoxLayout;
    nomes->addWidget(batedor_, 1);
    nomes->addWidget(goleiro_, 1);

    auto* pagina_linhas = new QWidget(this);
    auto* ll = new QVBoxLayout(pagina_linhas);
    ll->setContentsMargins(0, 8, 0, 8);
    // The labels start empty. The minimum height keeps their room before any text arrives.
    for (std::size_t i = 0; i < max_linhas; ++i) {
        auto* r = new rotulo_html(pagina_linhas);
        r->setObjectName(QStringLiteral("linha_penalti_%1").arg(i + 1));
        r->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        r->define_quebra_automatica(true);
        r->setMinimumHeight(28);
        r->define_texto(QString());
        linhas_.push_back(r);
        ll->addWidget(r);
    }
    paginas_ = new QStackedWidget(this);
    paginas_->addWidget(pagina_linhas);

    auto* l = new QVBoxLayout(this);
    // Kept so that prepara_lance can move the stretch from the stack to the picture.
    leiaute_ = l;
    l->setContentsMargins(16, 12, 16, 14);
    l->addLayout(cabeca);
    l->addWidget(cena_);
    l->addLayout(nomes);
    l->addWidget(paginas_, 1);
}

// Blocks in espera_escolha's local event loop until confirma emits escolha_feita.
std::int32_t tela_penalti::escolhe() {
    if (!em_escolha_) return escolhido_;
    espera_escolha();
    return escolhido_;
}

// Takes only the first selected row. A call outside the choice, with no selection, or with a row
// outside candidatos_ does nothing. em_escolha_ is cleared before the emit, so a later click or
// double click is ignored.
void tela_penalti::confirma() {
    if (!em_escolha_ || !lista_) return;
    const QModelIndexList linhas = lista_->selectionModel()->selectedRows();
    if (linhas.isEmpty()) return;
    const int r = linhas.front().row();
    if (r < 0 || static_cast<std::size_t>(r) >= candidatos_.size()) return;
    escolhido_ = candidatos_[static_cast<std::size_t>(r)];
    em_escolha_ = false;
    bater_->setEnabled(false);
    emit escolha_feita();
}

// Clears every line label and the outcome of the picture before the kick is shown.
void tela_penalti::prepara_lance(const Mundo& m, const lance_penalti_& l) {
    em_escolha_ = false;
    textos_ = l.linhas;
    gol_ = l.gol;
    batedor_->setText(QStringLiteral("Batedor: ") + nome_jogador_qt(m, l.batedor));
    goleiro_->setText(QStringLiteral("Goleiro: ") + nome_jogador_qt(m, l.goleiro));
    for (rotulo_html* r : linhas_)
        r->define_texto(QString());
    cena_->define_desfecho(cena_penalti::desfecho::nenhum);
    // Without the takers' list the picture takes the room and the lines sit under it.
    paginas_->setCurrentIndex(paginas_->count() - 1);
    // A hidden page with an Ignored policy is left out of the stack's size hint, so the takers'
    // list no longer keeps the lines area tall.
    if (paginas_->count() > 1) paginas_->widget(0)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    cena_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    leiaute_->setStretchFactor(cena_, 1);
    leiaute_->setStretchFactor(paginas_, 0);
}

// The outcome is set as the last text is revealed. For example, with 3 texts, i = 2 shows the
// third line and switches the picture to gol or perdido according to gol_.
void tela_penalti::revela_linha(std::size_t i) {
    if (i >= textos_.size() || i >= linhas_.size()) return;
    linhas_[i]->define_texto(html_linha(textos_[i]));
    if (i + 1 == textos_.size())
        cena_->define_desfecho(gol_ ? cena_penalti::desfecho::gol : cena_penalti::desfecho::perdido);
}

void tela_penalti::mostra(const Mundo& m, const lance_penalti_& l, double ritmo,
                          const std::function<void(std::string_view)>& som) {
    prepara_lance(m, l);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    // A human side's kick starts with its build-up line after a pause; the watched kick of a computer
    // side opens with its first line at once.
    std::vector<passo_sequencia> passos;
    // n is the number of lines that will be shown, at most max_linhas.
    const std::size_t n = std::min(textos_.size(), linhas_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Worked example with 3 lines before ritmo is applied: a watched computer kick waits 0,
        // 2000, 2000 ms, then 2000 ms before hiding. A human side's kick waits 2000, 2000, 2000
        // ms, then 2500 ms.
        const int espera = (i == 0 && l.contra_humano) ? 0 : espera_linha;
        // l and som are captured by reference. This holds because executa_sequencia returns only
        // after the last step has run, still inside mostra.
        passos.push_back({espera, [this, i, n, &l, &som] {
                              revela_linha(i);
                              // The sound is asked for only with the last line, only for the human
                              // side's kick, and only when a callback was given.
                              if (i + 1 == n && !l.contra_humano && som)
                                  som(l.gol ? som_gol : som_gol_adversario);
                          }});
    }
    // The last step hides the dialog but does not delete it. The caller still owns it.
    passos.push_back({l.contra_humano ? espera_final_contra : espera_final_humano, [this] { hide(); }});
    executa_sequencia(passos, ritmo);
}

// Every key is accepted here, so Escape and Enter never reach QDialog. Together with the empty
// reject, the person has no way to close the dialog.
void tela_penalti::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
}
