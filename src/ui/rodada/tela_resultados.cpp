/*
 * Builds the end-of-day results screen from the world's match archive and handles its buttons. The
 * constructor walks every closed group in `arq.grupos_encerrados`, turns its slice of
 * `partidas_arquivadas` into grid rows with heading rows between them, styles those headings, and
 * opens the side panel on a starting match. Each row keeps its archive index in a hidden column,
 * and `linha_da_partida` and the selection and double-click handlers use it to move between rows
 * and matches. The modal screens (report, tables, options) each call an optional hook on the
 * dialog before `exec`. Closing is refused until "Continuar >>" has advanced the day once.
 */
#include "rodada/tela_resultados.h"

#include "database/imagens_clube.h"
#include "match/relatorio.h"
#include "match/tema_partida.h"
#include "opcoes/tela_opcoes.h"
#include "rodada/painel_partida.h"
#include "rodada/relatorio_partida.h"
#include "rodada/tela_classificacao.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "widgets/grade_ordenavel.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "widgets/tamanho_tela.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// `col_indice` is a hidden column that holds each row's archive index as text, and `num_colunas`
// is the cell count of every row.
enum coluna { col_mandante, col_placar, col_visitante, col_indice, num_colunas };

// No column is sortable, so rows keep the order in which they were built and each heading row
// stays above its own matches and spans.
std::vector<coluna_grade> colunas_resultados() {
    coluna_grade casa;
    casa.nome = QStringLiteral("mandante");
    casa.titulo = QStringLiteral("Mandante");
    casa.alinhamento = Qt::AlignCenter;
    casa.largura = 190;
    casa.ordenavel = false;
    coluna_grade placar;
    placar.nome = QStringLiteral("placar");
    placar.titulo = QStringLiteral("Placar");
    placar.alinhamento = Qt::AlignCenter;
    placar.largura = 64;
    placar.ordenavel = false;
    coluna_grade fora;
    fora.nome = QStringLiteral("visitante");
    fora.titulo = QStringLiteral("Visitante");
    fora.largura = 190;
    fora.alinhamento = Qt::AlignCenter;
    fora.ordenavel = false;
    coluna_grade indice;
    indice.nome = QStringLiteral("tid");
    indice.titulo = QString();
    // The archive index is data for lookups only and is never shown.
    indice.oculta = true;
    return {casa, placar, fora, indice};
}

} // namespace

