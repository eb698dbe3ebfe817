/*
 * Builds the club's fixture-list dialog. The constructor shows the crest and name and fills the
 * "Mostrar:" combo from filtros_jogos_do_clube, storing each filter's tipo as item data, then
 * draws the grid with mostra(-1). Each combo change calls mostra with the chosen tipo, which
 * rebuilds every row from jogos_do_clube. A double click passes the row to abre_relatorio, which
 * reads the fixture id kept in the hidden last column, maps it to an archived match and opens that
 * match's report modally, after running the optional hook.
 */
#include "season/tela_jogos_clube.h"

#include "database/imagens_clube.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "rodada/relatorio_partida.h"
#include "season/jogos_do_clube.h"
#include "widgets/grade_ordenavel.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column order; mostra and abre_relatorio index cells by these values, so it must match the list
// built in colunas_jogos.
enum coluna { col_data, col_local, col_mandante, col_placar, col_visitante, col_campeonato, col_publico,
              col_renda, col_partida, num_colunas };

std::vector<coluna_grade> colunas_jogos() {
    // Every column is unsortable and vertically centred, with the given horizontal alignment
    // added.
    const auto coluna = [](const char* nome, const char* titulo, int largura, Qt::Alignment a) {
        coluna_grade c;
        c.nome = QString::fromLatin1(nome);
        c.titulo = QString::fromUtf8(titulo);
        c.ordenavel = false;
        c.largura = largura;
        c.alinhamento = a | Qt::AlignVCenter;
        return c;
    };
    std::vector<coluna_grade> c = {
        coluna("data", "Data", 130, Qt::AlignLeft),        coluna("local", "", 24, Qt::AlignHCenter),
        coluna("mandante", "", 180, Qt::AlignRight),       coluna("placar", "", 44, Qt::AlignHCenter),
        coluna("visitante", "", 180, Qt::AlignLeft),       coluna("campeonato", "Campeonato", 170, Qt::AlignLeft),
        coluna("publico", "Público", 80, Qt::AlignRight),  coluna("renda", "Renda", 150, Qt::AlignLeft),
        coluna("partida", "", 0, Qt::AlignLeft)};
    // The fixture-id column has width 0 and is hidden; it only lets abre_relatorio find the
    // fixture shown on a row.
    c[col_partida].oculta = true;
    return c;
}

} // namespace

tela_jogos_clube::tela_jogos_clube(const Mundo& m, std::int32_t clube, const recursos_jogo& recursos,
                                   std::filesystem::path pasta, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), clube_(clube), recursos_(recursos), pasta_(std::move(pasta)) {
    setObjectName(QStringLiteral("tela_jogos_clube"));
    setWindowTitle(QStringLiteral("Jogos do seu time"));

    auto* escudo = new QLabel(this);
    escudo->setObjectName(QStringLiteral("escudo"));
    // With no crest file the label stays empty.
    if (const auto arquivo = escudo_clube(m, clube, pasta_); !arquivo.empty())
        escudo->setPixmap(icone_escudo(arquivo).pixmap(40, 40));
    auto* nome = rotulo_titulo(nome_clube_qt(m, clube), this);
    nome->setObjectName(QStringLiteral("nome_clube"));
    filtro_ = new QComboBox(this);
    filtro_->setObjectName(QStringLiteral("filtro"));
    for (const filtro_jogos_& f : filtros_jogos_do_clube(m, clube))
        filtro_->addItem(texto_qt(f.texto), f.tipo);

    grade_ = new grade_ordenavel(colunas_jogos(), this);
    grade_->setObjectName(QStringLiteral("jogos"));
    grade_->setIconSize(QSize(18, 18));
    grade_->verticalHeader()->setDefaultSectionSize(22);
    grade_->modelo()->define_cores_alternadas(QColor(0xF4, 0xF7, 0xEE), QColor(0xE2, 0xEB, 0xD9));
    connect(grade_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abre_relatorio(i.row()); });

    auto* nota = new QLabel(QStringLiteral("(duplo clique pra ver info de partidas já jogadas)"), this);
    nota->setObjectName(QStringLiteral("nota"));
    nota->setProperty("nota", true);
    auto* voltar = new QPushButton(QStringLiteral("<< Voltar"), this);
    voltar->setObjectName(QStringLiteral("voltar"));
    voltar->setDefault(true);
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the combo was filled, so adding items does not redraw the grid; the
    // constructor's mostra(-1) supplies the first contents.
    connect(filtro_, &QComboBox::currentIndexChanged, this,
            [this](int i) { mostra(filtro_->itemData(i).toInt()); });

    auto* topo = new QHBoxLayout;
    topo->addWidget(escudo);
    topo->addWidget(nome);
    topo->addStretch(1);
    topo->addWidget(new QLabel(QStringLiteral("Mostrar:"), this));
    topo->addWidget(filtro_);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(nota);
    baixo->addStretch(1);
    baixo->addWidget(voltar);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    l->addLayout(topo);
    l->addWidget(grade_, 1);
    l->addLayout(baixo);
    resize(1040, 620);
    mostra(-1);
}

