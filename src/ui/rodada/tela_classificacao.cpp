/*
 * Builds the standings dialog: a country combo box chooses which country's divisions fill the tab
 * widget, with one grid tab per division. Every country change, whether from the combo, from
 * mostra_clube or at construction, goes through mostra_pais, which deletes all tabs and rebuilds
 * them from the world's standings. Because of that, grids returned by grade() stay valid only
 * until the next country change. The cup button opens the cup table screen modally on the same
 * country index. A stored callback, if set, runs on that screen inside its event loop.
 */
#include "rodada/tela_classificacao.h"

#include "database/imagens_clube.h"
#include "rodada/tela_tabela_copa.h"
#include "season/tabelas.h"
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
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Cell indexes within one row. The order must match the list returned by colunas_tabela, and
// num_colunas sets the size of each row's cell vector.
enum coluna {
    col_pos,
    col_time,
    col_pontos,
    col_j,
    col_v,
    col_e,
    col_d,
    col_gp,
    col_gc,
    col_sg,
    num_colunas
};

// Column definitions in the same order as the coluna enum. No column is sortable, so rows stay in
// the order classifica produced. The position column has an empty title.
std::vector<coluna_grade> colunas_tabela() {
    // Numeric columns are centred. Their internal name is read as Latin-1 and their title as
    // UTF-8.
    const auto num = [](const char* nome, const char* titulo, int largura) {
        coluna_grade c;
        c.nome = QString::fromLatin1(nome);
        c.titulo = QString::fromUtf8(titulo);
        c.alinhamento = Qt::AlignCenter;
        c.largura = largura;
        c.ordenavel = false;
        return c;
    };
    coluna_grade time;
    time.nome = QStringLiteral("nxnome");
    time.titulo = QStringLiteral("Time");
    time.ordenavel = false;
    time.largura = 220;
    return {num("pos", "", 34),     time,
            num("pontos", "P", 40), num("j", "J", 36),
            num("v", "V", 36),      num("e", "E", 36),
            num("d", "D", 36),      num("gp", "GP", 40),
            num("gc", "GC", 40),    num("sg", "SG", 44)};
}

} // namespace

tela_classificacao::tela_classificacao(const Mundo& m, const recursos_jogo& recursos,
                                       std::filesystem::path pasta, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), pasta_(std::move(pasta)) {
    setObjectName(QStringLiteral("tela_classificacao"));
    setWindowTitle(QStringLiteral("Classificação"));
    auto* titulo = rotulo_titulo(QStringLiteral("Classificação"), this);
    paises_ = new QComboBox(this);
    paises_->setObjectName(QStringLiteral("paises"));
    // The starting country is the first entry with a human coach. When no entry has one, it falls
    // back to entry 0.
    std::int32_t inicial = -1;
    for (std::size_t i = 0; i < m.paises.size(); ++i) {
        const pais_& p = m.paises[i];
        paises_->addItem(texto_qt(nome_pais(p.pais)));
        if (p.tem_humano && inicial < 0) inicial = static_cast<std::int32_t>(i);
    }
    if (inicial < 0) inicial = 0;
    divisoes_ = new QTabWidget(this);
    divisoes_->setObjectName(QStringLiteral("divisoes"));
    divisoes_->setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: 1px solid #6FA860; background: rgba(19, 47, 24, 200); } "
        "QTabBar::tab { background: #245B2D; color: #F2F2E6; padding: 4px 14px; border: 1px solid #6FA860; } "
        "QTabBar::tab:selected { background: #6FA860; color: #0E1F0C; font-weight: bold; }"));
    auto* fechar = new QPushButton(QStringLiteral("<< Voltar"), this);
    fechar->setObjectName(QStringLiteral("voltar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    // The cup's bracket sits beside the league tables, on the country shown.
    auto* copa = new QPushButton(QStringLiteral("Tabela da Copa"), this);
    copa->setObjectName(QStringLiteral("tabela_copa"));
    // The cup button is only visible when the world state says the cup is played.
    copa->setVisible(m.estado.jogar_copa != 0);
    // The cup screen lives on the stack only for the duration of its exec. The callback is queued
    // with a zero-delay timer, so it runs inside exec's event loop once the screen is up. Using &t
    // as the context means the queued call is dropped if the screen no longer exists.
    connect(copa, &QPushButton::clicked, this, [this, &recursos] {
        tela_tabela_copa t(m_, recursos, pasta_, this);
        t.mostra_pais(paises_->currentIndex());
        t.paises()->setCurrentIndex(paises_->currentIndex());
        if (ao_abrir_copa_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_copa_(t); });
        t.exec();
    });
    connect(paises_, &QComboBox::currentIndexChanged, this, [this](int i) { mostra_pais(i); });

    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo);
    topo->addStretch(1);
    topo->addWidget(new QLabel(QStringLiteral("País:"), this));
    topo->addWidget(paises_);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    l->addLayout(topo);
    l->addWidget(divisoes_, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(copa);
    baixo->addStretch(1);
    baixo->addWidget(fechar);
    l->addLayout(baixo);
    poe_na_tela(*this, {680, 640});
    // The combo's index is already 0 after the first addItem, before the signal was connected. So
    // setCurrentIndex emits only when inicial differs from 0, and the explicit call covers the
    // case where it is 0. When inicial is not 0, the tables are simply built twice.
    paises_->setCurrentIndex(inicial);
    mostra_pais(inicial);
}

