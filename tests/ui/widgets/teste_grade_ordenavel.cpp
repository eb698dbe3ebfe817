/*
 * Tests a sortable grid built from column descriptions and rows of cells. A column has an internal
 * name, a header title, an alignment, hidden and sortable flags, and an optional other column to
 * sort by. A cell carries text, a sort key, a tooltip and colours. The fixture fills four rows in
 * SetUp. The tests then sort through the header or the model, check that the selection follows its
 * row, and read display roles from cell and row colours. Appending, replacing and clearing rows
 * must pass QAbstractItemModelTester.
 */
#include "widgets/grade_ordenavel.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

// Positions of the five columns returned by colunas(), in that order, so c(col::x) gives a column
// index.
enum class col { nome, forca, passe, passet, tid };

coluna_grade coluna(const char* nome, const char* titulo) {
    coluna_grade c;
    c.nome = nome;
    c.titulo = titulo;
    return c;
}

// "passe" sorts by the hidden "passet" column, which holds the raw number; "tid" is hidden and
// unsortable, so a sort on it can be shown to keep the previous order.
std::vector<coluna_grade> colunas() {
    std::vector<coluna_grade> r{coluna("nxnome", "Nome"), coluna("nxforca", "F"), coluna("passe", "Passe"),
                                coluna("passet", ""), coluna("tid", "")};
    r[1].alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    r[2].ordena_por = "passet";
    r[3].oculta = true;
    r[4].oculta = true;
    r[4].ordenavel = false;
    return r;
}

celula_grade celula(const QString& texto, QVariant ordem = {}, const QString& dica = {}) {
    celula_grade c;
    c.texto = texto;
    c.ordem = std::move(ordem);
    c.dica = dica;
    return c;
}

// Builds one row in column order. Force, passet and id carry their numbers as sort keys, while the
// pass text carries only a tooltip, so sorting on it has to go through "passet".
std::vector<celula_grade> linha(const char* nome, int forca, const char* passe, qlonglong passet, int id) {
    return {celula(QString::fromUtf8(nome)), celula(QString::number(forca), forca),
            celula(QString::fromUtf8(passe), {}, "valor"), celula(QString::number(passet), passet),
            celula(QString::number(id), id)};
}

// Reads names by column name rather than index, giving the row order as the model currently shows
// it.
QStringList nomes(const modelo_grade& m) {
    QStringList r;
    for (int i = 0; i < m.rowCount(); ++i)
        r << m.celula(i, u"nxnome")->texto;
    return r;
}

int c(col x) {
    return static_cast<int>(x);
}

class grade : public ::testing::Test {
  protected:
    void SetUp() override {
        // Insertion order is Zé, Ábner, bruno, Carlos, with forces 60, 75, 60 and 9, so Zé and
        // bruno tie on force.
        g.modelo()->define_linhas({linha("Zé", 60, "900 k", 900000, 1),
                                   linha("Ábner", 75, "1.2 milhão", 1200000, 2),
                                   linha("bruno", 60, "80 k", 80000, 3), linha("Carlos", 9, "9 k", 9000, 4)});
    }
    grade_ordenavel g{colunas()};
};

} // namespace

TEST_F(grade, colunas_por_nome_e_ocultas) {
    auto* m = g.modelo();
    EXPECT_EQ(m->coluna(u"nxforca"), c(col::forca));
    EXPECT_EQ(m->coluna(u"tid"), c(col::tid));
    EXPECT_EQ(m->coluna(u"nada"), -1);
    EXPECT_TRUE(g.isColumnHidden(c(col::passet)));
    EXPECT_FALSE(g.isColumnHidden(c(col::nome)));
    EXPECT_EQ(m->headerData(c(col::forca), Qt::Horizontal).toString(), "F");
    EXPECT_EQ(m->headerData(c(col::forca), Qt::Horizontal, Qt::UserRole).toString(), "nxforca");
    EXPECT_EQ(nomes(*m), (QStringList{"Zé", "Ábner", "bruno", "Carlos"}))
        << "sem clique, a ordem de inclusão";
}

