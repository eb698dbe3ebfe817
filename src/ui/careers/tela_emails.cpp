/*
 * The inbox dialog: the message list on top (modelo_emails over the club that is current when the
 * dialog is built) and the reading panel below. Selecting a row calls mostra. mostra marks the
 * message read in the world, redraws its row and fills the panel. A pending fine shows Sim/Não
 * buttons that call responde, which answers through responde_multa and shows the outcome. aberto_,
 * the world index of the open message or -1, is the state the two share.
 */
#include "careers/tela_emails.h"

#include "careers/emails.h"
#include "careers/modelo_emails.h"
#include "match/tema_partida.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLabel* rotulo(const char* nome, QWidget* pai) {
    auto* r = new QLabel(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setTextFormat(Qt::PlainText);
    r->setWordWrap(true);
    return r;
}

} // namespace

tela_emails::tela_emails(Mundo& m, const recursos_jogo& recursos, QWidget* pai)
    : QDialog(pai), m_(m), recursos_(recursos) {
    setObjectName(QStringLiteral("tela_emails"));
    setWindowTitle(QStringLiteral("Sua caixa de emails"));
    setModal(true);
    setStyleSheet(folha_estilo_partida() + QStringLiteral(R"(
QLabel#assunto_email { color: #FFE36B; font-size: 11pt; font-weight: bold; }
QLabel#remetente_email { color: #CFE3C8; }
QLabel#corpo_email { color: #F2F2E6; font-size: 10pt; }
QLabel#pergunta_multa { color: white; font-weight: bold; }
QLabel#resposta_multa { color: #FFE36B; font-weight: bold; }
QPushButton#fechar { padding: 2px 8px; min-width: 14px; }
)"));

    // The connect below relies on topo_com_fechar having filled fechar_.
    QHBoxLayout* topo = topo_com_fechar(QStringLiteral("Sua caixa de emails"), this, fechar_);
    connect(fechar_, &QPushButton::clicked, this, &QDialog::accept);

    // The club is read only here. Changing clube_atual later does not change the list.
    modelo_ = new modelo_emails(m_, m_.estado.clube_atual, this);
    lista_ = new QTableView(this);
    lista_->setObjectName(QStringLiteral("lista_emails"));
    lista_->setModel(modelo_);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setWordWrap(false);
    lista_->setShowGrid(false);
    lista_->verticalHeader()->hide();
    lista_->verticalHeader()->setDefaultSectionSize(22);
    QHeaderView* h = lista_->horizontalHeader();
    h->setHighlightSections(false);
    // Every column keeps a fixed width except the subject, which takes the remaining space.
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionResizeMode(modelo_emails::col_assunto, QHeaderView::Stretch);
    lista_->setColumnWidth(modelo_emails::col_lido, 28);
    lista_->setColumnWidth(modelo_emails::col_de, 190);
    lista_->setColumnWidth(modelo_emails::col_data, 90);
    // The selected row, not the current one: a list that takes the keyboard focus makes its first row
    // current without selecting it, and that must not read the newest message.
    connect(lista_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList linhas = lista_->selectionModel()->selectedRows();
        // With single selection there is at most one selected row. An empty selection passes -1,
        // which clears the panel.
        mostra(linhas.isEmpty() ? -1 : linhas.front().row());
    });

    // The open message: subject, sender and date, body, and the fine question of a suspension.
    auto* painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("painel"));
    auto* pl = new QVBoxLayout(painel);
    pl->setContentsMargins(12, 8, 12, 10);
    assunto_ = rotulo("assunto_email", painel);
    remetente_ = rotulo("remetente_email", painel);
    corpo_ = rotulo("corpo_email", painel);
    corpo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    corpo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pl->addWidget(assunto_);
    pl->addWidget(remetente_);
    pl->addSpacing(4);
    pl->addWidget(corpo_, 1);

    caixa_multa_ = new QWidget(painel);
    caixa_multa_->setObjectName(QStringLiteral("caixa_multa"));
    auto* ml = new QHBoxLayout(caixa_multa_);
    ml->setContentsMargins(0, 4, 0, 0);
    auto* pergunta = rotulo("pergunta_multa", caixa_multa_);
    pergunta->setText(QStringLiteral("Deseja multar o jogador em 30% do salário?"));
    pergunta->setWordWrap(false);
    sim_ = new QPushButton(QStringLiteral("Sim"), caixa_multa_);
    sim_->setObjectName(QStringLiteral("multar_sim"));
    nao_ = new QPushButton(QStringLiteral("Não"), caixa_multa_);
    nao_->setObjectName(QStringLiteral("multar_nao"));
    for (QPushButton* b : {sim_, nao_}) {
        // Without autoDefault, pressing Enter while one of these buttons has focus does not answer
        // the fine question.
        b->setAutoDefault(false);
        b->setMinimumWidth(70);
    }
    connect(sim_, &QPushButton::clicked, this, [this] { responde(true); });
    connect(nao_, &QPushButton::clicked, this, [this] { responde(false); });
    ml->addWidget(pergunta);
    ml->addSpacing(8);
    ml->addWidget(sim_);
    ml->addWidget(nao_);
    ml->addStretch(1);
    pl->addWidget(caixa_multa_);
    resposta_ = rotulo("resposta_multa", painel);
    pl->addWidget(resposta_);
    painel->setMinimumHeight(170);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->addLayout(topo);
    l->addWidget(lista_, 3);
    l->addWidget(painel, 2);
    // The panel starts empty and nothing is marked read until a row is selected.
    mostra(-1);
    lista_->setFocus(); // the arrows go through the messages
    resize(780, 580);
}

