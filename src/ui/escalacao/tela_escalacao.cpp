/*
 * Provides a modal dialog where the coach of one club builds a match line-up. The constructor
 * opens estado_ with abre_escalacao_humana, monta builds and wires every widget, and the
 * constructor then loads the tactics, the optional default line-up, the squad rows, the opponent
 * and the shirt sets. Drops from the list and the pitch arrive through solta_linha, solta_camisa
 * and solta_no_campo, which change estado_ through the line-up helpers. After each successful
 * change, atualiza_lugares refreshes the formation label, the status columns, the situation line
 * and the pitch. The tactics, captain, taker and shirt choices write directly into the club's
 * record in s_.mundo.times. jogar stores the line-up and accepts the dialog, while reject saves
 * the default line-up when its box is ticked.
 */
#include "escalacao/tela_escalacao.h"

#include "database/imagens_clube.h"
#include "escalacao/campo_escalacao.h"
#include "escalacao/dialogo_taticas.h"
#include "escalacao/icones_escalacao.h"
#include "escalacao/lista_escalacao.h"
#include "match/em_campo.h"
#include "match/tema_partida.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "persistence/opcoes.h"
#include "principal/icones_principal.h"
#include "setup/sessao.h"
#include "widgets/rotulo_html.h"
#include "world/formatacao.h"
#include "world/nomes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

// The order must match the entries returned by colunas_elenco, because preenche_lista indexes each
// row's cells with these values and sizes each row as col_id + 1.
enum coluna {
    col_status,
    col_posicao,
    col_condicao,
    col_nome,
    col_funcao,
    col_forca,
    col_energia,
    col_lado,
    col_passe,
    col_gols,
    col_car,
    col_idade,
    col_moral,
    col_nxstatus,
    col_id,
};

// There is one entry per coluna value, in the same order, so col_gols and the other indexes used
// with setColumnHidden and define_celula land on the right column.
std::vector<coluna_grade> colunas_elenco() {
    const auto centro = Qt::AlignCenter;
    const auto esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    return {
        // Widths are minimums: each column grows to its header and widest cell, the name takes the rest.
        {QStringLiteral("status"), QString(), false, true, QStringLiteral("nxstatus"), centro, 22},
        {QStringLiteral("posicao"), QStringLiteral("P"), false, true, QString(), centro, 20},
        {QStringLiteral("condicao"), QString(), false, true, QString(), centro, 22},
        {QStringLiteral("nxnome"), QStringLiteral("Nome"), false, true, QString(), esquerda, 0},
        {QStringLiteral("funcao"), QStringLiteral("Função"), false, true, QString(), esquerda, 0},
        {QStringLiteral("nxforca"), QStringLiteral("F"), false, true, QString(), centro, 24},
        {QStringLiteral("energia"), QStringLiteral("Energia"), false, true, QString(), centro, 60},
        {QStringLiteral("lado"), QStringLiteral("Lado"), false, true, QString(), centro, 0},
        {QStringLiteral("passe"), QStringLiteral("Passe"), false, true, QString(), direita, 0},
        {QStringLiteral("gols"), QStringLiteral("G"), false, true, QString(), centro, 22},
        {QStringLiteral("car"), QStringLiteral("Car."), false, true, QString(), esquerda, 0},
        {QStringLiteral("idade"), QStringLiteral("I"), false, true, QString(), centro, 22},
        {QStringLiteral("moral"), QStringLiteral("M"), false, true, QString(), centro, 24},
        {QStringLiteral("nxstatus"), QStringLiteral("nxstatus"), true, true, QString(), esquerda, 0},
        {QStringLiteral("id"), QStringLiteral("id"), true, true, QString(), esquerda, 0},
    };
}

// The club colour is packed with red in the low byte and blue in the third. For example, 0x102030
// gives QColor(0x30, 0x20, 0x10).
QColor cor_clube(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QLabel* rotulo_campo(const QString& texto, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setStyleSheet(QStringLiteral("color: #F2F2E6; font-weight: bold;"));
    return r;
}

QComboBox* combo(const char* nome, const QStringList& itens, QWidget* pai) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    return c;
}

