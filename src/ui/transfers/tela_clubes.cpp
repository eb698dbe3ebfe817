/*
 * Builds the modal dialog that browses the world's listed clubs and lets the human club buy, bid
 * for or borrow one of their players. The constructor lays out a country/division tree on the left
 * and, on the right, the club panel, the squad grid and three move buttons, then shows the buyer's
 * own club. Picking a tree item runs clube_escolhido, which fills the panel and grid and then
 * calls jogador_escolhido to enable each button from botoes_navegador. Each move checks that rule
 * again, runs its market call and hands the outcome to conclui, which redraws the club and cash
 * and emits elenco_mudou when the squad changed.
 */
#include "transfers/tela_clubes.h"

#include "club/painel_clube.h"
#include "match/tema_partida.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "principal/icones_principal.h"
#include "transfers/arvore_clubes.h"
#include "transfers/dialogo_oferta.h"
#include "transfers/grade_clube.h"
#include "world/arredonda.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QCollator>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

// Item data role that holds the club index; country and division items store -1 here, so
// clube_escolhido ignores them.
constexpr int papel_clube = Qt::UserRole;

QString dinheiro(std::int64_t caixa) {
    // Integer division by escala_dinheiro truncates toward zero, and the clamp keeps the count
    // inside the int32 range that n holds, so an oversized cash shows as INT32_MAX instead of
    // wrapping.
    const auto n =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(caixa / escala_dinheiro, INT32_MIN, INT32_MAX));
    return QStringLiteral("$") + texto_qt(dinheiro_extenso(n));
}

// The object name is what the stylesheet selectors such as #caixa and #aviso_elenco match on.
QLabel* rotulo(const char* nome, QWidget* pai) {
    auto* r = new QLabel(pai);
    r->setObjectName(QString::fromLatin1(nome));
    return r;
}

} // namespace