tela_resultados::tela_resultados(Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                                 QWidget* pai)
    : tela_fundo(recursos, pai), m_(m), pasta_(std::move(pasta)), recursos_r_(recursos) {
    setObjectName(QStringLiteral("tela_resultados"));
    setWindowTitle(QStringLiteral("Resultados"));
    setStyleSheet(folha_estilo_partida());

    const double data = data_do_dia(m);
    auto* titulo = rotulo_titulo(QStringLiteral("Resultados"), this);
    auto* dia = rotulo_subtitulo(texto_qt(nome_dia_semana(dia_semana(data))) + QStringLiteral(", ") +
                                     texto_qt(data_curta(data)),
                                 this);

    resultados_ = new grade_ordenavel(colunas_resultados(), this);
    resultados_->setObjectName(QStringLiteral("resultados"));
    resultados_->setIconSize(QSize(18, 18));
    resultados_->verticalHeader()->setDefaultSectionSize(22);
    modelo_grade* mod = resultados_->modelo();
    std::vector<std::vector<celula_grade>> linhas;
    std::vector<int> cabecalhos;
    const auto& arq = m.arquivo;
    std::vector<int> subtitulos;
    // Appends a heading row and records its row number in `onde` (`cabecalhos` for group titles,
    // `subtitulos` for division titles), so it can be coloured and spanned after the model is
    // filled. Its index cell reads "-1", so picking it shows no match.
    auto cabecalho = [&](const QString& texto, std::vector<int>& onde) {
        std::vector<celula_grade> cab(num_colunas);
        cab[col_mandante].texto = texto;
        cab[col_mandante].negrito = true;
        cab[col_indice].texto = QStringLiteral("-1");
        onde.push_back(static_cast<int>(linhas.size()));
        linhas.push_back(std::move(cab));
    };
    for (const grupo_encerrado_& g : arq.grupos_encerrados) {
        cabecalho(texto_qt(g.titulo), cabecalhos);
        std::int32_t divisao = -1;
        // The loop stops at the archive's end even when `g.fim` runs past it.
        for (std::size_t i = g.primeira; i < g.fim && i < arq.partidas_arquivadas.size(); ++i) {
            const partida_arquivada_& p = arq.partidas_arquivadas[i];
            // A league day lists each division under its own heading.
            if (g.tipo == tipo_liga && indice_valido(m.times, p.mandante)) {
                const std::int32_t d = m.times[static_cast<std::size_t>(p.mandante)].divisao;
                // A division heading is added only when the division changes and lies in 1..4. For
                // home sides in divisions 1, 1, 2, the rows come out as heading "1ª", two matches,
                // heading "2ª", one match. A home club outside that range gets no heading.
                if (d != divisao && d >= 1 && d <= 4) {
                    divisao = d;
                    cabecalho(QStringLiteral("%1ª divisão").arg(d), subtitulos);
                }
            }
            std::vector<celula_grade> cel(num_colunas);
            cel[col_mandante].texto = nome_clube_qt(m, p.mandante);
            cel[col_visitante].texto = nome_clube_qt(m, p.visitante);
            // The home and away cells get the same treatment: a shield icon only when a shield
            // file is found, and bold when the club is human-controlled.
            for (auto [col, clube] :
                 {std::pair{col_mandante, p.mandante}, std::pair{col_visitante, p.visitante}}) {
                const auto arquivo = escudo_clube(m, clube, pasta_);
                if (!arquivo.empty()) cel[col].icone = icone_escudo(arquivo).pixmap(18, 18);
                cel[col].negrito =
                    indice_valido(m.times, clube) && m.times[static_cast<std::size_t>(clube)].humano;
            }
            // For a 1–1 draw decided 4–3 on penalties, the cell reads "1 x 1 (4-3)".
            QString placar = QStringLiteral("%1 x %2").arg(p.gols_mandante).arg(p.gols_visitante);
            if (p.disputa_penaltis)
                placar += QStringLiteral(" (%1-%2)").arg(p.penaltis_mandante).arg(p.penaltis_visitante);
            cel[col_placar].texto = placar;
            cel[col_placar].negrito = true;
            // This is the archive index that `partida_da_linha` and `linha_da_partida` read back
            // from the hidden column.
            cel[col_indice].texto = QString::number(i);
            linhas.push_back(std::move(cel));
        }
    }
    mod->define_linhas(std::move(linhas));
    mod->define_cores_alternadas(QColor(0xF4, 0xF7, 0xEE), QColor(0xE2, 0xEB, 0xD9));
    for (int r : cabecalhos) {
        mod->define_cor_linha(r, QColor(0x24, 0x5B, 0x2D), QColor(0xFF, 0xE3, 0x6B));
        // The span covers the three visible columns, so the title runs across home, score and
        // away. The hidden index column is left out.
        resultados_->setSpan(r, 0, 1, 3);
    }
    for (int r : subtitulos) {
        mod->define_cor_linha(r, QColor(0x3A, 0x6E, 0x3F), QColor(0xF2, 0xF2, 0xE6));
        resultados_->setSpan(r, 0, 1, 3);
    }
    // Whole names: the name columns take what the longest name needs, the score what is left.
    QHeaderView* cab = resultados_->horizontalHeader();
    // The name columns size to their longest name and the score column stretches into the rest.
    // Together with the hidden horizontal scroll bar, this keeps names whole inside the 380-pixel
    // minimum.
    cab->setSectionResizeMode(col_mandante, QHeaderView::ResizeToContents);
    cab->setSectionResizeMode(col_visitante, QHeaderView::ResizeToContents);
    cab->setSectionResizeMode(col_placar, QHeaderView::Stretch);
    cab->setMinimumSectionSize(56);
    resultados_->setMinimumWidth(380);
    resultados_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Returns -1 both when the cell is missing and for heading rows, whose index text is "-1".
    auto partida_da_linha = [this](int linha) {
        const celula_grade* c = resultados_->modelo()->celula(linha, col_indice);
        return c ? c->texto.toInt() : -1;
    };
    // A single pick shows the match in the panel, while a double click opens the modal report.
    // Both handlers ignore heading rows.
    connect(resultados_, &grade_ordenavel::linha_escolhida, this, [this, partida_da_linha](int linha) {
        if (const std::int32_t p = partida_da_linha(linha); p >= 0) mostra_partida(p);
    });
    connect(resultados_, &QAbstractItemView::doubleClicked, this,
            [this, partida_da_linha](const QModelIndex& i) {
                if (const std::int32_t p = partida_da_linha(i.row()); p >= 0) abre_relatorio(p);
            });

    // The selected match.
    painel_ = new painel_partida(m, pasta_, this);
    painel_->setMinimumWidth(600);

    classificacao_ = new QPushButton(QStringLiteral("Classificação"), this);
    classificacao_->setObjectName(QStringLiteral("classificacao"));
    connect(classificacao_, &QPushButton::clicked, this, &tela_resultados::mostra_classificacao);
    time_rodada_ = new QPushButton(QStringLiteral("Time da rodada"), this);
    time_rodada_->setObjectName(QStringLiteral("time_rodada"));
    time_rodada_->setEnabled(false);
    time_rodada_->setToolTip(QStringLiteral("Disponível numa próxima versão do jogo."));
    opcoes_ = new QPushButton(QStringLiteral("Opções"), this);
    opcoes_->setObjectName(QStringLiteral("opcoes"));
    // Stays disabled until `define_sessao` supplies a session.
    opcoes_->setEnabled(false);
    connect(opcoes_, &QPushButton::clicked, this, &tela_resultados::mostra_opcoes);
    continuar_ = new QPushButton(QStringLiteral("Continuar >>"), this);
    continuar_->setObjectName(QStringLiteral("continuar"));
    continuar_->setDefault(true);
    // `avancou_` makes `avanca_dia` run at most once even if the button is clicked again. The same
    // flag lets `closeEvent` accept the close.
    connect(continuar_, &QPushButton::clicked, this, [this] {
        if (avancou_) return;
        avancou_ = true;
        continuar_->setEnabled(false);
        const avanco_dia_ a = avanca_dia(m_);
        emit continuar(a);
    });

    auto* meio = new QHBoxLayout;
    meio->addWidget(resultados_, 2);
    meio->addSpacing(10);
    meio->addWidget(painel_, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(classificacao_);
    botoes->addWidget(time_rodada_);
    botoes->addWidget(opcoes_);
    botoes->addStretch(1);
    botoes->addWidget(continuar_);
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo);
    topo->addStretch(1);
    topo->addWidget(dia);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    l->addLayout(topo);
    l->addLayout(meio, 1);
    l->addLayout(botoes);
    // Wide enough for the panel and short enough for a 1366 x 768 screen.
    poe_na_tela(*this, {1250, 680});

    // The panel opens on the first human club's match, else on the day's first match.
    std::int32_t inicial = -1;
    // `primeira_partida_humana` searches from the first group's start to the last group's end.
    // When it gives a negative result, the loop below falls back to the start of the first group
    // that has a match inside the archive.
    if (!arq.grupos_encerrados.empty())
        inicial = primeira_partida_humana(m, arq.grupos_encerrados.front().primeira,
                                          arq.grupos_encerrados.back().fim);
    for (const grupo_encerrado_& g : arq.grupos_encerrados)
        if (inicial < 0 && g.primeira < g.fim && g.primeira < arq.partidas_arquivadas.size())
            inicial = static_cast<std::int32_t>(g.primeira);
    // Selecting and scrolling happen only when the starting match has a row. The panel is set
    // directly afterwards in either case.
    if (const int linha = linha_da_partida(inicial); linha >= 0) {
        resultados_->selectRow(linha);
        resultados_->scrollTo(resultados_->model()->index(linha, 0));
    }
    mostra_partida(inicial);
}

