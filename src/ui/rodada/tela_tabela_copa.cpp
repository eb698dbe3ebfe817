/*
 * Shows the national cup bracket of one country at a time: a picker over `m.paises`, one tab per
 * phase, each holding a `grade_ordenavel` with one row per tie, and a label with the champion and
 * runner-up. The constructor fills the picker, preselects the first country with a human club
 * (else the first entry) and calls `mostra_pais`, which also runs on every picker change.
 * `mostra_pais` deletes the previous tabs and asks `confrontos_da_fase` for the ties of each phase
 * from `fase_preliminar` to `fase_final`. A phase with no ties gets no tab. The helper
 * `classificado` fills the last column from walkovers, the cup champion or the clubs drawn into
 * the next phase.
 */
#include "rodada/tela_tabela_copa.h"

#include "database/imagens_clube.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "season/copa.h"
#include "season/mata_mata.h"
#include "season/tipos_competicao.h"
#include "widgets/grade_ordenavel.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "widgets/tamanho_tela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Cell indices of a row; their order must match the vector built by `colunas_copa`, and
// `num_colunas` sizes every row.
enum coluna { col_time1, col_jogo1, col_jogo2, col_penaltis, col_time2, col_classificado, num_colunas };

// No column is sortable, so rows stay in the order `confrontos_da_fase` returns them.
std::vector<coluna_grade> colunas_copa() {
    const auto coluna = [](const char* nome, const char* titulo, int largura, bool centro) {
        coluna_grade c;
        c.nome = QString::fromLatin1(nome);
        c.titulo = QString::fromUtf8(titulo);
        c.ordenavel = false;
        c.largura = largura;
        if (centro) c.alinhamento = Qt::AlignCenter;
        return c;
    };
    return {coluna("time1", "Time", 190, false),  coluna("jogo1", "1º jogo", 64, true),
            coluna("jogo2", "2º jogo", 64, true), coluna("penaltis", "Pênaltis", 70, true),
            coluna("time2", "Time", 190, false),  coluna("classificado", "Classificado", 190, false)};
}

// Yields null for an index outside `m.partidas`, such as a negative index of a leg not set, so
// callers test the pointer before reading the match.
const partida_* perna(const Mundo& m, std::int32_t i) {
    return indice_valido(m.partidas, i) ? &m.partidas[static_cast<std::size_t>(i)] : nullptr;
}

// The club of a tie that is in the next phase (or the champion after the final), -1 while undecided.
std::int32_t classificado(const Mundo& m, std::int32_t indice_pais, std::int32_t fase,
                          const eliminatoria_& t) {
    // Exactly one place filled is a walkover: the empty place is negative, so `max` returns the
    // real club (clube_x 7, clube_y -1 gives 7). With both places empty the test is false and the
    // search below runs.
    if ((t.clube_x >= 0) != (t.clube_y >= 0)) return std::max(t.clube_x, t.clube_y);
    // In the final, only the season's cup champion counts, and only when it is one of this tie's
    // two clubs; otherwise -1.
    if (fase == fase_final) {
        const std::int32_t c =
            campeao_copa(m, m.paises[static_cast<std::size_t>(indice_pais)].pais, m.estado.temporada);
        return c == t.clube_x || c == t.clube_y ? c : -1;
    }
    // Otherwise the club of this tie that appears in any tie of the next phase went through; `k >=
    // 0` keeps an empty place from matching an empty place. With no next-phase tie holding either
    // club the result is -1.
    for (const eliminatoria_& s : confrontos_da_fase(m.partidas, tipo_copa, indice_pais, fase + 1))
        for (const std::int32_t k : {s.clube_x, s.clube_y})
            if (k >= 0 && (k == t.clube_x || k == t.clube_y)) return k;
    return -1;
}

} // namespace