// monta_arvore runs before currentItemChanged is connected, and mostra_clube runs last, once every
// panel widget it fills exists; the first club shown is therefore the buyer's own.
tela_clubes::tela_clubes(Mundo& m, std::int32_t comprador, decisoes& d, const recursos_jogo& recursos,
                         std::filesystem::path pasta, QWidget* pai)
    : QDialog(pai), m_(m), comprador_(comprador), decisoes_(d), recursos_(recursos),
      pasta_(std::move(pasta)) {
    setObjectName(QStringLiteral("tela_clubes"));
    setWindowTitle(QStringLiteral("Ver todos os times"));
    setModal(true);
    // The extra rules are appended after the match theme so they take precedence for the tree, the
    // panel labels and the close button.
    setStyleSheet(folha_estilo_partida() + QStringLiteral(R"(
QTreeWidget { background: #F4F7EE; color: #10240E; border: 1px solid #6FA860;
              selection-background-color: #2D5B24; selection-color: white; }
QLabel#rotulo_painel { color: #FFE36B; font-weight: bold; }
QLabel#caixa { color: #FFE36B; font-weight: bold; }
QLabel#aviso_elenco { color: #FFB0A0; font-weight: bold; }
QToolButton { color: #F2F2E6; }
QToolButton:disabled { color: #8A9787; }
QPushButton#fechar { padding: 2px 8px; min-width: 14px; }
)"));

    // The close button comes back through fechar_, and it rejects the dialog just as Esc does.
    QHBoxLayout* topo = topo_com_fechar(QStringLiteral("Ver todos os times"), this, fechar_);
    connect(fechar_, &QPushButton::clicked, this, &QDialog::reject);

    arvore_ = new QTreeWidget(this);
    arvore_->setObjectName(QStringLiteral("arvore_clubes"));
    arvore_->setHeaderHidden(true);
    arvore_->setMinimumWidth(230);
    arvore_->setIconSize(QSize(18, 18));
    monta_arvore();
    connect(arvore_, &QTreeWidget::currentItemChanged, this, &tela_clubes::clube_escolhido);

    grade_ = new grade_clube(this);
    connect(grade_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &tela_clubes::jogador_escolhido);

    comprar_ = new QPushButton(QStringLiteral("Comprar"), this);
    comprar_->setObjectName(QStringLiteral("comprar"));
    oferta_ = new QPushButton(QStringLiteral("Fazer uma oferta"), this);
    oferta_->setObjectName(QStringLiteral("fazer_oferta"));
    emprestimo_ = new QPushButton(QStringLiteral("Pegar por empréstimo"), this);
    emprestimo_->setObjectName(QStringLiteral("pegar_emprestado"));
    // The buttons are not auto-default, so Return in the dialog cannot trigger a move. They stay
    // disabled until jogador_escolhido enables them for a selected player.
    for (QPushButton* b : {comprar_, oferta_, emprestimo_}) {
        b->setAutoDefault(false);
        b->setEnabled(false);
    }
    connect(comprar_, &QPushButton::clicked, this, &tela_clubes::compra);
    connect(oferta_, &QPushButton::clicked, this, &tela_clubes::faz_oferta);
    connect(emprestimo_, &QPushButton::clicked, this, &tela_clubes::pega_emprestado);
    // The warning takes the stretch of the row, which pushes the three buttons to the right edge.
    aviso_ = rotulo("aviso_elenco", this);
    aviso_->setWordWrap(true);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(aviso_, 1);
    botoes->addWidget(comprar_);
    botoes->addWidget(oferta_);
    botoes->addWidget(emprestimo_);

    auto* direita = new QWidget(this);
    auto* ld = new QVBoxLayout(direita);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->setSpacing(8);
    ld->addWidget(monta_painel());
    ld->addWidget(grade_, 1);
    ld->addLayout(botoes);

    // Stretch factor 1 gives any extra width to the right side; 250/750 is only the starting
    // split.
    auto* corpo = new QSplitter(this);
    corpo->addWidget(arvore_);
    corpo->addWidget(direita);
    corpo->setStretchFactor(1, 1);
    corpo->setSizes({250, 750});

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(14, 10, 14, 12);
    l->setSpacing(8);
    l->addLayout(topo);
    l->addWidget(corpo, 1);
    aplica_paleta(*this);
    resize(1040, 680);

    // The cash and the full-squad warning are set once here and again in conclui after a move.
    atualiza_caixa();
    mostra_clube(comprador_);
}

void tela_clubes::monta_arvore() {
    // One slot per club index. Slots stay null for clubs that arvore_clubes does not list, and
    // mostra_clube relies on that to refuse them.
    itens_.assign(m_.times.size(), nullptr);
    // A Brazilian Portuguese collator orders accented names the way a reader expects, rather than
    // by code point.
    QCollator colador(QLocale(QLocale::Portuguese, QLocale::Brazil));
    for (const pais_clubes_& p : arvore_clubes(m_)) {
        auto* pais = new QTreeWidgetItem(arvore_, {texto_qt(nome_pais(p.pais))});
        pais->setIcon(0, icone_bandeira(recursos_, p.pais));
        // -1 marks a non-club row.
        pais->setData(0, papel_clube, -1);
        for (const grupo_clubes_& g : p.grupos) {
            QTreeWidgetItem* pai = pais;
            // Countries not in play have no divisions: their clubs hang from the country.
            if (p.em_jogo) {
                // A positive division number becomes its ordinal label, for example 2 gives "2ª
                // divisão"; zero or below becomes "Outros clubes".
                pai = new QTreeWidgetItem(pais, {g.divisao > 0 ? QStringLiteral("%1ª divisão").arg(g.divisao)
                                                               : QStringLiteral("Outros clubes")});
                pai->setData(0, papel_clube, -1);
            }
            // Alphabetical within the group, the way a coach looks a club up.
            std::vector<std::pair<QString, std::int32_t>> clubes;
            for (const std::int32_t c : g.clubes)
                clubes.emplace_back(nome_clube_qt(m_, c), c);
            // A stable sort keeps the order that arvore_clubes gave to clubs whose names compare
            // equal.
            std::stable_sort(clubes.begin(), clubes.end(), [&colador](const auto& a, const auto& b) {
                return colador.compare(a.first, b.first) < 0;
            });
            for (const auto& [nome, c] : clubes) {
                auto* item = new QTreeWidgetItem(pai, {nome});
                item->setData(0, papel_clube, c);
                // Recorded by club index, so mostra_clube can reach the row directly.
                itens_[static_cast<std::size_t>(c)] = item;
            }
        }
    }
}

// Builds the club panel: the crest, four text lines, the CD and CT bars, the buyer's cash and the
// icon row.
QWidget* tela_clubes::monta_painel() {
    auto* painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("painel"));
    auto* l = new QHBoxLayout(painel);
    l->setContentsMargins(10, 8, 10, 8);
    l->setSpacing(14);

    escudo_ = rotulo("escudo_clube", painel);
    escudo_->setFixedSize(76, 76);
    escudo_->setAlignment(Qt::AlignCenter);
    l->addWidget(escudo_, 0, Qt::AlignTop);

    auto* dados = new QVBoxLayout;
    dados->setSpacing(3);
    nome_ = rotulo("nome_clube", painel);
    tecnico_ = rotulo("tecnico", painel);
    reputacao_ = rotulo("reputacao", painel);
    divisao_ = rotulo("divisao", painel);
    for (QLabel* r : {nome_, tecnico_, reputacao_, divisao_})
        dados->addWidget(r);
    dados->addStretch(1);
    l->addLayout(dados, 1);

    auto* medidas = new QGridLayout;
    medidas->setHorizontalSpacing(6);
    medidas->setVerticalSpacing(4);
    // Adds a caption and a 0..100 bar on the given grid row; clube_escolhido clamps the values
    // into that same range.
    auto barra = [&](int linha, const QString& texto, const char* nome, const QString& dica) {
        auto* r = new QLabel(texto, painel);
        r->setObjectName(QStringLiteral("rotulo_painel"));
        auto* b = new QProgressBar(painel);
        b->setObjectName(QString::fromLatin1(nome));
        b->setRange(0, 100);
        b->setFormat(QStringLiteral("%p%"));
        b->setFixedHeight(16);
        b->setMinimumWidth(140);
        b->setToolTip(dica);
        medidas->addWidget(r, linha, 0);
        medidas->addWidget(b, linha, 1);
        return b;
    };
    cd_ = barra(0, QStringLiteral("CD:"), "barra_cd", QStringLiteral("Confiança da diretoria"));
    ct_ = barra(1, QStringLiteral("CT:"), "barra_ct", QStringLiteral("Confiança da torcida"));
    auto* rotulo_caixa = new QLabel(QStringLiteral("Dinheiro em caixa do seu time"), painel);
    rotulo_caixa->setObjectName(QStringLiteral("rotulo_painel"));
    caixa_ = rotulo("caixa", painel);
    // The cash caption and value each span both grid columns, below the two bars.
    medidas->addWidget(rotulo_caixa, 2, 0, 1, 2);
    medidas->addWidget(caixa_, 3, 0, 1, 2);
    medidas->addWidget(monta_icones(), 4, 0, 1, 2);
    medidas->setRowStretch(5, 1);
    medidas->setColumnStretch(1, 1);
    l->addLayout(medidas);
    return painel;
}

QWidget* tela_clubes::monta_icones() {
    // The club's academy, calendar, trophies, transfers and record: their screens are still to come.
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("icones_clube"));
    auto* l = new QHBoxLayout(barra);
    l->setContentsMargins(0, 4, 0, 0);
    l->setSpacing(2);
    const struct {
        const char* icone;
        const char* nome;
        QString texto;
    } icones[] = {
        {"juniores", "icone_juniores", QStringLiteral("Juniores")},
        {"calendario", "icone_calendario", QStringLiteral("Calendário")},
        {"campeoes", "icone_trofeus", QStringLiteral("Troféus")},
        {"times", "icone_transferencias", QStringLiteral("Transferências")},
        {"classificacao", "icone_historico", QStringLiteral("Histórico")},
    };
    for (const auto& i : icones) {
        auto* b = new QToolButton(barra);
        b->setObjectName(QString::fromLatin1(i.nome));
        b->setIcon(QIcon(icone_barra(QString::fromLatin1(i.icone))));
        b->setIconSize(QSize(22, 22));
        b->setText(i.texto);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        // Each button is shown as not available.
        mostra_disponibilidade(*b, false);
        l->addWidget(b);
    }
    l->addStretch(1);
    return barra;
}

// Every ancestor is expanded so the row is visible. If the row is already current, setCurrentItem
// would not emit currentItemChanged, so clube_escolhido is called directly; conclui relies on this
// to redraw the same club after a move.
void tela_clubes::mostra_clube(std::int32_t clube, std::int32_t jogador) {
    if (!indice_valido(itens_, clube) || !itens_[static_cast<std::size_t>(clube)]) return;
    QTreeWidgetItem* item = itens_[static_cast<std::size_t>(clube)];
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    if (arvore_->currentItem() == item)
        clube_escolhido();
    else
        arvore_->setCurrentItem(item);
    arvore_->scrollToItem(item);
    seleciona(jogador);
}

// A player who is not in the grid, or the default -1, leaves the selection as it is.
void tela_clubes::seleciona(std::int32_t jogador) {
    const int linha = grade_->linha_do_jogador(jogador);
    if (linha < 0) return;
    grade_->selectRow(linha);
    grade_->scrollTo(grade_->model()->index(linha, grade_clube::col_nome));
}

// Country and division rows carry -1, which fails the index check, so the panel keeps the club
// shown before.
void tela_clubes::clube_escolhido() {
    QTreeWidgetItem* item = arvore_->currentItem();
    const std::int32_t c = item ? item->data(0, papel_clube).toInt() : -1;
    if (!indice_valido(m_.times, c)) return;
    clube_ = c;
    const time_& t = m_.times[static_cast<std::size_t>(c)];
    escudo_->setPixmap(escudo_partida(m_, c, pasta_, 72));
    nome_->setText(nome_clube_qt(m_, c));
    // A coach counts only when his record exists and points back to this club; otherwise the line
    // reads "(técnico interino)".
    const bool tem_tecnico =
        indice_valido(m_.tecnicos, t.tecnico) && m_.tecnicos[static_cast<std::size_t>(t.tecnico)].time == c;
    tecnico_->setText(
        QStringLiteral("<b>Técnico:</b> ") +
        (tem_tecnico ? texto_qt(m_.tecnicos[static_cast<std::size_t>(t.tecnico)].nome.utf8()).toHtmlEscaped()
                     : QStringLiteral("(técnico interino)")));
    reputacao_->setText(QStringLiteral("<b>Reputação:</b> ") + texto_qt(nome_reputacao(t.reputacao)));
    const std::string divisao = linha_divisao(m_, c);
    divisao_->setText(texto_qt(divisao));
    // An empty division line hides the label, so it takes no space.
    divisao_->setVisible(!divisao.empty());
    // Out-of-range confidence values are pinned to the bar's 0..100 range.
    cd_->setValue(std::clamp(t.cd, 0, 100));
    ct_->setValue(std::clamp(t.ct, 0, 100));
    grade_->preenche(m_, c);
    // After the grid is refilled, the buttons are recomputed for whichever row is now current.
    jogador_escolhido();
}

// With no current row, jogador_ becomes -1 and botoes_navegador decides the buttons for "no
// player".
void tela_clubes::jogador_escolhido() {
    const int linha = grade_->linha_atual();
    jogador_ = linha >= 0 ? grade_->jogador_da_linha(linha) : -1;
    const botoes_navegador_ b = botoes_navegador(m_, comprador_, jogador_);
    comprar_->setEnabled(b.comprar);
    oferta_->setEnabled(b.oferta);
    emprestimo_->setEnabled(b.emprestimo);
}

// The cash is written only for a valid buyer index; the warning is shown only while elenco_lotado
// reports a full squad.
void tela_clubes::atualiza_caixa() {
    if (indice_valido(m_.times, comprador_))
        caixa_->setText(dinheiro(m_.times[static_cast<std::size_t>(comprador_)].caixa));
    const bool cheio = elenco_lotado(m_, comprador_);
    aviso_->setText(cheio ? QString::fromUtf8(texto_elenco_cheio) : QString());
    aviso_->setVisible(cheio);
}

void tela_clubes::compra() {
    // The button rule is checked again because compra is public and can be called without the
    // button.
    if (!botoes_navegador(m_, comprador_, jogador_).comprar) return;
    // One click must not spend a fortune: the price is named and confirmed first.
    const ::jogador_& j = m_.jogadores[static_cast<std::size_t>(jogador_)];
    // The asking price is converted out of the internal money scale with rnd_fracao and clamped to
    // 0..INT32_MAX before it is written out.
    const auto preco = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        rnd_fracao(j.preco_venda, escala_dinheiro), 0, std::numeric_limits<std::int32_t>::max()));
    QMessageBox pergunta(QMessageBox::Question, QStringLiteral("Comprar jogador"),
                         QStringLiteral("Comprar ") + texto_qt(j.nome.utf8()) + QStringLiteral(" por $") +
                             texto_qt(dinheiro_extenso(preco)) + QLatin1Char('?'),
                         QMessageBox::NoButton, this);
    pergunta.setObjectName(QStringLiteral("confirma_compra"));
    QPushButton* sim = pergunta.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    sim->setObjectName(QStringLiteral("sim"));
    QPushButton* nao = pergunta.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    nao->setObjectName(QStringLiteral("nao"));
    // "Não" is both the default and the escape button, so Return or Esc cancels the purchase.
    pergunta.setDefaultButton(nao);
    pergunta.setEscapeButton(nao);
    // The hook is queued with a zero timer, so it runs inside exec's event loop once the box is
    // up. It is tied to pergunta, so it is dropped with the box.
    if (ao_confirmar_compra_)
        QTimer::singleShot(0, &pergunta, [this, &pergunta] { ao_confirmar_compra_(pergunta); });
    pergunta.exec();
    // Any way of closing other than "Sim" leaves the market untouched.
    if (pergunta.clickedButton() != sim) return;
    conclui(compra_pelo_preco(m_, decisoes_, comprador_, jogador_));
}