// Goals of each player for his club this season.
std::map<std::int32_t, std::int32_t> gols_da_temporada(const Mundo& m, std::int32_t clube) {
    std::map<std::int32_t, std::int32_t> gols;
    // Goals are summed because a player can have several records for the same club and season.
    // Players with no record are absent from the map, and preenche_lista shows 0 for them.
    for (const estatistica_temporada_& e : m.arquivo.estatisticas_temporada)
        if (e.clube == clube && e.temporada == m.estado.temporada) gols[e.jogador] += e.gols;
    return gols;
}

} // namespace

tela_escalacao::tela_escalacao(sessao& s, std::int32_t clube, QWidget* pai)
    : QDialog(pai), s_(s), estado_(abre_escalacao_humana(s.mundo, clube)) {
    setObjectName(QStringLiteral("tela_escalacao"));
    setWindowTitle(QStringLiteral("Escalação"));
    setStyleSheet(folha_estilo_partida());
    setModal(true);
    monta();

    Mundo& m = s_.mundo;
    if (estado_.clube >= 0) {
        const time_& t = m.times[static_cast<std::size_t>(estado_.clube)];
        // The clamps keep a stored value outside the combo's three, two or three items from
        // selecting nothing.
        estilo_->setCurrentIndex(std::clamp(t.estilo_jogo, 0, 2));
        foco_->setCurrentIndex(std::clamp(t.foco_ataque, 0, 1));
        marcacao_->setCurrentIndex(std::clamp(t.marcacao, 0, 2));
    }
    {
        // Ticking the box from the option is no change of the option: nothing is written.
        const QSignalBlocker sem_sinal(padrao_);
        padrao_->setChecked(m.estado.opescalacao != 0);
    }
    // The default line-up is loaded before the list is filled, so the status cells and greyed rows
    // reflect it from the start.
    if (m.estado.opescalacao) carrega_escalacao_padrao(m, estado_);
    preenche_lista();
    mostra_adversario();
    monta_camisas();
    atualiza_lugares();
    aplica_paleta(*this);
}