void tela_jogos_clube::mostra(std::int32_t tipo) {
    // An invalid club index gives an empty name instead of reading outside m_.times.
    const auto nome_time = [this](std::int32_t c) {
        return indice_valido(m_.times, c) ? texto_qt(m_.times[static_cast<std::size_t>(c)].nome.utf8())
                                          : QString();
    };
    std::vector<std::vector<celula_grade>> linhas;
    for (const linha_jogo_& j : jogos_do_clube(m_, clube_, tipo)) {
        std::vector<celula_grade> cel(num_colunas);
        cel[col_data].texto = texto_qt(j.data);
        // C marks a home fixture and F an away one, both bold and coloured green or red.
        cel[col_local].texto = j.em_casa ? QStringLiteral("C") : QStringLiteral("F");
        cel[col_local].negrito = true;
        cel[col_local].cor_texto = j.em_casa ? QColor(0x1B, 0x6E, 0x20) : QColor(0xB0, 0x2A, 0x1E);
        // Home and away cells are filled the same way: the screen's own club is bold, and a crest
        // icon is added when a file is found.
        for (const auto& [coluna, clube] : {std::pair{col_mandante, j.mandante}, std::pair{col_visitante, j.visitante}}) {
            cel[coluna].texto = nome_time(clube);
            cel[coluna].negrito = clube == clube_;
            if (const auto arquivo = escudo_clube(m_, clube, pasta_); !arquivo.empty())
                cel[coluna].icone = icone_escudo(arquivo).pixmap(18, 18);
        }
        cel[col_placar].texto = texto_qt(j.placar);
        // The score is bold only for fixtures already played.
        cel[col_placar].negrito = j.jogada;
        cel[col_campeonato].texto = texto_qt(j.campeonato);
        cel[col_publico].texto = texto_qt(j.publico);
        cel[col_renda].texto = texto_qt(j.renda);
        // Stored as text and read back with toInt in abre_relatorio.
        cel[col_partida].texto = QString::number(j.partida);
        linhas.push_back(std::move(cel));
    }
    // Replaces every row, so switching filters never leaves rows from the previous filter.
    grade_->modelo()->define_linhas(std::move(linhas));
}

void tela_jogos_clube::abre_relatorio(int linha) {
    const celula_grade* c = grade_->modelo()->celula(linha, col_partida);
    // When there is no cell for that row, for example an out-of-range row, there is nothing to
    // open.
    if (!c) return;
    const std::int32_t arquivada = partida_arquivada_do_jogo(m_, c->texto.toInt());
    // A negative result means the fixture has no archived match, as with one not yet played, so
    // the double click does nothing.
    if (arquivada < 0) return;
    relatorio_partida r(m_, recursos_, pasta_, arquivada, this);
    // The hook runs before exec, so a caller can act on the report before it blocks.
    if (ao_abrir_relatorio_) ao_abrir_relatorio_(r);
    r.exec();
}
