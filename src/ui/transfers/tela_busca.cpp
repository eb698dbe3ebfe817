/*
 * Builds a modal search dialog: the constructor creates the criteria combos, check boxes, name
 * field, "Procurar" button, result label and a QTableView over a modelo_busca, and connects them.
 * procura reads the controls through criterios, runs procura_jogadores and hands the found indices
 * to the model. Clicks on the Passe header reorder the model, and crescente_ switches the
 * direction each time. The selection enables "Ver clube do jogador", and pede_clube emits
 * ver_clube with the chosen player's club.
 */
#include "transfers/tela_busca.h"

#include "match/tema_partida.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "transfers/modelo_busca.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <span>

namespace {

// The object name ties these labels to the QLabel#rotulo_criterio rule in the dialog's style
// sheet.
QLabel* rotulo(const QString& texto, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(QStringLiteral("rotulo_criterio"));
    return r;
}

// Adds the choices, each carrying its value, then "Qualquer" (busca_qualquer), which is selected.
template <class T> void preenche(QComboBox& c, const T& textos) {
    // Each choice carries its position from 0 as data, so the value sent is the index into textos;
    // "Qualquer" comes last and starts selected.
    int i = 0;
    for (const auto& t : textos)
        c.addItem(texto_qt(t), i++);
    c.addItem(QStringLiteral("Qualquer"), busca_qualquer);
    c.setCurrentIndex(c.count() - 1);
}

} // namespace

// Each combo gets an object name and shows at most 20 items before scrolling.
QComboBox* tela_busca::combo(const char* nome) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMaxVisibleItems(20);
    return c;
}