void tela_escalacao::monta() {
    Mundo& m = s_.mundo;
    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(12, 10, 12, 10);
    raiz->setSpacing(14);

    // Left: the club, the opponent, the squad, the settings and the way out; right: the pitch.
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(6); // the height is the pitch's: every pixel goes to the list
    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo_titulo(nome_clube_qt(m, estado_.clube), this));
    topo->addStretch();
    topo->addWidget(rotulo_campo(QStringLiteral("Adversário:"), this), 0, Qt::AlignVCenter);
    escudo_ = new QLabel(this);
    escudo_->setObjectName(QStringLiteral("escudo_adversario"));
    escudo_->setFixedSize(34, 34);
    topo->addWidget(escudo_);
    adversario_ = new rotulo_html(this);
    adversario_->setObjectName(QStringLiteral("adversario"));
    topo->addWidget(adversario_, 0, Qt::AlignVCenter);
    esquerda->addLayout(topo);

    lista_ = new lista_escalacao(colunas_elenco(), this);
    lista_->setObjectName(QStringLiteral("lista_elenco"));
    lista_->setMinimumSize(650, 300);
    lista_->modelo()->define_cores_alternadas(QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFB, 0xDC));
    // When estado_.selecao is set, the goals column is hidden.
    if (estado_.selecao) lista_->setColumnHidden(col_gols, true);
    // Only players who are in estado_ and whose nxstatus is at most nx_banco can be dragged. For
    // any other player the list emits arrasto_recusado, and the handler below explains the
    // refusal.
    lista_->define_arrastavel([this](std::int32_t p) {
        const linha_elenco_* l = linha_de(std::as_const(estado_), p);
        return l && l->nxstatus <= nx_banco;
    });
    esquerda->addWidget(lista_, 1);
    dica_ = new QLabel(this);
    dica_->setObjectName(QStringLiteral("dica_jogador"));
    dica_->setStyleSheet(QStringLiteral("color: #FFE36B; font-weight: bold;"));
    dica_->setMinimumHeight(18);
    esquerda->addWidget(dica_);
    // Why the last drop changed nothing.
    aviso_ = new QLabel(this);
    aviso_->setObjectName(QStringLiteral("aviso"));
    aviso_->setStyleSheet(QStringLiteral("color: #FFB0A0; font-weight: bold;"));
    aviso_->setWordWrap(true);
    aviso_->setMinimumHeight(18);
    esquerda->addWidget(aviso_);
    // The empty shirts (and why) and the tired starters, kept up to date with the places.
    situacao_ = new QLabel(this);
    situacao_->setObjectName(QStringLiteral("situacao"));
    situacao_->setStyleSheet(QStringLiteral("color: #FFC89A; font-weight: bold;"));
    situacao_->setWordWrap(true);
    esquerda->addWidget(situacao_);
    // The hint line follows the list's current row, including changes made from the keyboard.
    connect(lista_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { mostra_dica_linha(); });

    auto* painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("painel"));
    auto* grade = new QGridLayout(painel);
    grade->setHorizontalSpacing(10);
    grade->setVerticalSpacing(6);
    estilo_ = combo("estilo_jogo",
                    {QStringLiteral("Jogo equilibrado"), QStringLiteral("Ataque total"),
                     QStringLiteral("Contra-ataque (retranca)")},
                    painel);
    foco_ =
        combo("concentrar_ataques", {QStringLiteral("Pelo meio"), QStringLiteral("Pelas laterais")}, painel);
    marcacao_ =
        combo("tipo_marcacao",
              {QStringLiteral("Leve"), QStringLiteral("Pesada"), QStringLiteral("Muito pesada")}, painel);
    batedor_ = combo("cobranca_faltas", {}, painel);
    capitao_ = combo("capitao", {}, painel);
    for (QComboBox* c : {batedor_, capitao_})
        c->setMinimumWidth(220);
    grade->addWidget(rotulo_campo(QStringLiteral("Estilo de jogo:"), painel), 0, 0);
    grade->addWidget(estilo_, 0, 1);
    grade->addWidget(rotulo_campo(QStringLiteral("Concentrar ataques:"), painel), 1, 0);
    grade->addWidget(foco_, 1, 1);
    grade->addWidget(rotulo_campo(QStringLiteral("Tipo da marcação:"), painel), 2, 0);
    grade->addWidget(marcacao_, 2, 1);
    grade->addWidget(rotulo_campo(QStringLiteral("Cobrança faltas:"), painel), 0, 2);
    grade->addWidget(batedor_, 0, 3);
    grade->addWidget(rotulo_campo(QStringLiteral("Capitão:"), painel), 1, 2);
    grade->addWidget(capitao_, 1, 3);
    grade->addWidget(rotulo_campo(QStringLiteral("Uniforme:"), painel), 2, 2);
    auto* uniformes = new QHBoxLayout;
    camisas_ = new QButtonGroup(this);
    // The button ids 1..3 are the shirt set numbers that idClicked passes to troca_camisa. Each
    // button stays hidden until monta_camisas finds an image for its set.
    for (int c = 1; c <= 3; ++c) {
        auto* r = new QRadioButton(painel);
        r->setObjectName(QStringLiteral("camisa%1").arg(c));
        r->setToolTip(QStringLiteral("Uniforme %1").arg(c));
        r->setIconSize(QSize(26, 26));
        r->hide();
        camisas_->addButton(r, c);
        uniformes->addWidget(r);
        uniformes->addSpacing(8);
    }
    uniformes->addStretch();
    grade->addLayout(uniformes, 2, 3);
    padrao_ = new QCheckBox(QStringLiteral("Escalação padrão"), painel);
    padrao_->setObjectName(QStringLiteral("escalacao_padrao"));
    padrao_->setStyleSheet(QStringLiteral("color: #F2F2E6; font-weight: bold;"));
    auto* taticas = new QPushButton(QStringLiteral("Táticas salvas"), painel);
    taticas->setObjectName(QStringLiteral("taticas_salvas"));
    grade->addWidget(padrao_, 3, 0, 1, 2);
    grade->addWidget(taticas, 3, 3, Qt::AlignRight);
    raiz->addLayout(esquerda, 1);

    // The automatic selection and the way out stay on the left, under the list, so that the screen with
    // its pitch fits the height of a 1366 x 768 screen.
    auto* linha_auto = new QHBoxLayout;
    linha_auto->addWidget(rotulo_campo(QStringLiteral("Seleção tática automática:"), this));
    automatica_ = new QComboBox(this);
    automatica_->setObjectName(QStringLiteral("selecao_automatica"));
    // Each item's data holds its formation number, starting at 1, and escolhe_formacao reads this
    // data rather than the item's index.
    for (std::int32_t f = 1; f <= num_formacoes_humanas; ++f)
        automatica_->addItem(texto_qt(nomes_formacoes_humanas[static_cast<std::size_t>(f)]), f);
    automatica_->setPlaceholderText(QStringLiteral("Seleção tática automática"));
    // The combo starts with no item, showing the placeholder, until a formation is applied.
    automatica_->setCurrentIndex(-1);
    automatica_->setMinimumWidth(130);
    linha_auto->addWidget(automatica_);
    completar_ = new QPushButton(QStringLiteral("Completar escalação"), this);
    completar_->setObjectName(QStringLiteral("completar"));
    completar_->setToolTip(
        QStringLiteral("Preenche as camisas vazias com os melhores jogadores disponíveis para cada posição, "
                       "sem tirar ninguém do time titular"));
    // Without this, the button could take Enter while it has focus, and Enter should stay with the
    // default "Jogar >>" button.
    completar_->setAutoDefault(false);
    linha_auto->addWidget(completar_);
    linha_auto->addStretch();
    formacao_ = new QLabel(this);
    formacao_->setObjectName(QStringLiteral("formacao"));
    formacao_->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 13pt; font-weight: bold;"));
    linha_auto->addWidget(formacao_);
    esquerda->addLayout(linha_auto);
    esquerda->addWidget(painel);

    campo_ = new campo_escalacao(m, estado_, this);
    campo_->setObjectName(QStringLiteral("campo"));
    raiz->addWidget(campo_, 0, Qt::AlignTop);

    auto* botoes = new QHBoxLayout;
    auto* administra = new QPushButton(QStringLiteral("<< Administrar Time "), this);
    administra->setObjectName(QStringLiteral("administrar"));
    auto* joga = new QPushButton(QStringLiteral("Jogar >>"), this);
    joga->setObjectName(QStringLiteral("jogar"));
    joga->setDefault(true);
    for (QPushButton* b : {administra, joga})
        b->setMinimumSize(150, 30);
    botoes->addWidget(administra);
    botoes->addStretch();
    botoes->addWidget(joga);
    esquerda->addLayout(botoes);

    // activated fires only on user choices, so the setCurrentIndex calls in the constructor and in
    // escolhe_formacao never write back into the club record.
    connect(automatica_, &QComboBox::activated, this,
            [this](int i) { escolhe_formacao(automatica_->itemData(i).toInt()); });
    // The estilo, foco and marcação combos store their item index directly into the club record,
    // and they do nothing when the club is negative.
    connect(estilo_, &QComboBox::activated, this, [this](int i) {
        if (estado_.clube >= 0) s_.mundo.times[static_cast<std::size_t>(estado_.clube)].estilo_jogo = i;
    });
    connect(foco_, &QComboBox::activated, this, [this](int i) {
        if (estado_.clube >= 0) s_.mundo.times[static_cast<std::size_t>(estado_.clube)].foco_ataque = i;
    });
    connect(marcacao_, &QComboBox::activated, this, [this](int i) {
        if (estado_.clube >= 0) s_.mundo.times[static_cast<std::size_t>(estado_.clube)].marcacao = i;
    });
    // The captain and taker combos store the player number held in the chosen item's data.
    connect(capitao_, &QComboBox::activated, this, [this](int i) {
        if (estado_.clube >= 0)
            s_.mundo.times[static_cast<std::size_t>(estado_.clube)].capitao = capitao_->itemData(i).toInt();
    });
    connect(batedor_, &QComboBox::activated, this, [this](int i) {
        if (estado_.clube >= 0)
            s_.mundo.times[static_cast<std::size_t>(estado_.clube)].batedor = batedor_->itemData(i).toInt();
    });
    connect(camisas_, &QButtonGroup::idClicked, this, [this](int c) { troca_camisa(c); });
    // The option is written both to the world state and, when a file path is set, to the options
    // file. The QSignalBlocker in the constructor keeps the initial tick from taking this path.
    connect(padrao_, &QCheckBox::toggled, this, [this](bool ligado) {
        s_.mundo.estado.opescalacao = ligado ? 1 : 0;
        if (!s_.arquivo_opcoes.empty()) grava_opcao_ligada(s_.arquivo_opcoes, "opescalacao", ligado);
    });
    connect(taticas, &QPushButton::clicked, this, &tela_escalacao::abre_taticas);
    connect(completar_, &QPushButton::clicked, this, &tela_escalacao::completa);
    connect(administra, &QPushButton::clicked, this, &tela_escalacao::administrar);
    // A lambda is used here because jogar returns bool, which the clicked signal does not use.
    connect(joga, &QPushButton::clicked, this, [this] { jogar(); });
    connect(lista_, &lista_escalacao::arrasto_recusado, this, [this](std::int32_t p) {
        // The refusal is explained with the player's own hint when there is one, and with the
        // generic notice otherwise.
        const std::string dica = dica_jogador(s_.mundo, p, estado_.selecao);
        avisa(dica.empty() ? QString::fromUtf8(aviso_nao_escalavel) : texto_qt(dica));
    });
    connect(lista_, &lista_escalacao::arrasto_perdido, this,
            [this] { avisa(QString::fromUtf8(aviso_solte_na_camisa)); });
    // These three pitch signals route every drop made on the pitch to the matching solta_ method.
    connect(campo_, &campo_escalacao::linha_solta, this, &tela_escalacao::solta_linha);
    connect(campo_, &campo_escalacao::camisa_solta, this, &tela_escalacao::solta_camisa);
    connect(campo_, &campo_escalacao::camisa_no_campo, this, &tela_escalacao::solta_no_campo);
}