// Both boxes are hidden first, so the previous message's question or answer never stays on screen.
// A row that maps to no message sets aberto_ to -1 and clears the labels. marca_lido runs before
// linha_mudou so that the redrawn row already shows the open envelope and normal font.
void tela_emails::mostra(int linha) {
    aberto_ = modelo_->email_da_linha(linha);
    caixa_multa_->hide();
    resposta_->hide();
    if (!indice_valido(m_.emails, aberto_)) {
        aberto_ = -1;
        for (QLabel* r : {assunto_, remetente_, corpo_})
            r->clear();
        return;
    }
    marca_lido(m_, aberto_);
    modelo_->linha_mudou(linha);
    const email_& e = m_.emails[static_cast<std::size_t>(aberto_)];
    assunto_->setText(texto_qt(assunto_email(m_, e)));
    remetente_->setText(QStringLiteral("De: ") + texto_qt(remetente_email(m_, e)) + QStringLiteral(" - ") +
                        texto_qt(data_curta(e.data)));
    corpo_->setText(texto_qt(corpo_email(m_, e)));
    if (e.multa_pendente) {
        caixa_multa_->show();
    } else if (e.resposta_multa != 0) {
        resposta_->setText(e.resposta_multa == 1 ? QStringLiteral("O jogador foi multado.")
                                                 : QStringLiteral("O jogador não foi multado."));
        resposta_->show();
    }
}

// It does nothing without an open message or a pending fine, so a second click cannot answer
// twice. A positive result from responde_multa is the fine charged. Zero after choosing to fine
// gives the message that the player is no longer at the club.
void tela_emails::responde(bool multar) {
    if (!indice_valido(m_.emails, aberto_) || !m_.emails[static_cast<std::size_t>(aberto_)].multa_pendente)
        return;
    const std::int32_t multa = responde_multa(m_, aberto_, multar);
    caixa_multa_->hide();
    // A player who has left the club (or earns nothing) cannot be fined by it.
    if (multa > 0)
        resposta_->setText(QStringLiteral("O jogador foi multado em $") + texto_qt(dinheiro_extenso(multa)) +
                           QStringLiteral("."));
    else if (multar)
        resposta_->setText(QStringLiteral("O jogador não foi multado: ele não é mais do clube."));
    else
        resposta_->setText(QStringLiteral("O jogador não foi multado."));
    resposta_->show();
    // If the message is not in the list, linha_do_email gives -1 and linha_mudou ignores it.
    modelo_->linha_mudou(modelo_->linha_do_email(aberto_));
}

// Only the background is painted here; the child widgets paint over it.
void tela_emails::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, recursos_);
}
