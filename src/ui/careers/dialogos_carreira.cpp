/*
 * Builds the three career dialogs from a read-only world: the job offers with a preview of each
 * club's squad, the firing notice, and the table of a day's coach changes. Each constructor lays
 * its widgets out top to bottom and checks every club or coach index with indice_valido first, so
 * an index it rejects gives an empty text or a skipped offer instead of a read outside the world's
 * vectors. In the offers dialog the radio buttons' ids are positions in clubes_, not club indices.
 * seleciona turns an id back into a club and refills the squad table. escolha_ is set only by the
 * two closing buttons. Three small helpers build read-only cells, tables and named buttons.
 */
#include "careers/dialogos_carreira.h"

#include "careers/demissoes.h"
#include "rodada/tela_classificacao.h"
#include "setup/recursos_jogo.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/paises.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Flags only enabled and selectable, so the cell can be selected with its row but never opens an
// editor, whatever edit triggers a table has.
QTableWidgetItem* celula(const QString& texto) {
    auto* c = new QTableWidgetItem(texto);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

// Starts with no rows and one column per label, with whole-row single selection and no editing.
// The row header is hidden and the last column stretches to the table's width. The object name
// lets the widget be found with findChild.
QTableWidget* nova_tabela(const QStringList& colunas, const char* nome, QWidget* pai) {
    auto* t = new QTableWidget(0, static_cast<int>(colunas.size()), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(colunas);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QPushButton* novo_botao(const QString& texto, const char* nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

// Zero or any negative number means no division, so -1 and 0 both give "Divisão regional"; 2 gives
// "2ª divisão". No upper bound is checked, so 7 would give "7ª divisão".
QString texto_divisao_clube(std::int32_t divisao) {
    if (divisao <= 0) return QStringLiteral("Divisão regional");
    return QStringLiteral("%1ª divisão").arg(divisao);
}

// Offers whose club index is rejected get no button, so the ids stay dense (0, 1, 2...) and match
// positions in clubes_, which can be shorter than p.clubes. For example, if only the middle one of
// three offered clubs is invalid, clubes_ holds the other two with ids 0 and 1.
dialogo_convites::dialogo_convites(const Mundo& m, const pedido_convites_& p, const recursos_jogo& recursos,
                                   std::filesystem::path pasta, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), recursos_(recursos), pasta_(std::move(pasta)) {
    setObjectName(QStringLiteral("dialogo_convites"));
    setWindowTitle(QStringLiteral("Convite para ser técnico"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(rotulo_titulo(QStringLiteral("Convite para ser técnico"), this));
    auto* nome = new QLabel(this);
    nome->setObjectName(QStringLiteral("nome_tecnico"));
    // The name is HTML-escaped because it sits inside a <b> tag, so characters such as '<' or '&'
    // in a name stay plain text. An invalid coach index leaves the label empty.
    if (indice_valido(m.tecnicos, p.tecnico))
        nome->setText(
            QStringLiteral("<b>%1</b>")
                .arg(texto_qt(m.tecnicos[static_cast<std::size_t>(p.tecnico)].nome.utf8()).toHtmlEscaped()));
    l->addWidget(nome);
    l->addWidget(
        new QLabel(QStringLiteral("Você foi convidado pelos seguintes clubes para ser técnico:"), this));
    grupo_ = new QButtonGroup(this);
    for (std::int32_t c : p.clubes) {
        if (!indice_valido(m.times, c)) continue;
        const time_& t = m.times[static_cast<std::size_t>(c)];
        const QString texto =
            QStringLiteral("%1(%2) - %3")
                .arg(texto_qt(t.nome.utf8()), texto_qt(nome_pais(t.pais)), texto_divisao_clube(t.divisao));
        auto* r = new QRadioButton(texto, this);
        // clubes_.size() is read before the push_back below, so the object name's number, the
        // button id and the club's position in clubes_ are the same value.
        r->setObjectName(QStringLiteral("convite_%1").arg(clubes_.size()));
        r->setIcon(QIcon(escudo_partida(m, c, pasta_, 24)));
        grupo_->addButton(r, static_cast<int>(clubes_.size()));
        clubes_.push_back(c);
        l->addWidget(r);
    }
    titulo_plantel_ = new QLabel(this);
    titulo_plantel_->setObjectName(QStringLiteral("titulo_plantel"));
    l->addWidget(titulo_plantel_);
    // The last column has no title; seleciona puts only the star icon there.
    plantel_ = nova_tabela({QStringLiteral("P"), QStringLiteral("Nome"), QStringLiteral("Força"),
                            QStringLiteral("Energia"), QStringLiteral("Salário"), QStringLiteral("Passe"),
                            QStringLiteral("Característica"), QStringLiteral("Idade"), QString()},
                           "plantel", this);
    plantel_->setMinimumSize(640, 300);
    l->addWidget(plantel_, 1);
    auto* botoes = new QHBoxLayout;
    auto* tabela = novo_botao(QStringLiteral("Classificação"), "classificacao", this);
    auto* rejeitar = novo_botao(QStringLiteral("Rejeitar todos"), "rejeitar", this);
    auto* assumir = novo_botao(QStringLiteral("Assumir time"), "assumir", this);
    assumir->setDefault(true);
    assumir->setEnabled(!clubes_.empty());
    botoes->addWidget(tabela);
    botoes->addStretch(1);
    botoes->addWidget(rejeitar);
    botoes->addWidget(assumir);
    l->addLayout(botoes);
    connect(grupo_, &QButtonGroup::idClicked, this, &dialogo_convites::seleciona);
    // The tables window is modal over this dialog and reads the same world. Closing it returns
    // here with the current selection unchanged.
    connect(tabela, &QPushButton::clicked, this, [this] {
        tela_classificacao t(m_, recursos_, pasta_, this);
        t.exec();
    });
    connect(rejeitar, &QPushButton::clicked, this, [this] {
        escolha_ = -1;
        reject();
    });
    connect(assumir, &QPushButton::clicked, this, [this] {
        // checkedId is the checked button's position in clubes_. The first button is checked at
        // construction, and QButtonGroup is exclusive by default, so some button is always checked
        // whenever this button is enabled.
        escolha_ = grupo_->checkedId();
        accept();
    });
    // Preselecting the first offer fills the squad table from the start, before the user clicks
    // any choice.
    if (!clubes_.empty()) {
        grupo_->button(0)->setChecked(true);
        seleciona(0);
    }
}

// An i outside clubes_ is ignored and leaves the table as it was. The button is checked here as
// well, so calls that do not come from a click keep the radio buttons in step with the squad
// shown.
void dialogo_convites::seleciona(int i) {
    if (!indice_valido(clubes_, i)) return;
    const std::int32_t c = clubes_[static_cast<std::size_t>(i)];
    if (grupo_->button(i)) grupo_->button(i)->setChecked(true);
    titulo_plantel_->setText(QStringLiteral("Plantel - ") +
                             texto_qt(m_.times[static_cast<std::size_t>(c)].nome.utf8()));
    std::vector<std::int32_t> jogadores;
    // The scan starts at index 1, so the world's entry 0 is never listed. Junior players are left
    // out.
    for (std::size_t p = 1; p < m_.jogadores.size(); ++p)
        if (m_.jogadores[p].time == c && !m_.jogadores[p].junior)
            jogadores.push_back(static_cast<std::int32_t>(p));
    // The stable sort orders by posicao and keeps the world's order among players with equal
    // values. For example, two players with the same position stay in rising index order.
    std::stable_sort(jogadores.begin(), jogadores.end(), [this](std::int32_t a, std::int32_t b) {
        return m_.jogadores[static_cast<std::size_t>(a)].posicao <
               m_.jogadores[static_cast<std::size_t>(b)].posicao;
    });
    // Setting the row count removes rows left from a larger squad shown before. Each remaining
    // cell is replaced by setItem, which deletes the item it replaces.
    plantel_->setRowCount(static_cast<int>(jogadores.size()));
    for (int r = 0; r < static_cast<int>(jogadores.size()); ++r) {
        const jogador_& j = m_.jogadores[static_cast<std::size_t>(jogadores[static_cast<std::size_t>(r)])];
        const std::string hab1(nome_habilidade(j.habilidade1)), hab2(nome_habilidade(j.habilidade2));
        // With a second skill the text is "hab1/hab2"; when the second name is empty it is just
        // the first.
        const QString carac = texto_qt(hab2.empty() ? hab1 : hab1 + "/" + hab2);
        // Only the first character of the position's name is shown.
        plantel_->setItem(r, 0, celula(texto_qt(std::string(nome_posicao(j.posicao)).substr(0, 1))));
        plantel_->setItem(r, 1, celula(texto_qt(j.nome.utf8())));
        plantel_->setItem(r, 2, celula(QString::number(j.forca)));
        plantel_->setItem(r, 3, celula(QStringLiteral("%1%").arg(j.energia)));
        // The salary and the fee are divided by escala_dinheiro and narrowed to 32 bits before
        // dinheiro_k formats them.
        plantel_->setItem(
            r, 4, celula(texto_qt(dinheiro_k(static_cast<std::int32_t>(j.salario / escala_dinheiro)))));
        plantel_->setItem(r, 5,
                          celula(texto_qt(dinheiro_k(static_cast<std::int32_t>(j.passe / escala_dinheiro)))));
        plantel_->setItem(r, 6, celula(carac));
        plantel_->setItem(r, 7, celula(QString::number(j.idade)));
        auto* estrela = celula(QString());
        if (j.estrela) estrela->setIcon(QIcon(icone_estrela(14)));
        plantel_->setItem(r, 8, estrela);
    }
    plantel_->resizeColumnsToContents();
}

// The crest is on the left and the texts are on the right. An invalid coach or substitute index
// leaves its label empty.
dialogo_demissao::dialogo_demissao(const Mundo& m, const aviso_demissao_& a, const recursos_jogo& recursos,
                                   const std::filesystem::path& pasta, QWidget* pai)
    : janela_partida(recursos, pai) {
    setObjectName(QStringLiteral("dialogo_demissao"));
    setWindowTitle(QStringLiteral("Demitido!"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(rotulo_titulo(QStringLiteral("Demitido!"), this));
    auto* linha = new QHBoxLayout;
    auto* escudo = new QLabel(this);
    escudo->setObjectName(QStringLiteral("escudo"));
    escudo->setPixmap(escudo_partida(m, a.clube, pasta, 64));
    linha->addWidget(escudo, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    auto* nome = new QLabel(this);
    nome->setObjectName(QStringLiteral("nome_tecnico"));
    if (indice_valido(m.tecnicos, a.tecnico))
        nome->setText(
            QStringLiteral("<b>%1</b>")
                .arg(texto_qt(m.tecnicos[static_cast<std::size_t>(a.tecnico)].nome.utf8()).toHtmlEscaped()));
    textos->addWidget(nome);
    auto* frase = new QLabel(texto_qt(a.frase), this);
    frase->setObjectName(QStringLiteral("frase"));
    frase->setWordWrap(true);
    // With a fixed width and word wrap, a long sentence makes the dialog taller rather than wider.
    frase->setFixedWidth(420);
    textos->addWidget(frase);
    auto* substituto = new QLabel(this);
    substituto->setObjectName(QStringLiteral("substituto"));
    if (indice_valido(m.tecnicos, a.substituto))
        substituto->setText(QStringLiteral("Para seu lugar foi contratado ") +
                            texto_qt(m.tecnicos[static_cast<std::size_t>(a.substituto)].nome.utf8()));
    textos->addWidget(substituto);
    textos->addWidget(new QLabel(QStringLiteral("Espere agora que outro time resolva contrata-lo."), this));
    linha->addLayout(textos, 1);
    l->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* continuar = novo_botao(QStringLiteral("Continuar >>"), "continuar", this);
    continuar->setDefault(true);
    botoes->addWidget(continuar);
    l->addLayout(botoes);
    // SetFixedSize makes the window take its content's size and keeps the user from resizing it.
    l->setSizeConstraint(QLayout::SetFixedSize);
    connect(continuar, &QPushButton::clicked, this, &QDialog::accept);
}

// One row per change, in the order given. A club or coach index that indice_valido rejects shows
// as an empty cell.
dialogo_trocas_tecnicos::dialogo_trocas_tecnicos(const Mundo& m, const std::vector<troca_tecnico_>& trocas,
                                                 const recursos_jogo& recursos,
                                                 const std::filesystem::path& pasta, QWidget* pai)
    : janela_partida(recursos, pai) {
    setObjectName(QStringLiteral("dialogo_trocas_tecnicos"));
    setWindowTitle(QStringLiteral("Demissões na rodada!"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(rotulo_titulo(QStringLiteral("Demissões na rodada!"), this));
    lista_ = nova_tabela({QStringLiteral("Clube"), QStringLiteral("Técnico demitido"),
                          QStringLiteral("Substituto"), QStringLiteral("Motivo")},
                         "lista_trocas", this);
    lista_->setRowCount(static_cast<int>(trocas.size()));
    const auto nome_tecnico = [&m](std::int32_t k) {
        return indice_valido(m.tecnicos, k) ? texto_qt(m.tecnicos[static_cast<std::size_t>(k)].nome.utf8())
                                            : QString();
    };
    for (int r = 0; r < static_cast<int>(trocas.size()); ++r) {
        const troca_tecnico_& t = trocas[static_cast<std::size_t>(r)];
        auto* clube = celula(indice_valido(m.times, t.clube)
                                 ? texto_qt(m.times[static_cast<std::size_t>(t.clube)].nome.utf8())
                                 : QString());
        clube->setIcon(QIcon(escudo_partida(m, t.clube, pasta, 20)));
        lista_->setItem(r, 0, clube);
        lista_->setItem(r, 1, celula(nome_tecnico(t.antigo)));
        lista_->setItem(r, 2, celula(nome_tecnico(t.novo)));
        lista_->setItem(r, 3, celula(texto_qt(texto_motivo_troca(t.motivo))));
    }
    // Columns are fitted to their contents before the minimum size is set. A short list still
    // opens at least 620×260.
    lista_->resizeColumnsToContents();
    lista_->setMinimumSize(620, 260);
    l->addWidget(lista_, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* continuar = novo_botao(QStringLiteral("Continuar >>"), "continuar", this);
    continuar->setDefault(true);
    botoes->addWidget(continuar);
    l->addLayout(botoes);
    connect(continuar, &QPushButton::clicked, this, &QDialog::accept);
}