void tela_escalacao::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, s_.recursos);
}

void tela_escalacao::preenche_lista() {
    Mundo& m = s_.mundo;
    // The map is built once per fill, so each row only looks its player up.
    const auto gols = gols_da_temporada(m, estado_.clube);
    std::vector<std::vector<celula_grade>> linhas;
    capitao_->clear();
    batedor_->clear();
    for (const linha_elenco_& l : estado_.linhas) {
        // Each squad line indexes m.jogadores directly by its player number.
        jogador_& j = m.jogadores[static_cast<std::size_t>(l.jogador)];
        const QString nome = texto_qt(j.nome.utf8());
        // The transfer value is scaled down by escala_dinheiro and clamped to 0..INT32_MAX, so a
        // huge value still fits the int32 cell.
        const auto passe = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(j.passe / escala_dinheiro, 0, std::numeric_limits<std::int32_t>::max()));
        const auto g = gols.find(l.jogador);
        const texto_celula car = texto_habilidades(j);
        std::vector<celula_grade> c(col_id + 1);
        // The sort key packs ordem, then strength, then energy. For example, ordem 2, strength 75
        // and energy 90 give 2075090, which holds as long as strength and energy stay below 1000.
        c[col_posicao] =
            celula(texto_qt(letra_posicao(j.posicao)), l.ordem * 1000000 + j.forca * 1000 + j.energia);
        c[col_condicao].icone = icone_condicao(condicao_de(m, l.jogador), s_.pasta);
        c[col_condicao].ordem = static_cast<int>(condicao_de(m, l.jogador));
        c[col_nome] = celula(nome, {}, texto_qt(nome_posicao(j.posicao)));
        c[col_funcao] = celula(texto_qt(nome_funcao(j.posicao, j.funcao)));
        c[col_forca] = celula(QString::number(j.forca), j.forca);
        c[col_energia] = celula(QString(), j.energia, QStringLiteral("%1%").arg(j.energia));
        c[col_lado] = celula(texto_qt(letra_lado(j.lado)));
        c[col_passe] = celula(texto_qt(dinheiro_k(passe)), passe, texto_qt(dinheiro_extenso(passe)));
        const std::int32_t ng = g == gols.end() ? 0 : g->second;
        c[col_gols] = celula(QString::number(ng), ng);
        c[col_car] = celula(texto_qt(car.texto), {}, texto_qt(car.dica));
        c[col_idade] = celula(QString::number(j.idade), j.idade);
        c[col_moral].icone = icone_moral(j.moral);
        c[col_moral].ordem = j.moral;
        c[col_id] = celula(QString::number(l.jogador), l.jogador);
        linhas.push_back(std::move(c));
        const QString item = nome + QStringLiteral(" - ") + texto_qt(nome_posicao(j.posicao));
        // The captain and taker combos are refilled alongside the rows and carry the player number
        // as item data.
        capitao_->addItem(item, l.jogador);
        batedor_->addItem(item, l.jogador);
    }
    // define_linhas replaces every row. findData returns -1 for a captain or taker not in the
    // squad, which leaves the combo blank.
    lista_->modelo()->define_linhas(std::move(linhas));
    if (estado_.clube >= 0) {
        const time_& t = m.times[static_cast<std::size_t>(estado_.clube)];
        capitao_->setCurrentIndex(capitao_->findData(t.capitao));
        batedor_->setCurrentIndex(batedor_->findData(t.batedor));
    }
    // The status columns are filled only after the rows exist, because they are written by model
    // row.
    atualiza_status_lista();
}