// d is 1-based, so division d lives in tab d-1. Returns null when d is out of range or the tab is
// not a grade_ordenavel.
grade_ordenavel* tela_classificacao::grade(std::int32_t d) const {
    if (d < 1 || d > divisoes_->count()) return nullptr;
    return qobject_cast<grade_ordenavel*>(divisoes_->widget(d - 1));
}

// Does nothing for an invalid club index or when no country in play matches the club's country. If
// that country is already selected, no signal fires and the existing tabs are kept. The division
// tab is only selected when it lies within the tabs built.
void tela_classificacao::mostra_clube(std::int32_t clube) {
    if (!indice_valido(m_.times, clube)) return;
    const time_& t = m_.times[static_cast<std::size_t>(clube)];
    for (std::size_t i = 0; i < m_.paises.size(); ++i) {
        const pais_& p = m_.paises[i];
        if (p.pais != t.pais) continue;
        paises_->setCurrentIndex(static_cast<int>(i)); // rebuilds the tabs of that country
        if (t.divisao >= 1 && t.divisao <= divisoes_->count()) divisoes_->setCurrentIndex(t.divisao - 1);
        return;
    }
}

// All tabs are cleared first, so an invalid index leaves the widget empty. removeTab does not
// delete its page, hence the explicit delete. The division count is clamped to 0..max_divisoes.
void tela_classificacao::mostra_pais(std::int32_t indice) {
    while (divisoes_->count() > 0) {
        QWidget* w = divisoes_->widget(0);
        divisoes_->removeTab(0);
        delete w;
    }
    if (!indice_valido(m_.paises, indice)) return;
    const pais_& p = m_.paises[static_cast<std::size_t>(indice)];
    const std::int32_t n = std::clamp(p.num_divisoes, 0, max_divisoes);
    for (std::int32_t d = 0; d < n; ++d) {
        // The standings list once the tables were ranked; before the first league day, the division list.
        std::vector<std::int32_t> clubes;
        // Invalid club indexes are dropped from either list before ranking.
        for (std::int32_t c : p.classificacao[d])
            if (indice_valido(m_.times, c)) clubes.push_back(c);
        if (clubes.empty())
            for (std::int32_t c : p.divisoes[d])
                if (indice_valido(m_.times, c)) clubes.push_back(c);
        const std::vector<timesort_> tabela = classifica(m_, clubes, tipo_liga);
        auto* g = new grade_ordenavel(colunas_tabela(), divisoes_);
        g->setObjectName(QStringLiteral("tabela_divisao_%1").arg(d + 1));
        g->setIconSize(QSize(18, 18));
        g->verticalHeader()->setDefaultSectionSize(22);
        modelo_grade* mod = g->modelo();
        mod->define_cores_alternadas(QColor(0xF4, 0xF7, 0xEE), QColor(0xE2, 0xEB, 0xD9));
        std::vector<std::vector<celula_grade>> linhas;
        for (std::size_t i = 0; i < tabela.size(); ++i) {
            const timesort_& t = tabela[i];
            std::vector<celula_grade> cel(num_colunas);
            // The number shown is always i + 1, so a blank row does not shift later numbers. For
            // example, when exibe_posicao rejects the second row, the first three rows show 1,
            // blank, 3.
            if (exibe_posicao(tabela, i)) cel[col_pos].texto = QString::number(i + 1);
            cel[col_time].texto = texto_qt(m_.times[static_cast<std::size_t>(t.clube)].nome.utf8());
            const auto arquivo = escudo_clube(m_, t.clube, pasta_);
            // A club with no crest file gets no icon.
            if (!arquivo.empty()) cel[col_time].icone = icone_escudo(arquivo).pixmap(18, 18);
            // Clubs with a nonzero humano flag are drawn in bold, as are all points cells.
            cel[col_time].negrito = m_.times[static_cast<std::size_t>(t.clube)].humano != 0;
            cel[col_pontos].texto = QString::number(t.pontos);
            cel[col_pontos].negrito = true;
            cel[col_j].texto = QString::number(t.jogos);
            cel[col_v].texto = QString::number(t.vitorias);
            cel[col_e].texto = QString::number(t.empates);
            cel[col_d].texto = QString::number(t.derrotas);
            cel[col_gp].texto = QString::number(t.gols_pro);
            cel[col_gc].texto = QString::number(t.gols_contra);
            cel[col_sg].texto = QString::number(t.saldo);
            linhas.push_back(std::move(cel));
        }
        mod->define_linhas(std::move(linhas));
        // Tabs are labelled from 1, for example "1ª divisão" for d = 0.
        divisoes_->addTab(g, QStringLiteral("%1ª divisão").arg(d + 1));
    }
}