tela_busca::tela_busca(const Mundo& m, const recursos_jogo& recursos, QWidget* pai)
    : QDialog(pai), m_(m), recursos_(recursos) {
    setObjectName(QStringLiteral("tela_busca"));
    setWindowTitle(QStringLiteral("Procurar jogador"));
    setModal(true);
    // The style rules are appended to the match style sheet and pick widgets by the object names
    // set below.
    setStyleSheet(folha_estilo_partida() + QStringLiteral(R"(
QLabel#rotulo_criterio { color: white; font-weight: bold; }
QLabel#dica_nome { color: #CFE3C8; font-style: italic; }
QLabel#resultado { color: #FFE36B; font-size: 11pt; font-weight: bold; }
QCheckBox { color: white; }
QPushButton#fechar { padding: 2px 8px; min-width: 14px; }
)"));

    // fechar_ is passed to topo_com_fechar and then connected, so the close button rejects the
    // dialog.
    QHBoxLayout* topo = topo_com_fechar(QStringLiteral("Procurar jogador"), this, fechar_);
    connect(fechar_, &QPushButton::clicked, this, &QDialog::reject);

    posicao_ = combo("posicao");
    preenche(*posicao_, nomes_posicoes);
    forca_ = combo("forca");
    // The range texts are only labels: the criteria get positions 0 to 4 or busca_qualquer, and
    // procura_jogadores must read them in the same order.
    preenche(*forca_, std::array<std::string_view, 5>{"1..10", "11..30", "31..50", "51..70", "71..100"});
    idade_ = combo("idade");
    preenche(*idade_, std::array<std::string_view, 3>{"16..25", "26..36", "37>"});
    valor_ = combo("valor");
    preenche(*valor_,
             std::array<std::string_view, 7>{"1 mil => 100 mil", "101 mil => 500 mil", "501 mil => 1 milhão ",
                                             "1 milhão => 3 milhões", "3 milhões => 5 milhões",
                                             "5 milhões => 10 milhões", "mais 10 milhões"});
    caract1_ = combo("caract1");
    preenche(*caract1_, nomes_habilidades);
    caract2_ = combo("caract2");
    preenche(*caract2_, nomes_habilidades);
    nacionalidade_ = combo("nacionalidade");
    // Only the first pais_personalizado names are offered, so each entry's position equals its
    // country index.
    preenche(*nacionalidade_, std::span<const std::string_view>(nomes_paises.data(), pais_personalizado));
    lado_ = combo("lado");
    preenche(*lado_, nomes_lados);
    nome_ = new QLineEdit(this);
    nome_->setObjectName(QStringLiteral("nome"));
    nome_->setMaxLength(20);

    auto* criterios = new QGridLayout;
    criterios->setHorizontalSpacing(8);
    criterios->setVerticalSpacing(4);
    // Puts the label right-aligned in grid column 2c and the control in column 2c+1. For example,
    // linha(2, 1, ...) puts the label at (2, 2) and the control at (2, 3).
    const auto linha = [&](int l, int c, const QString& texto, QWidget* w) {
        criterios->addWidget(rotulo(texto, this), l, c * 2, Qt::AlignRight);
        criterios->addWidget(w, l, c * 2 + 1);
    };
    linha(0, 0, QStringLiteral("Posição:"), posicao_);
    linha(1, 0, QStringLiteral("Força:"), forca_);
    linha(2, 0, QStringLiteral("Idade:"), idade_);
    linha(3, 0, QStringLiteral("Valor:"), valor_);
    linha(0, 1, QStringLiteral("Caract.1:"), caract1_);
    linha(1, 1, QStringLiteral("Caract. 2:"), caract2_);
    linha(2, 1, QStringLiteral("Nacionalidade:"), nacionalidade_);
    linha(3, 1, QStringLiteral("Lado:"), lado_);
    linha(4, 0, QStringLiteral("Nome:"), nome_);
    auto* dica_nome = new QLabel(QStringLiteral("(deixe em branco para qualquer)"), this);
    dica_nome->setObjectName(QStringLiteral("dica_nome"));
    // The hint spans columns 2 and 3 of row 4, beside the name field.
    criterios->addWidget(dica_nome, 4, 2, 1, 2);
    // Only the control columns stretch; the label columns keep their natural width.
    criterios->setColumnStretch(1, 1);
    criterios->setColumnStretch(3, 1);

    so_venda_ = new QCheckBox(QStringLiteral("Só mostrar jogadores à venda"), this);
    so_venda_->setObjectName(QStringLiteral("so_venda"));
    so_emprestimo_ = new QCheckBox(QStringLiteral("Só mostrar disponíveis para empréstimo"), this);
    so_emprestimo_->setObjectName(QStringLiteral("so_emprestimo"));
    so_estrela_ = new QCheckBox(QStringLiteral("Só mostrar jogadores com estrela"), this);
    so_estrela_->setObjectName(QStringLiteral("so_estrela"));
    so_pais_ = new QCheckBox(QStringLiteral("Só mostrar jogadores atuando no(a):"), this);
    so_pais_->setObjectName(QStringLiteral("so_pais"));
    pais_clube_ = combo("pais_clube");
    // Unlike the other combos, this one carries each world country's code as data, not its
    // position.
    for (const pais_& p : m_.paises)
        pais_clube_->addItem(texto_qt(nome_pais(p.pais)), p.pais);
    // Brazil is preselected when the world has it; otherwise the first country is.
    const int brasil = pais_clube_->findData(pais_brasil);
    pais_clube_->setCurrentIndex(brasil >= 0 ? brasil : 0);
    pais_clube_->setMinimumWidth(180);
    // The box stays disabled until so_pais_ is checked, through the toggled connection below.
    pais_clube_->setEnabled(false);
    connect(so_pais_, &QCheckBox::toggled, pais_clube_, &QWidget::setEnabled);
    // A world built by the user has one country of its own: the choice would mean nothing.
    const bool personalizado = m_.estado.pais_principal == pais_personalizado || m_.paises.empty();
    so_pais_->setVisible(!personalizado);
    pais_clube_->setVisible(!personalizado);
    auto* marcas = new QGridLayout;
    marcas->addWidget(so_venda_, 0, 0);
    marcas->addWidget(so_emprestimo_, 1, 0);
    marcas->addWidget(so_estrela_, 0, 1);
    auto* pais = new QHBoxLayout;
    pais->addWidget(so_pais_);
    pais->addWidget(pais_clube_);
    pais->addStretch(1);
    marcas->addLayout(pais, 1, 1);

    procurar_ = new QPushButton(QStringLiteral("Procurar"), this);
    procurar_->setObjectName(QStringLiteral("procurar"));
    // As the default button, "Procurar" runs on Enter. ver_clube_ turns off autoDefault so Enter
    // never opens a club.
    procurar_->setDefault(true);
    connect(procurar_, &QPushButton::clicked, this, &tela_busca::procura);
    resultado_ = new QLabel(this);
    resultado_->setObjectName(QStringLiteral("resultado"));
    auto* acao = new QHBoxLayout;
    acao->addWidget(procurar_);
    acao->addSpacing(12);
    acao->addWidget(resultado_, 1);

    modelo_ = new modelo_busca(m_, recursos_, this);
    lista_ = new QTableView(this);
    lista_->setObjectName(QStringLiteral("lista_jogadores"));
    lista_->setModel(modelo_);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setWordWrap(false);
    lista_->setShowGrid(false);
    lista_->verticalHeader()->hide();
    lista_->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView* h = lista_->horizontalHeader();
    h->setHighlightSections(false);
    h->setSectionsClickable(true);
    // Every column has a fixed width except player and club, which stretch to share the rest.
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionResizeMode(modelo_busca::col_jogador, QHeaderView::Stretch);
    h->setSectionResizeMode(modelo_busca::col_clube, QHeaderView::Stretch);
    const std::pair<int, int> larguras[] = {
        {modelo_busca::col_bandeira, 26}, {modelo_busca::col_estrela, 22}, {modelo_busca::col_posicao, 26},
        {modelo_busca::col_lado, 26},     {modelo_busca::col_forca, 34},   {modelo_busca::col_idade, 46},
        {modelo_busca::col_salario, 82},  {modelo_busca::col_passe, 96},   {modelo_busca::col_caract, 88},
        {modelo_busca::col_venda, 64},    {modelo_busca::col_gols, 70},
    };
    for (const auto& [coluna, largura] : larguras)
        lista_->setColumnWidth(coluna, largura);
    // Sorting comes only from this handler; the view's own sorting is never turned on.
    connect(h, &QHeaderView::sectionClicked, this, &tela_busca::clique_cabecalho);

    ver_clube_ = new QPushButton(QStringLiteral("Ver clube do jogador"), this);
    ver_clube_->setObjectName(QStringLiteral("ver_clube"));
    ver_clube_->setAutoDefault(false);
    ver_clube_->setEnabled(false);
    connect(ver_clube_, &QPushButton::clicked, this, &tela_busca::pede_clube);
    connect(lista_, &QTableView::doubleClicked, this, &tela_busca::pede_clube);
    // Index 0 counts as no player, as it does in pede_clube. The button is checked again on model
    // reset, since a reset drops the selection.
    connect(lista_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ver_clube_->setEnabled(jogador_escolhido() > 0); });
    connect(modelo_, &QAbstractItemModel::modelReset, this,
            [this] { ver_clube_->setEnabled(jogador_escolhido() > 0); });
    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    baixo->addWidget(ver_clube_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(14, 10, 14, 12);
    l->setSpacing(8);
    l->addLayout(topo);
    l->addLayout(criterios);
    l->addLayout(marcas);
    l->addLayout(acao);
    l->addWidget(lista_, 1);
    l->addLayout(baixo);
    aplica_paleta(*this);
    resize(1000, 680);
}

// Each combo value is a position or busca_qualquer. The name goes into the criteria as UTF-8.
criterios_ tela_busca::criterios() const {
    criterios_ c;
    c.posicao = posicao_->currentData().toInt();
    c.forca = forca_->currentData().toInt();
    c.idade = idade_->currentData().toInt();
    c.valor = valor_->currentData().toInt();
    c.habilidade1 = caract1_->currentData().toInt();
    c.habilidade2 = caract2_->currentData().toInt();
    c.nacionalidade = nacionalidade_->currentData().toInt();
    c.nome = nome_->text().toStdString();
    c.lado = lado_->currentData().toInt();
    c.so_a_venda = so_venda_->isChecked();
    c.so_emprestimo = so_emprestimo_->isChecked();
    c.so_estrela = so_estrela_->isChecked();
    // isHidden reads the widget's own hidden flag, so the check also works before the dialog is
    // shown. pais_clube keeps its criterios_ default unless the box is visible, checked and the
    // list has countries.
    if (!so_pais_->isHidden() && so_pais_->isChecked() && pais_clube_->count() > 0)
        c.pais_clube = pais_clube_->currentData().toInt();
    return c;
}

// repaint draws "Procurando ..." at once, because the search blocks the GUI thread and no events
// run until it ends. The count is read before the vector is moved into the model. Setting
// crescente_ to true makes the first Passe click after a search sort upward.
void tela_busca::procura() {
    resultado_->setText(QStringLiteral("Procurando ..."));
    resultado_->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<std::int32_t> achados = procura_jogadores(m_, criterios());
    QApplication::restoreOverrideCursor();
    const std::size_t n = achados.size();
    modelo_->define_jogadores(std::move(achados));
    crescente_ = true;
    resultado_->setText(n == 0 ? QStringLiteral("Nenhum jogador encontrado")
                               : QStringLiteral("%1 jogadores encontrados").arg(n));
}

// Under SingleSelection, the first selected row is the only one.
std::int32_t tela_busca::jogador_escolhido() const {
    const QModelIndexList linhas = lista_->selectionModel()->selectedRows();
    return linhas.isEmpty() ? -1 : modelo_->jogador_da_linha(linhas.first().row());
}

// Emits nothing unless the player index is above 0, is valid and the player's team is valid. A
// double-click is handled through the current selection, not the clicked index.
void tela_busca::pede_clube() {
    const std::int32_t p = jogador_escolhido();
    if (p <= 0 || !indice_valido(m_.jogadores, p)) return;
    const std::int32_t clube = m_.jogadores[static_cast<std::size_t>(p)].time;
    if (!indice_valido(m_.times, clube)) return;
    emit ver_clube(clube, p);
}

// Clicks on any other header are ignored. Each sort flips crescente_, so successive clicks go up,
// then down, then up.
void tela_busca::clique_cabecalho(int coluna) {
    if (coluna != modelo_busca::col_passe) return;
    modelo_->ordena_por_passe(crescente_);
    crescente_ = !crescente_;
}

// The whole background comes from pinta_fundo with the game resources; the event argument is not
// used.
void tela_busca::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, recursos_);
}