void tela_escalacao::atualiza_status_lista() {
    modelo_grade* modelo = lista_->modelo();
    // An empty model would make index(rowCount() - 1, …) invalid, so it returns before signalling.
    if (modelo->rowCount() == 0) return;
    // Every cell changed alone would refit the list's columns once per cell (most of the screen's
    // opening time): the model stays quiet during the loop and tells the list once at the end.
    {
        const QSignalBlocker quieto(modelo);
        preenche_status_lista();
    }
    emit modelo->dataChanged(modelo->index(0, 0),
                             modelo->index(modelo->rowCount() - 1, modelo->columnCount() - 1));
}

void tela_escalacao::preenche_status_lista() {
    modelo_grade* modelo = lista_->modelo();
    for (std::size_t i = 0; i < estado_.linhas.size(); ++i) {
        // The model row can differ from the estado_ index after a sort, and -1 means the line has
        // no row.
        const int linha = modelo->linha_de_original(static_cast<int>(i));
        if (linha < 0) continue;
        const std::int32_t nx = estado_.linhas[i].nxstatus;
        celula_grade status;
        status.icone = icone_status(nx);
        status.ordem = nx;
        modelo->define_celula(linha, col_status, status);
        modelo->define_celula(linha, col_nxstatus, celula(QString::number(nx), nx));
        // Rows whose nxstatus is above nx_banco are greyed out, which matches the players the drag
        // predicate refuses.
        modelo->define_cor_linha(linha, QColor(), nx > nx_banco ? QColor(0x90, 0x90, 0x90) : QColor());
    }
}

