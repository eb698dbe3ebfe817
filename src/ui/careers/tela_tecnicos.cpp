/*
 * Builds three coach windows: a form for a new human coach, the list of human coaches with remove
 * and add, and the coach ranking with a side panel for one coach's career and titles. The list
 * rebuilds its table from tecnicos_listados when built and after each remove or add that succeeds.
 * Column 0 of each row keeps that entry's vaga in its UserRole data, and remove reads it back. The
 * ranking fills its table from ranking_tecnicos for the chosen entry and keeps tecnicos_ in step
 * with the rows. Picking a row sets tecnico_mostrado_ and draws that coach's first career page as
 * HTML. "<<" and ">>" reuse the page starts that carreira_tecnico returns.
 */
#include "careers/tela_tecnicos.h"

#include "careers/carreira_tecnico.h"
#include "careers/tecnicos_humanos.h"
#include "setup/recursos_jogo.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstring>

namespace {

// Read-only cell: enabled and selectable, but without ItemIsEditable, so the user cannot change
// the text in place.
QTableWidgetItem* celula(const QString& texto) {
    auto* c = new QTableWidgetItem(texto);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

// The new table has no rows, one column per caption, no row numbers, single whole-row selection
// and no editing. Callers set the row count when they fill it.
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

// An index outside m.tecnicos gives an empty name instead of reading past the vector.
QString nome_tecnico(const Mundo& m, std::int32_t k) {
    return indice_valido(m.tecnicos, k) ? texto_qt(m.tecnicos[static_cast<std::size_t>(k)].nome.utf8())
                                        : QString();
}

// An empty icon when the country has no entry in bandeiras_lista, so the combo item or cell shows
// text only.
QIcon bandeira(const recursos_jogo& r, std::int32_t pais) {
    return indice_valido(r.bandeiras_lista, pais) ? QIcon(r.bandeiras_lista[static_cast<std::size_t>(pais)])
                                                  : QIcon();
}

} // namespace

dialogo_novo_tecnico::dialogo_novo_tecnico(const recursos_jogo& recursos, QWidget* pai)
    : janela_partida(recursos, pai) {
    setObjectName(QStringLiteral("dialogo_novo_tecnico"));
    setWindowTitle(QStringLiteral("Adicionar novo"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Nome do novo técnico:"), this));
    nome_ = new QLineEdit(this);
    nome_->setObjectName(QStringLiteral("nome"));
    nome_->setMaxLength(25);
    l->addWidget(nome_);
    l->addWidget(new QLabel(QStringLiteral("Nacionalidade:"), this));
    nacionalidade_ = new QComboBox(this);
    nacionalidade_->setObjectName(QStringLiteral("nacionalidade"));
    // Each item keeps its country index p as data. adiciona reads it back through currentData, so
    // the order of the items does not matter.
    for (int p = 0; p < num_bandeiras; ++p)
        nacionalidade_->addItem(bandeira(recursos, p), texto_qt(nome_pais(p)), p);
    // findData returns -1 when no item carries pais_brasil, and setCurrentIndex(-1) then leaves
    // the combo with nothing chosen.
    nacionalidade_->setCurrentIndex(nacionalidade_->findData(pais_brasil));
    l->addWidget(nacionalidade_);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    ok_ = novo_botao(QStringLiteral("OK"), "ok", this);
    ok_->setDefault(true);
    // OK starts disabled. The textChanged lambda enables it only when the trimmed name is not
    // empty, so a name made only of spaces cannot be accepted.
    ok_->setEnabled(false);
    auto* cancelar = novo_botao(QStringLiteral("Cancelar"), "cancelar", this);
    botoes->addWidget(ok_);
    botoes->addWidget(cancelar);
    l->addLayout(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);
    connect(nome_, &QLineEdit::textChanged, this,
            [this](const QString& t) { ok_->setEnabled(!t.trimmed().isEmpty()); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

tela_tecnicos::tela_tecnicos(Mundo& m, const recursos_jogo& recursos, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), recursos_(recursos) {
    setObjectName(QStringLiteral("tela_tecnicos"));
    setWindowTitle(QStringLiteral("Técnicos"));
    auto* l = new QVBoxLayout(this);
    QPushButton* fechar = nullptr;
    // topo_com_fechar hands its close button back through fechar, and the connect below relies on
    // that.
    l->addLayout(topo_com_fechar(QStringLiteral("Técnicos"), this, fechar));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    lista_ = nova_tabela({QString(), QStringLiteral("Nome"), QStringLiteral("Clube atual")}, "lista_tecnicos",
                         this);
    lista_->setMinimumSize(460, 260);
    l->addWidget(lista_, 1);
    contagem_ = new QLabel(this);
    contagem_->setObjectName(QStringLiteral("contagem"));
    l->addWidget(contagem_);
    auto* botoes = new QHBoxLayout;
    auto* remover = novo_botao(QStringLiteral("Remover selecionado"), "remover", this);
    adicionar_ = novo_botao(QStringLiteral("Adicionar novo"), "adicionar", this);
    botoes->addWidget(remover);
    botoes->addWidget(adicionar_);
    botoes->addStretch(1);
    l->addLayout(botoes);
    connect(remover, &QPushButton::clicked, this, &tela_tecnicos::remove);
    connect(adicionar_, &QPushButton::clicked, this, &tela_tecnicos::adiciona);
    // Filled once here so the table and the count are right before the window first shows.
    preenche();
}

// Rebuilds every row from a new listing. setRowCount cuts or grows the table, and setItem replaces
// each cell, so no row keeps data from an earlier fill.
void tela_tecnicos::preenche() {
    const std::vector<tecnico_listado_> lista = tecnicos_listados(m_);
    lista_->setRowCount(static_cast<int>(lista.size()));
    for (int r = 0; r < static_cast<int>(lista.size()); ++r) {
        const tecnico_& c = m_.tecnicos[static_cast<std::size_t>(lista[static_cast<std::size_t>(r)].tecnico)];
        auto* flag = celula(QString());
        flag->setIcon(bandeira(recursos_, c.nacionalidade));
        // The vaga, not the row number, is what remove_tecnico_humano receives, so the row order
        // can differ from the slot order.
        flag->setData(Qt::UserRole, lista[static_cast<std::size_t>(r)].vaga);
        lista_->setItem(r, 0, flag);
        lista_->setItem(r, 1, celula(texto_qt(c.nome.utf8())));
        // A coach whose time is not a valid index into m_.times shows "desempregado".
        lista_->setItem(r, 2,
                        celula(indice_valido(m_.times, c.time)
                                   ? texto_qt(m_.times[static_cast<std::size_t>(c.time)].nome.utf8())
                                   : QStringLiteral("desempregado")));
    }
    lista_->resizeColumnsToContents();
    // Singular only for exactly one entry. For example, 0 gives "0 técnicos" and 3 gives "3
    // técnicos".
    contagem_->setText(lista.size() == 1 ? QStringLiteral("1 técnico")
                                         : QStringLiteral("%1 técnicos").arg(lista.size()));
    // The button follows pode_adicionar_tecnico. adiciona still checks the max_humanos limit on
    // its own.
    adicionar_->setEnabled(pode_adicionar_tecnico(m_));
}

// The text is kept in mensagem_ even if mostra_mensagem returns no box, so ultima_mensagem still
// reports it. The object name is set only on a box that exists.
void tela_tecnicos::avisa(const QString& texto) {
    mensagem_ = texto;
    auto* caixa = mostra_mensagem(this, texto);
    if (caixa) caixa->setObjectName(QStringLiteral("mensagem_tecnicos"));
}

void tela_tecnicos::remove() {
    const int linha = lista_->currentRow();
    // currentRow is -1 when nothing is selected. A row without a column-0 item has no vaga to
    // read, so both cases only warn.
    if (linha < 0 || !lista_->item(linha, 0)) {
        avisa(QStringLiteral("Selecione um técnico da lista."));
        return;
    }
    // A non-empty string is the failure text. On failure the table is left as it was and only the
    // message is shown.
    const std::string erro = remove_tecnico_humano(m_, lista_->item(linha, 0)->data(Qt::UserRole).toInt());
    if (!erro.empty()) {
        avisa(texto_qt(erro));
        return;
    }
    // Success clears the stored message, so ultima_mensagem returns an empty string after it.
    mensagem_.clear();
    preenche();
}

void tela_tecnicos::adiciona() {
    // The limit is checked before the dialog opens. For example, with max_humanos 4 and four
    // listed coaches, the user sees the warning and no dialog.
    if (tecnicos_listados(m_).size() >= static_cast<std::size_t>(max_humanos)) {
        avisa(QStringLiteral("Limite de %1 técnicos alcançado").arg(max_humanos));
        return;
    }
    dialogo_novo_tecnico d(recursos_, this);
    // The hook runs before exec, so a caller can fill the fields and accept or reject the dialog.
    if (ao_abrir_novo_) ao_abrir_novo_(d);
    if (d.exec() != QDialog::Accepted) return;
    // The name goes out as UTF-8 from toStdString, untrimmed, with the country read from the
    // chosen item's data.
    const std::string erro =
        adiciona_tecnico_humano(m_, d.nome()->text().toStdString(), d.nacionalidade()->currentData().toInt());
    if (!erro.empty()) {
        avisa(texto_qt(erro));
        return;
    }
    mensagem_.clear();
    preenche();
}

tela_ranking_tecnicos::tela_ranking_tecnicos(const Mundo& m, const recursos_jogo& recursos,
                                             std::filesystem::path pasta, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), pasta_(std::move(pasta)) {
    setObjectName(QStringLiteral("tela_ranking_tecnicos"));
    setWindowTitle(QStringLiteral("Ranking de Técnicos"));
    auto* l = new QVBoxLayout(this);
    QPushButton* fechar = nullptr;
    l->addLayout(topo_com_fechar(QStringLiteral("Ranking de Técnicos"), this, fechar));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    paises_ = new QComboBox(this);
    paises_->setObjectName(QStringLiteral("paises"));
    // Entry 0 carries -1 as its data, and mostra passes it to ranking_tecnicos for the world
    // ranking. Every other entry carries its country index.
    paises_->addItem(QStringLiteral("Ranking mundial"), -1);
    for (const pais_& p : m.paises)
        paises_->addItem(bandeira(recursos, p.pais), texto_qt(nome_pais(p.pais)), p.pais);
    l->addWidget(paises_);
    auto* corpo = new QHBoxLayout;
    lista_ = nova_tabela({QString(), QStringLiteral("Técnico"), QStringLiteral("Time atual"),
                          QStringLiteral("M"), QStringLiteral("L"), QStringLiteral("S"), QStringLiteral("N"),
                          QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("Pontos")},
                         "ranking", this);
    lista_->setAlternatingRowColors(true);
    lista_->setMinimumSize(620, 360);
    corpo->addWidget(lista_, 3);
    detalhes_ = new QLabel(this);
    detalhes_->setObjectName(QStringLiteral("detalhes"));
    detalhes_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    detalhes_->setMinimumWidth(240);
    detalhes_->setWordWrap(true);
    anterior_ = new QPushButton(QStringLiteral("<<"), this);
    anterior_->setObjectName(QStringLiteral("anterior"));
    proximo_ = new QPushButton(QStringLiteral(">>"), this);
    proximo_->setObjectName(QStringLiteral("proximo"));
    anterior_->hide();
    proximo_->hide();
    // The lambdas read pagina_ when clicked, so each click pages from the page now shown, not from
    // the one shown when the connection was made.
    connect(anterior_, &QPushButton::clicked, this, [this] { mostra_pagina(pagina_.anterior); });
    connect(proximo_, &QPushButton::clicked, this, [this] { mostra_pagina(pagina_.proximo); });
    auto* paginas = new QHBoxLayout;
    paginas->addWidget(anterior_);
    paginas->addStretch(1);
    paginas->addWidget(proximo_);
    auto* lado = new QVBoxLayout;
    lado->addWidget(detalhes_, 1);
    lado->addLayout(paginas);
    corpo->addLayout(lado, 1);
    l->addLayout(corpo, 1);
    l->addWidget(new QLabel(
        QStringLiteral(
            "Obs: No ranking mundial os pontos ganhos no estadual não contam para a classificação"),
        this));
    // The signals are connected only after the combo is filled, so adding items fires nothing. The
    // explicit mostra(0) below draws the first view.
    connect(paises_, &QComboBox::currentIndexChanged, this, &tela_ranking_tecnicos::mostra);
    connect(lista_, &QTableWidget::currentCellChanged, this, [this](int linha) { mostra_tecnico(linha); });
    mostra(0);
}

// tecnicos_ is cleared before the row count changes. Any currentCellChanged fired while rows are
// dropped therefore finds no entry, and mostra_tecnico returns early.
void tela_ranking_tecnicos::mostra(int entrada) {
    const std::int32_t pais = paises_->itemData(entrada).toInt();
    const std::vector<linha_ranking_> r = ranking_tecnicos(m_, pais);
    tecnicos_.clear();
    lista_->setRowCount(static_cast<int>(r.size()));
    for (int i = 0; i < static_cast<int>(r.size()); ++i) {
        const linha_ranking_& x = r[static_cast<std::size_t>(i)];
        // tecnicos_[i] is the coach of table row i. mostra_tecnico relies on this when a row is
        // chosen.
        tecnicos_.push_back(x.tecnico);
        const QString clube = indice_valido(m_.times, x.clube)
                                  ? texto_qt(m_.times[static_cast<std::size_t>(x.clube)].nome.utf8())
                                  : QStringLiteral("desempregado");
        // Ten values in the order of the ten captions: position (i + 1), name, club, the six title
        // counts and the points. The loop below writes exactly these ten.
        const QString colunas[] = {
            QString::number(i + 1),     nome_tecnico(m_, x.tecnico),     clube,
            QString::number(x.mundial), QString::number(x.continental1), QString::number(x.continental2),
            QString::number(x.liga),    QString::number(x.copa),         QString::number(x.estadual),
            QString::number(x.pontos)};
        for (int c = 0; c < 10; ++c) {
            auto* item = celula(colunas[c]);
            // Every cell of a human coach's row is bold, not just the name.
            if (x.humano) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            lista_->setItem(i, c, item);
        }
    }
    lista_->resizeColumnsToContents();
    if (!r.empty()) {
        // Moves the current cell to the first row, and the currentCellChanged connection then
        // draws that coach's details.
        lista_->setCurrentCell(0, 1);
    } else {
        // With an empty ranking, the side panel is cleared and the paging hidden, and no coach
        // counts as shown.
        tecnico_mostrado_ = -1;
        detalhes_->clear();
        anterior_->hide();
        proximo_->hide();
    }
}

void tela_ranking_tecnicos::mostra_tecnico(int linha) {
    // Rows outside tecnicos_, such as -1 when the current cell is cleared, change nothing.
    if (!indice_valido(tecnicos_, linha)) return;
    tecnico_mostrado_ = tecnicos_[static_cast<std::size_t>(linha)];
    mostra_pagina(0);
}

void tela_ranking_tecnicos::mostra_pagina(std::int32_t inicio) {
    const std::int32_t k = tecnico_mostrado_;
    // A negative start is ignored. carreira_tecnico marks a missing page with -1, and the buttons
    // for those pages are hidden.
    if (!indice_valido(m_.tecnicos, k) || inicio < 0) return;
    const tecnico_& c = m_.tecnicos[static_cast<std::size_t>(k)];
    QString t = QStringLiteral("<b>%1</b><br>%2 pontos<br><br>")
                    .arg(nome_tecnico(m_, k).toHtmlEscaped())
                    .arg(c.pontos_pais);
    // The career, newest season first, a page at a time.
    pagina_ = carreira_tecnico(m_, k, inicio);
    // Wraps text in a table cell, optionally bold and right-aligned. For example, ("12", false,
    // true) gives <td align="right">12</td>.
    const auto celula_html = [](const QString& s, bool negrito = false, bool direita = false) {
        return QStringLiteral("<td%1>%2%3%4</td>")
            .arg(direita ? QStringLiteral(" align=\"right\"") : QString(), negrito ? QStringLiteral("<b>") : QString(),
                 s, negrito ? QStringLiteral("</b>") : QString());
    };
    t += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\"><tr>");
    // Captions of at most two characters are right-aligned: J, V, D and PR. "Ano" and "Clube" stay
    // left, matching the data cells below.
    for (const char* cab : {"Ano", "Clube", "J", "V", "D", "PR"})
        t += celula_html(QString::fromUtf8(cab), true, std::strlen(cab) <= 2 && std::strcmp(cab, "Ano") != 0);
    t += QStringLiteral("</tr>");
    for (const linha_carreira_& l : pagina_.linhas) {
        // Club names are HTML-escaped before going into the markup. An invalid club index leaves
        // the cell empty.
        const QString clube = indice_valido(m_.times, l.clube)
                                  ? texto_qt(m_.times[static_cast<std::size_t>(l.clube)].nome.utf8()).toHtmlEscaped()
                                  : QString();
        t += QStringLiteral("<tr>") + celula_html(texto_qt(l.ano)) + celula_html(clube) +
             celula_html(QString::number(l.jogos), false, true) + celula_html(QString::number(l.vitorias), false, true) +
             celula_html(QString::number(l.derrotas), false, true) + celula_html(QString::number(l.pontos), false, true) +
             QStringLiteral("</tr>");
    }
    // The label spans the Ano and Clube columns, so the four totals line up under J, V, D and PR.
    t += QStringLiteral("<tr><td colspan=\"2\"><b>Total na carreira:</b></td>") +
         celula_html(QString::number(pagina_.jogos), true, true) + celula_html(QString::number(pagina_.vitorias), true, true) +
         celula_html(QString::number(pagina_.derrotas), true, true) + celula_html(QString::number(pagina_.pontos), true, true) +
         QStringLiteral("</tr></table>");
    // Each button is visible only when carreira_tecnico gives a non-negative start for that
    // direction.
    anterior_->setVisible(pagina_.anterior >= 0);
    proximo_->setVisible(pagina_.proximo >= 0);
    // The titles, one line per competition, counted from the coaches' title register (champions only).
    std::int32_t n[17] = {};
    // Only this coach's entries with colocacao 1 count. Lower places in the register are skipped.
    for (const titulo_tecnico_& r : m_.titulos_tecnicos) {
        if (r.tecnico != k || r.colocacao != 1) continue;
        const bool sul = r.pais == 0; // the continental slot: 0 South America, 1 Europe
        // Types 4, 6 and 10 split into neighbouring slots by continent. For example, type 6 with
        // pais 0 counts in n[3] ("Sul-Americana:"), and otherwise in n[4] ("Liga Europa:").
        switch (r.tipo) {
        case 5:
            ++n[0];
            break;
        case 4:
            ++n[sul ? 1 : 2];
            break;
        case 6:
            ++n[sul ? 3 : 4];
            break;
        case 10:
            ++n[sul ? 5 : 6];
            break;
        case 7:
            ++n[7];
            break;
        case 8:
            ++n[8];
            break;
        case 9:
            ++n[9];
            break;
        case 1:
            // Divisions 1 to 4 go to slots 10 to 13. For example, divisao 2 counts in n[11]
            // ("Nacional 2ª divisão:"). Other division numbers are not counted.
            if (r.divisao >= 1 && r.divisao <= 4) ++n[9 + r.divisao];
            break;
        case 2:
            ++n[14];
            break;
        case 3:
            ++n[15];
            break;
        // Types with no slot here are left out of the title lines.
        default:
            break;
        }
    }
    // nomes[i] is the caption for n[i]. The two arrays must stay in the same order.
    static const char* const nomes[] = {"Mundial:",
                                        "Libertadores:",
                                        "Liga Campeões:",
                                        "Sul-Americana:",
                                        "Liga Europa:",
                                        "Recopa Sul-Americana:",
                                        "Recopa Europeia:",
                                        "Copa do Mundo:",
                                        "Copa América:",
                                        "Eurocopa:",
                                        "Nacional 1ª divisão:",
                                        "Nacional 2ª divisão:",
                                        "Nacional 3ª divisão:",
                                        "Nacional 4ª divisão:",
                                        "Copa:",
                                        "Estadual:"};
    t += QStringLiteral("<br><b>Títulos</b><br>");
    // All sixteen lines are written, including the competitions with zero titles.
    for (int i = 0; i < 16; ++i)
        t += QString::fromUtf8(nomes[i]) + QStringLiteral(" %1<br>").arg(n[i]);
    detalhes_->setText(t);
}