TEST_F(grade, clique_no_cabecalho_ordena_e_inverte) {
    auto* m = g.modelo();
    QAbstractItemModelTester testador(m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    g.horizontalHeader()->setSortIndicator(c(col::nome), Qt::AscendingOrder);
    // A plain code-point compare would give Carlos, Zé, bruno, Ábner; the expected order puts
    // accented and lower-case names in their alphabetical place.
    EXPECT_EQ(nomes(*m), (QStringList{"Ábner", "bruno", "Carlos", "Zé"}))
        << "acentos e caixa como em português";
    g.horizontalHeader()->setSortIndicator(c(col::nome), Qt::DescendingOrder);
    EXPECT_EQ(nomes(*m), (QStringList{"Zé", "Carlos", "bruno", "Ábner"}));
    // Numbers sort as numbers; equal values keep the order of addition.
    g.sortByColumn(c(col::forca), Qt::AscendingOrder);
    // Ascending force puts Carlos (9) first, then the tie at 60 kept as inserted (Zé before
    // bruno), then Ábner (75).
    EXPECT_EQ(nomes(*m), (QStringList{"Carlos", "Zé", "bruno", "Ábner"}));
    // "Passe" sorts by its hidden numeric twin, not by the text.
    g.sortByColumn(c(col::passe), Qt::DescendingOrder);
    // Descending by passet gives 1,200,000 Ábner, 900,000 Zé, 80,000 bruno and 9,000 Carlos;
    // comparing the texts "900 k" and "1.2 milhão" would not give this order.
    EXPECT_EQ(nomes(*m), (QStringList{"Ábner", "Zé", "bruno", "Carlos"}));
    // Column -1 brings back the order of addition.
    m->sort(-1);
    EXPECT_EQ(nomes(*m), (QStringList{"Zé", "Ábner", "bruno", "Carlos"}));
    // A column marked unsortable leaves the order as it is.
    m->sort(c(col::nome));
    m->sort(c(col::tid), Qt::DescendingOrder);
    EXPECT_EQ(nomes(*m), (QStringList{"Ábner", "bruno", "Carlos", "Zé"}));
}

TEST_F(grade, selecao_segue_a_linha_depois_da_ordem) {
    auto* m = g.modelo();
    // Before sorting, Zé is view row 0. Sorting by name moves it to the last row, and the current
    // row must still point at Zé.
    g.selectRow(0); // Zé
    m->sort(c(col::nome));
    ASSERT_GE(g.linha_atual(), 0);
    EXPECT_EQ(m->celula(g.linha_atual(), u"nxnome")->texto, "Zé");
    // linha_original maps a view row back to its insertion index (Zé was 0). linha_de_original(1)
    // maps Ábner's insertion index to view row 0.
    EXPECT_EQ(m->linha_original(g.linha_atual()), 0);
    EXPECT_EQ(m->linha_de_original(1), 0);
}

TEST_F(grade, cores_dicas_e_negrito_por_celula) {
    auto* m = g.modelo();
    QAbstractItemModelTester testador(m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Alternating colours give row 0 white and row 1 pale yellow. Row 2 gets its own red
    // background and white foreground, and one cell of row 1 overrides the background with green
    // and turns bold.
    m->define_cores_alternadas(Qt::white, QColor(255, 255, 200));
    m->define_cor_linha(2, QColor(Qt::red), QColor(Qt::white));
    // Copies the cell, edits the copy and writes it back through define_celula.
    auto celula = *m->celula(1, c(col::forca));
    celula.fundo = Qt::green;
    celula.negrito = true;
    m->define_celula(1, c(col::forca), celula);

    auto dado = [&](int l, col k, int papel) { return m->data(m->index(l, c(k)), papel); };
    EXPECT_EQ(dado(0, col::nome, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(dado(1, col::nome, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 200));
    EXPECT_EQ(dado(1, col::forca, Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_TRUE(dado(1, col::forca, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(dado(2, col::nome, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(dado(2, col::nome, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // Row 0 has no foreground colour set, so the role returns an invalid QVariant rather than a
    // default colour.
    EXPECT_FALSE(dado(0, col::nome, Qt::ForegroundRole).isValid());
    EXPECT_EQ(dado(0, col::passe, Qt::ToolTipRole).toString(), "valor");
    // The hidden passet column exposes its raw number through the model's sort-key role.
    EXPECT_EQ(dado(0, col::passet, modelo_grade::papel_ordem).toLongLong(), 900000);
    EXPECT_EQ(dado(0, col::forca, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
}

TEST_F(grade, acrescentar_e_limpar_sob_o_testador) {
    auto* m = g.modelo();
    QAbstractItemModelTester testador(m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m->sort(c(col::forca), Qt::DescendingOrder);
    // The model is sorted by descending force before the append. The new row comes back at index 4
    // with only its name, and the cells it lacks read as empty text.
    EXPECT_EQ(m->acrescenta_linha({celula("Novo")}), 4);
    EXPECT_EQ(m->celula(4, u"nxforca")->texto, "") << "células que faltam ficam vazias";
    // A row or column outside the grid yields nullptr instead of a cell.
    EXPECT_EQ(m->celula(9, 0), nullptr);
    EXPECT_EQ(m->celula(0, 99), nullptr);
    m->define_celula(9, 0, {}); // fora da grade: nada muda
    // Replacing all rows keeps the active descending sort by force, so A (force 2) comes before B
    // (force 1).
    m->define_linhas({linha("B", 1, "", 0, 1), linha("A", 2, "", 0, 2)});
    EXPECT_EQ(nomes(*m), (QStringList{"A", "B"})) << "a ordem escolhida vale para as linhas novas";
    m->limpa();
    EXPECT_EQ(m->rowCount(), 0);
}