void tela_escalacao::mostra_dica_linha() {
    const int linha = lista_->linha_atual();
    // Without a current row the player is 0, and the hint comes from dica_jogador for 0.
    const std::int32_t p = linha >= 0 ? lista_->jogador_da_linha(linha) : 0;
    dica_->setText(texto_qt(dica_jogador(s_.mundo, p, estado_.selecao)));
}

void tela_escalacao::mostra_adversario() {
    const Mundo& m = s_.mundo;
    const std::int32_t adv = adversario_do_dia(m, estado_.clube);
    // Without an opponent the name shows a dash and the crest label is left untouched.
    if (adv < 0) {
        adversario_->define_texto(
            QStringLiteral("<font color=\"clwhite\" size=\"11\"><shad>-</shad></font>"));
        return;
    }
    escudo_->setPixmap(escudo_partida(m, adv, s_.pasta, 32));
    adversario_->define_texto(QStringLiteral("<font color=\"clwhite\" size=\"11\"><shad><b>") +
                              nome_clube_qt(m, adv).toHtmlEscaped() + QStringLiteral("</b></shad></font>"));
}

void tela_escalacao::monta_camisas() {
    const Mundo& m = s_.mundo;
    if (estado_.clube < 0) return;
    const time_& t = m.times[static_cast<std::size_t>(estado_.clube)];
    for (int c = 1; c <= 3; ++c) {
        QAbstractButton* b = camisas_->button(c);
        // A set with no image file keeps its radio button hidden and cannot be picked.
        if (!tem_camisa_clube(m, estado_.clube, c, s_.pasta)) continue;
        const QPixmap img(QString::fromStdString(camisa_clube(m, estado_.clube, c, s_.pasta).string()));
        b->setIcon(QIcon(img));
        b->show();
        if (t.camisa == c) b->setChecked(true);
    }
    // The pitch is always redrawn with the stored set. A set outside 1..3 still passes the club
    // colours, but with no image.
    troca_camisa(t.camisa);
}