tela_tabela_copa::tela_tabela_copa(const Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                                   QWidget* pai)
    : janela_partida(recursos, pai), m_(m), pasta_(std::move(pasta)) {
    setObjectName(QStringLiteral("tela_tabela_copa"));
    titulo_ = rotulo_titulo(QString(), this);
    titulo_->setObjectName(QStringLiteral("titulo"));
    paises_ = new QComboBox(this);
    paises_->setObjectName(QStringLiteral("paises"));
    // Index of the first country entry with a human club; -1 until one is found.
    std::int32_t inicial = -1;
    for (std::size_t i = 0; i < m.paises.size(); ++i) {
        paises_->addItem(texto_qt(nome_pais(m.paises[i].pais)));
        if (m.paises[i].tem_humano && inicial < 0) inicial = static_cast<std::int32_t>(i);
    }
    // With no human country the first entry is shown; with no entries at all, `mostra_pais(0)`
    // fails its index check and leaves the window empty.
    if (inicial < 0) inicial = 0;
    fases_ = new QTabWidget(this);
    fases_->setObjectName(QStringLiteral("fases"));
    fases_->setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: 1px solid #6FA860; background: rgba(19, 47, 24, 200); } "
        "QTabBar::tab { background: #245B2D; color: #F2F2E6; padding: 4px 14px; border: 1px solid #6FA860; } "
        "QTabBar::tab:selected { background: #6FA860; color: #0E1F0C; font-weight: bold; }"));
    campeao_ = new QLabel(this);
    campeao_->setObjectName(QStringLiteral("campeao"));
    campeao_->setStyleSheet(QStringLiteral("color: #F2F2E6; font-weight: bold;"));
    auto* voltar = new QPushButton(QStringLiteral("<< Voltar"), this);
    voltar->setObjectName(QStringLiteral("voltar"));
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    // Connected before the initial selection, so a `setCurrentIndex` that changes the index
    // already rebuilds the tabs.
    connect(paises_, &QComboBox::currentIndexChanged, this, [this](int i) { mostra_pais(i); });

    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo_);
    topo->addStretch(1);
    topo->addWidget(new QLabel(QStringLiteral("País:"), this));
    topo->addWidget(paises_);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    l->addLayout(topo);
    l->addWidget(fases_, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(campeao_);
    baixo->addStretch(1);
    baixo->addWidget(voltar);
    l->addLayout(baixo);
    poe_na_tela(*this, {920, 620});
    // After the items are added the picker already sits on 0, so for `inicial` 0 no signal fires;
    // the explicit call below covers that case, and for other indices the tabs are simply rebuilt
    // twice.
    paises_->setCurrentIndex(inicial);
    mostra_pais(inicial);
}

// Out-of-range tabs give null, as does a tab widget that is not a `grade_ordenavel`.
grade_ordenavel* tela_tabela_copa::grade(std::int32_t i) const {
    if (i < 0 || i >= fases_->count()) return nullptr;
    return qobject_cast<grade_ordenavel*>(fases_->widget(i));
}