// A linear scan of the hidden index column. The negative check comes first because heading rows
// also read "-1" and would otherwise match.
int tela_resultados::linha_da_partida(std::int32_t partida) const {
    if (partida < 0) return -1;
    const modelo_grade* mod = resultados_->modelo();
    for (int l = 0; l < mod->rowCount(); ++l) {
        const celula_grade* c = mod->celula(l, col_indice);
        if (c && c->texto.toInt() == partida) return l;
    }
    return -1;
}

void tela_resultados::abre_relatorio(std::int32_t partida) {
    // Invalid indices are ignored. The hook runs before the modal loop, so a caller can act on the
    // dialog while it is open.
    if (!indice_valido(m_.arquivo.partidas_arquivadas, partida)) return;
    relatorio_partida r(m_, recursos_r_, pasta_, partida, this);
    if (ao_abrir_relatorio_) ao_abrir_relatorio_(r);
    r.exec();
}

void tela_resultados::mostra_partida(std::int32_t partida) {
    painel_->mostra(partida);
}

void tela_resultados::mostra_classificacao() {
    // The tables dialog is modal. It is first pointed at a club when a valid human club is found.
    tela_classificacao t(m_, recursos_r_, pasta_, this);
    // On the league of the first coach in turn order, as his main screen's F5 would.
    for (std::int32_t h = 0; h < m_.estado.num_humanos && h < max_humanos; ++h)
        if (indice_valido(m_.times, m_.estado.clubes_humanos[h])) {
            t.mostra_clube(m_.estado.clubes_humanos[h]);
            break;
        }
    if (ao_abrir_) ao_abrir_(t);
    t.exec();
}

void tela_resultados::define_sessao(sessao& s) {
    // Only the pointer is kept, so the session must outlive this screen.
    sessao_ = &s;
    opcoes_->setEnabled(true);
}

void tela_resultados::mostra_opcoes() {
    // Without a session this returns at once, so F3 does nothing before `define_sessao`.
    if (!sessao_) return;
    tela_opcoes t(*sessao_, this);
    if (ao_abrir_opcoes_) ao_abrir_opcoes_(t);
    t.exec();
}

void tela_resultados::keyPressEvent(QKeyEvent* e) {
    // Only plain F3 opens the options. F3 with any modifier, and every other key, goes to the base
    // class.
    if (e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier) {
        mostra_opcoes();
        return;
    }
    tela_fundo::keyPressEvent(e);
}

// Until `avancou_` is set, a close request is ignored.
void tela_resultados::closeEvent(QCloseEvent* e) {
    if (avancou_)
        e->accept();
    else
        e->ignore();
}