void tela_escalacao::troca_camisa(int conjunto) {
    Mundo& m = s_.mundo;
    if (estado_.clube < 0) return;
    time_& t = m.times[static_cast<std::size_t>(estado_.clube)];
    QPixmap img;
    // A number outside 1..3 leaves t.camisa unchanged and hands the pitch an empty pixmap.
    if (conjunto >= 1 && conjunto <= 3) {
        t.camisa = conjunto;
        if (tem_camisa_clube(m, estado_.clube, conjunto, s_.pasta))
            img =
                QPixmap(QString::fromStdString(camisa_clube(m, estado_.clube, conjunto, s_.pasta).string()));
    }
    campo_->define_camisa(img, cor_clube(t.cor1), cor_clube(t.cor2));
}

void tela_escalacao::atualiza_lugares() {
    // This is the single refresh after any change to estado_: the label, the status columns, the
    // situation line and a pitch repaint.
    formacao_->setText(texto_qt(texto_formacao(estado_)));
    atualiza_status_lista();
    mostra_situacao();
    campo_->update();
}

void tela_escalacao::mostra_situacao() {
    const Mundo& m = s_.mundo;
    QStringList partes;
    QStringList vazias;
    for (const std::int32_t l : lugares_vazios(estado_)) {
        // Each empty place is shown by its slot letter, with its reason in parentheses when
        // motivo_vazio gives one.
        const std::string motivo = motivo_vazio(m, estado_, l);
        const QString letra = texto_qt(letra_slot(estado_.lugares[static_cast<std::size_t>(l)].slot));
        vazias << (motivo.empty() ? letra
                                  : letra + QStringLiteral(" (") + texto_qt(motivo) + QLatin1Char(')'));
    }
    if (!vazias.isEmpty())
        partes << (vazias.size() == 1 ? QStringLiteral("Camisa vazia: ")
                                      : QStringLiteral("Camisas vazias: ")) +
                      vazias.join(QStringLiteral(", "));
    QStringList cansados;
    // Only pitch places 1..num_lugares_campo are checked for tiredness, and each tired player is
    // listed with his energy percentage.
    for (std::int32_t l = 1; l <= num_lugares_campo; ++l) {
        if (!cansado(m, estado_, l)) continue;
        const jogador_& j =
            m.jogadores[static_cast<std::size_t>(estado_.lugares[static_cast<std::size_t>(l)].jogador)];
        cansados << texto_qt(j.nome.utf8()) + QStringLiteral(" (%1%)").arg(j.energia);
    }
    if (!cansados.isEmpty()) partes << QStringLiteral("Cansados: ") + cansados.join(QStringLiteral(", "));
    situacao_->setText(partes.join(QStringLiteral(". ")));
    // The line hides itself when there is neither an empty shirt nor a tired starter.
    situacao_->setVisible(!partes.isEmpty());
    bool falta = false;
    // "Completar escalação" stays enabled only while some place 1..num_lugares has no player. The
    // loop stops at the first empty place.
    for (std::int32_t l = 1; l <= num_lugares && !falta; ++l)
        falta = estado_.lugares[static_cast<std::size_t>(l)].jogador <= 0;
    completar_->setEnabled(falta);
}

QString tela_escalacao::situacao() const {
    return situacao_->text();
}

void tela_escalacao::completa() {
    // n counts the places filled. 0 gives the no-players notice, a full set of starters clears the
    // notice, and anything else warns that starters are still missing.
    const std::int32_t n = completa_escalacao(s_.mundo, estado_);
    avisa(n == 0 ? QStringLiteral("Não há jogadores disponíveis para as camisas vazias.")
          : titulares_completos(estado_) ? QString()
                                         : QString::fromUtf8(aviso_faltam_titulares));
    atualiza_lugares();
}