void tela_tabela_copa::mostra_pais(std::int32_t indice) {
    // `removeTab` does not delete the page, so each grid is deleted by hand; index 0 is taken
    // until the widget is empty.
    while (fases_->count() > 0) {
        QWidget* w = fases_->widget(0);
        fases_->removeTab(0);
        delete w;
    }
    campeao_->clear();
    // An invalid entry leaves no tabs and no champion, and the title keeps its previous text.
    if (!indice_valido(m_.paises, indice)) return;
    const std::int32_t pais = m_.paises[static_cast<std::size_t>(indice)].pais;
    const QString nome = texto_qt(nome_pais(pais));
    titulo_->setText(QStringLiteral("Tabela da Copa ") + nome);
    setWindowTitle(QStringLiteral("Tabela da Copa ") + nome);
    // Unknown or negative club indices give an empty name, so an empty walkover place or an
    // undecided qualifier shows a blank cell.
    const auto nome_time = [this](std::int32_t c) {
        return indice_valido(m_.times, c) ? texto_qt(m_.times[static_cast<std::size_t>(c)].nome.utf8())
                                          : QString();
    };
    std::int32_t aba_atual = -1;
    for (std::int32_t fase = fase_preliminar; fase <= fase_final; ++fase) {
        // Takes the picker's entry index, while `campeao_copa` and `vice_copa` take the country id
        // held in `pais`.
        const std::vector<eliminatoria_> ties = confrontos_da_fase(m_.partidas, tipo_copa, indice, fase);
        if (ties.empty()) continue;
        auto* g = new grade_ordenavel(colunas_copa(), fases_);
        g->setObjectName(QStringLiteral("fase_%1").arg(fase));
        g->setIconSize(QSize(18, 18));
        g->verticalHeader()->setDefaultSectionSize(22);
        modelo_grade* mod = g->modelo();
        mod->define_cores_alternadas(QColor(0xF4, 0xF7, 0xEE), QColor(0xE2, 0xEB, 0xD9));
        std::vector<std::vector<celula_grade>> linhas;
        for (const eliminatoria_& t : ties) {
            // Cells start empty, so legs not yet played and ties without a shootout stay blank.
            std::vector<celula_grade> cel(num_colunas);
            for (const auto& [coluna, clube] :
                 {std::pair{col_time1, t.clube_x}, std::pair{col_time2, t.clube_y}}) {
                cel[coluna].texto = nome_time(clube);
                const auto arquivo = escudo_clube(m_, clube, pasta_);
                // The crest is set only when `escudo_clube` finds a file.
                if (!arquivo.empty()) cel[coluna].icone = icone_escudo(arquivo).pixmap(18, 18);
                // Clubs with `humano` set are shown in bold.
                cel[coluna].negrito =
                    indice_valido(m_.times, clube) && m_.times[static_cast<std::size_t>(clube)].humano;
            }
            // Both legs with the first club's goals first.
            if (const partida_* p = perna(m_, t.ida); p && p->jogada)
                cel[col_jogo1].texto = QStringLiteral("%1 x %2").arg(p->gols_mandante).arg(p->gols_visitante);
            // In the second leg the first club plays away, so the visitor's goals are shown first:
            // a leg 2 ending 2 x 1 to the home side reads "1 x 2".
            if (const partida_* p = perna(m_, t.volta); p && p->jogada) {
                cel[col_jogo2].texto = QStringLiteral("%1 x %2").arg(p->gols_visitante).arg(p->gols_mandante);
                // Penalties are read only from leg 2 and shown only when either count is nonzero,
                // in the same order as that leg's score.
                if (p->penaltis_mandante || p->penaltis_visitante)
                    cel[col_penaltis].texto =
                        QStringLiteral("%1 x %2").arg(p->penaltis_visitante).arg(p->penaltis_mandante);
            }
            const std::int32_t passa = classificado(m_, indice, fase, t);
            // The same one-sided test as in `classificado` marks a walkover qualifier with "
            // (W.O.)".
            if ((t.clube_x >= 0) != (t.clube_y >= 0))
                cel[col_classificado].texto = nome_time(passa) + QStringLiteral(" (W.O.)");
            else
                cel[col_classificado].texto = nome_time(passa);
            cel[col_classificado].negrito = true;
            linhas.push_back(std::move(cel));
        }
        mod->define_linhas(std::move(linhas));
        fases_->addTab(g, texto_qt(nome_fase_copa(fase)));
        // The tab of the phase the cup is at is preselected; if no shown phase matches, the last
        // tab built is chosen instead.
        if (fase == m_.estado.fase_copa) aba_atual = fases_->count() - 1;
    }
    if (aba_atual < 0 && fases_->count() > 0) aba_atual = fases_->count() - 1;
    if (aba_atual >= 0) fases_->setCurrentIndex(aba_atual);
    // Champion and runner-up of the current season; the runner-up is appended only when
    // `vice_copa` returns a club.
    const std::int32_t c = campeao_copa(m_, pais, m_.estado.temporada);
    if (c >= 0) {
        const std::int32_t v = vice_copa(m_, pais, m_.estado.temporada);
        campeao_->setText(QStringLiteral("Campeão: ") + nome_time(c) +
                          (v >= 0 ? QStringLiteral("    Vice: ") + nome_time(v) : QString()));
    }
}