void tela_clubes::faz_oferta() {
    if (!botoes_navegador(m_, comprador_, jogador_).oferta) return;
    // The hook runs before exec, and only an accepted dialog submits its offer.
    dialogo_oferta d(m_, comprador_, jogador_, recursos_, this);
    if (ao_abrir_oferta_) ao_abrir_oferta_(d);
    if (d.exec() != QDialog::Accepted) return;
    conclui(::faz_oferta(m_, decisoes_, comprador_, jogador_, d.oferta()));
}

void tela_clubes::pega_emprestado() {
    if (!botoes_navegador(m_, comprador_, jogador_).emprestimo) return;
    // A loan needs no confirmation step.
    conclui(::pega_emprestado(m_, comprador_, jogador_));
}

// Only a purchase or a loan changes squads. mostra_clube(clube_) reruns clube_escolhido even when
// the same row stays current, so the grid drops the departed player. Any other outcome only shows
// its text.
void tela_clubes::conclui(const resultado_compra_& r) {
    const bool mudou = r.desfecho == desfecho_compra::comprado || r.desfecho == desfecho_compra::emprestado;
    if (mudou) {
        // The player left the club on the screen (and the seller may have bought another).
        mostra_clube(clube_);
        atualiza_caixa();
        emit elenco_mudou();
    }
    // An outcome with an empty text shows no message box.
    if (!r.texto.empty()) {
        QMessageBox* caixa = mostra_mensagem(this, texto_qt(r.texto));
        caixa->setObjectName(QStringLiteral("mensagem_clubes"));
    }
}

// The default painting is replaced by the game's background.
void tela_clubes::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, recursos_);
}