void tela_escalacao::recusa(const QString& texto) {
    // Any earlier box is closed first, so at most one refusal box is open. The QPointer becomes
    // null once that box is gone.
    if (mensagem_) mensagem_->close();
    mensagem_ = mostra_mensagem(this, texto);
}

QString tela_escalacao::aviso() const {
    return aviso_->text();
}

void tela_escalacao::avisa(const QString& texto) {
    aviso_->setText(texto);
}

bool tela_escalacao::solta_linha(std::int32_t jogador, std::int32_t lugar) {
    // Place type 0 is not a shirt, so the player must be dropped on one.
    if (tipo_lugar(lugar) == 0) {
        avisa(QString::fromUtf8(aviso_solte_na_camisa));
        return false;
    }
    // When coloca_jogador refuses, nothing changed, and the notice explains why with the same hint
    // logic as a refused drag.
    if (!coloca_jogador(estado_, jogador, lugar)) {
        const std::string dica = dica_jogador(s_.mundo, jogador, estado_.selecao);
        avisa(dica.empty() ? QString::fromUtf8(aviso_nao_escalavel) : texto_qt(dica));
        return false;
    }
    avisa({});
    atualiza_lugares();
    return true;
}

bool tela_escalacao::solta_camisa(std::int32_t origem, std::int32_t destino) {
    if (!troca_camisas(estado_, origem, destino)) return false;
    avisa({});
    atualiza_lugares();
    return true;
}

bool tela_escalacao::solta_no_campo(std::int32_t lugar, QPoint ponto) {
    // The slot is read before the checks. The goalkeeper's place 1 and bench places (type 2)
    // cannot move on the pitch, and slot 0 means the point is not a marked spot.
    const std::int32_t slot = campo_escalacao::slot_no_ponto(ponto);
    if (lugar == 1) {
        avisa(QString::fromUtf8(aviso_goleiro_fixo));
        return false;
    }
    if (tipo_lugar(lugar) == 2) {
        avisa(QString::fromUtf8(aviso_reserva_fixo));
        return false;
    }
    if (slot == 0 || !move_camisa(estado_, lugar, slot)) {
        avisa(QString::fromUtf8(aviso_solte_no_campo));
        return false;
    }
    avisa({});
    atualiza_lugares();
    return true;
}

void tela_escalacao::escolhe_formacao(std::int32_t f) {
    // When the automatic selection fails, nothing changes, including the combo's shown item.
    if (!selecao_automatica(s_.mundo, estado_, f)) return;
    automatica_->setCurrentIndex(automatica_->findData(f));
    avisa(titulares_completos(estado_) ? QString() : QString::fromUtf8(aviso_faltam_titulares));
    atualiza_lugares();
}

bool tela_escalacao::jogar() {
    // A negative index means the line-up was not accepted. The default-line-up flag is passed
    // along so that confirming can also store it.
    const std::int32_t i = confirma_escalacao(s_.mundo, estado_, padrao_->isChecked());
    if (i < 0) {
        recusa(texto_qt(msg_selecione_onze));
        // Which shirts are empty, and why, under the message.
        if (auto* caixa = qobject_cast<QMessageBox*>(mensagem_.data()))
            caixa->setInformativeText(situacao_->text());
        return false;
    }
    // The record index is stored before accept, so escalacao_gravada is already valid when exec
    // returns.
    gravada_ = i;
    accept();
    return true;
}

void tela_escalacao::administrar() {
    // Leaving through "<< Administrar Time " goes through reject, so it saves the default line-up
    // exactly as closing the window does.
    reject();
}

void tela_escalacao::reject() {
    // The default line-up is saved here only on the rejecting path, while jogar hands the same
    // flag to confirma_escalacao instead.
    if (padrao_->isChecked()) salva_escalacao_padrao(s_.mundo, estado_);
    QDialog::reject();
}

void tela_escalacao::abre_taticas() {
    dialogo_taticas d(s_.mundo, estado_, s_.recursos, this);
    // The hook runs before exec, which lets a caller reach the dialog while it is still modal.
    if (ao_abrir_taticas_) ao_abrir_taticas_(d);
    d.exec();
    // The screen is refreshed only when the dialog actually loaded a saved tactic into estado_.
    if (d.carregou()) atualiza_lugares();
}
