// "Procurar jogador": opened from the main screen (button and F7), the criteria with their choices, a
// search by position and name with its count, the order by value, the way to the player's club, Esc.
#include "../foto.h"
#include "../principal/mundo_principal.h"
#include "transfers/busca_jogador.h"
#include "transfers/modelo_busca.h"
#include "transfers/tela_busca.h"
#include "transfers/tela_clubes.h"
#include "world/formatacao.h"
#include "world/nomes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace principal_teste;

namespace {

struct busca : ::testing::Test {
    sessao_principal sp;
    void SetUp() override { sp.prepara({3}); }
    Mundo& m() { return sp.m(); }
};

// Returns nullptr when no combo has that object name.
QComboBox* combo(tela_busca& t, const char* nome) {
    return t.findChild<QComboBox*>(QString::fromLatin1(nome));
}

void escolhe(tela_busca& t, const char* nome, const QString& texto) {
    // An ASSERT here only leaves this helper, so the caller goes on after a failed choice; the
    // text must match an item exactly.
    QComboBox* c = combo(t, nome);
    ASSERT_NE(c, nullptr) << nome;
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << nome << ' ' << texto.toStdString();
    c->setCurrentIndex(i);
}

// The passe of each row's player, in the order the model shows them, used to check the sort by
// value.
std::vector<std::int64_t> valores(const Mundo& m, const modelo_busca& mb) {
    std::vector<std::int64_t> r;
    for (int l = 0; l < mb.rowCount(); ++l)
        r.push_back(m.jogadores[static_cast<std::size_t>(mb.jogador_da_linha(l))].passe);
    return r;
}

} // namespace

TEST_F(busca, criterios_comecam_em_qualquer) {
    tela_busca t(m(), sp.s.recursos);
    const struct {
        const char* nome;
        int itens;
    } combos[] = {{"posicao", 6},  {"forca", 6},    {"idade", 4},           {"valor", 8},
                  {"caract1", 15}, {"caract2", 15}, {"nacionalidade", 203}, {"lado", 3}};
    // Every criterion starts on "Qualquer" whatever its list, while forca's first item is "1..10",
    // so "Qualquer" is not at index 0 in every list.
    for (const auto& c : combos) {
        QComboBox* cb = combo(t, c.nome);
        ASSERT_NE(cb, nullptr) << c.nome;
        EXPECT_EQ(cb->count(), c.itens) << c.nome;
        EXPECT_EQ(cb->currentText(), QStringLiteral("Qualquer")) << c.nome;
    }
    EXPECT_EQ(combo(t, "forca")->itemText(0), QStringLiteral("1..10"));
    EXPECT_EQ(combo(t, "valor")->itemText(2), QStringLiteral("501 mil => 1 milhão "));
    EXPECT_EQ(combo(t, "caract1")->itemText(0), QStringLiteral("Colocação"));
    EXPECT_EQ(combo(t, "caract2")->itemText(13), QStringLiteral("Velocidade"));
    EXPECT_EQ(combo(t, "nacionalidade")->itemText(29), texto_qt(nome_pais(29)));
    // Brazil is the one country in play and is preselected; the choice counts only when ticked.
    QComboBox* pais = combo(t, "pais_clube");
    ASSERT_NE(pais, nullptr);
    EXPECT_EQ(pais->currentData().toInt(), 29);
    EXPECT_EQ(t.criterios().pais_clube, busca_qualquer);
    t.findChild<QCheckBox*>(QStringLiteral("so_pais"))->setChecked(true);
    EXPECT_EQ(t.criterios().pais_clube, 29);

    // Untouched, the search lists every professional of the world.
    t.findChild<QPushButton*>(QStringLiteral("procurar"))->click();
    // The untouched screen must give exactly the default criterios_ search, both in its rows and
    // in the count text.
    const auto todos = procura_jogadores(m(), criterios_{});
    ASSERT_GT(todos.size(), 100u);
    EXPECT_EQ(t.modelo()->rowCount(), static_cast<int>(todos.size()));
    EXPECT_EQ(t.resultado()->text(), QStringLiteral("%1 jogadores encontrados").arg(todos.size()));

    // Every interactive control can be found by name.
    for (QWidget* w : t.findChildren<QWidget*>()) {
        // Widgets of these kinds need an objectName so tests and findChild can reach them; labels
        // and containers are exempt.
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QTableView*>(w)) {
            EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
        }
    }
}

// The toolbar button and F7 open the search; a search by position and name, its count, the list in the
// order of value both ways, the way to the player's club, Esc.
TEST_F(busca, abre_da_principal_procura_ordena_e_fecha) {
    // A goalkeeper of the world whose name starts with a letter that other players share.
    std::int32_t alvo = -1;
    // The first goalkeeper in the default search's order; ASSERT_GT fails both when none is found
    // and on index 0.
    for (std::int32_t p : procura_jogadores(m(), criterios_{}))
        if (m().jogadores[static_cast<std::size_t>(p)].posicao == goleiro) {
            alvo = p;
            break;
        }
    ASSERT_GT(alvo, 0);
    // The criteria the screen should build from Goleiro plus the first two letters of his name
    // typed upper-cased; their result is the reference for row order and count.
    const QString inicio = texto_qt(m().jogadores[static_cast<std::size_t>(alvo)].nome.utf8()).left(2);
    criterios_ esperado;
    esperado.posicao = goleiro;
    esperado.nome = inicio.toUpper().toStdString();
    const auto achados = procura_jogadores(m(), esperado);
    ASSERT_FALSE(achados.empty());

    tela_principal t(sp.s, true);
    // Toolbar slot 7 is the search button, confirmed by its object name.
    QToolButton* botao = t.botao_barra(7);
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->objectName(), QStringLiteral("botao_procurar"));
    ASSERT_TRUE(botao->isEnabled());
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));

    int aberturas = 0;
    // This first callback closes the search at once, only to count that F7 opens it.
    t.define_ao_abrir_busca([&](tela_busca& c) {
        ++aberturas;
        c.findChild<QPushButton*>(QStringLiteral("fechar"))->click();
    });
    QTest::keyClick(&t, Qt::Key_F7);
    EXPECT_EQ(aberturas, 1);
    // The second callback, for the toolbar click, does the full walk while the dialog is open and
    // modal. An ASSERT inside leaves only the callback, and the count at the end still shows
    // whether the callback ran.
    t.define_ao_abrir_busca([&](tela_busca& c) {
        ++aberturas;
        EXPECT_TRUE(c.isVisible());
        // Warning mode reports model inconsistencies as warnings instead of aborting; the tester
        // watches the model through the search, the sorts and the empty search below.
        QAbstractItemModelTester testador(c.modelo(),
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
        escolhe(c, "posicao", QStringLiteral("Goleiro"));
        auto* nome = c.findChild<QLineEdit*>(QStringLiteral("nome"));
        ASSERT_NE(nome, nullptr);
        QTest::keyClicks(nome, inicio.toUpper());
        QTest::keyClick(nome, Qt::Key_Return); // "Procurar" is the default button
        EXPECT_EQ(c.resultado()->text(), QStringLiteral("%1 jogadores encontrados").arg(achados.size()));
        ASSERT_EQ(c.modelo()->rowCount(), static_cast<int>(achados.size()));
        for (int l = 0; l < c.modelo()->rowCount(); ++l) {
            // Rows must match procura_jogadores one to one and in the same order.
            EXPECT_EQ(c.modelo()->jogador_da_linha(l), achados[static_cast<std::size_t>(l)]);
            EXPECT_EQ(c.modelo()->index(l, modelo_busca::col_posicao).data().toString(), QStringLiteral("G"));
        }
        const jogador_& j = m().jogadores[static_cast<std::size_t>(achados[0])];
        // The value column shows passe in display units with grouped digits.
        EXPECT_EQ(c.modelo()->index(0, modelo_busca::col_passe).data().toString(),
                  texto_qt(agrupa_digitos(static_cast<std::int32_t>(j.passe / escala_dinheiro))));
        EXPECT_EQ(c.modelo()->index(0, modelo_busca::col_clube).data().toString(),
                  texto_qt(m().times[static_cast<std::size_t>(j.time)].nome.utf8()));
        EXPECT_EQ(c.modelo()->index(0, modelo_busca::col_bandeira).data(Qt::ToolTipRole).toString(),
                  texto_qt(nome_pais(j.pais)));

        // "Passe" orders by value, up, then down, then up again.
        QHeaderView* h = c.lista()->horizontalHeader();
        // Clicks 10 pixels into the passe section at mid-height of the header, where a click on a
        // section sorts by it.
        const auto clica_passe = [&] {
            QTest::mouseClick(
                h->viewport(), Qt::LeftButton, {},
                QPoint(h->sectionViewportPosition(modelo_busca::col_passe) + 10, h->height() / 2));
        };
        // Three clicks alternate the order: ascending, descending, then ascending again.
        clica_passe();
        auto v = valores(m(), *c.modelo());
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        clica_passe();
        v = valores(m(), *c.modelo());
        EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
        clica_passe();
        v = valores(m(), *c.modelo());
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        salva_foto(c, QStringLiteral("busca_goleiros"));

        // A double-click on a row, or "Ver clube do jogador", opens the club browser on his club with him
        // selected, over the search.
        auto* ver = c.findChild<QPushButton*>(QStringLiteral("ver_clube"));
        ASSERT_NE(ver, nullptr);
        std::vector<std::pair<std::int32_t, std::int32_t>> vistos;
        t.define_ao_abrir_clubes([&](tela_clubes& n) {
            vistos.emplace_back(n.clube(), n.jogador_selecionado());
            EXPECT_EQ(n.parentWidget(), &c);
            n.reject();
        });
        // Row 0 is selected, clicked and double-clicked, which opens the browser once; selecting
        // row 1 and pressing ver_clube opens it a second time. Each browser records its club and
        // player and is rejected at once.
        c.lista()->selectRow(0);
        const std::int32_t primeiro = c.modelo()->jogador_da_linha(0);
        const QRect linha = c.lista()->visualRect(c.modelo()->index(0, modelo_busca::col_jogador));
        QTest::mouseClick(c.lista()->viewport(), Qt::LeftButton, {}, linha.center());
        QTest::mouseDClick(c.lista()->viewport(), Qt::LeftButton, {}, linha.center());
        ASSERT_TRUE(ver->isEnabled());
        c.lista()->selectRow(1);
        const std::int32_t segundo = c.modelo()->jogador_da_linha(1);
        ver->click();
        const auto clube_de = [&](std::int32_t p) { return m().jogadores[static_cast<std::size_t>(p)].time; };
        EXPECT_EQ(vistos, (std::vector<std::pair<std::int32_t, std::int32_t>>{{clube_de(primeiro), primeiro},
                                                                              {clube_de(segundo), segundo}}));
        // After both browsers closed, the search is again the active modal window.
        EXPECT_EQ(QApplication::activeModalWidget(), &c);

        // Nothing found reads so, and leaves nothing to open.
        nome->setText(QStringLiteral("zzzz"));
        c.findChild<QPushButton*>(QStringLiteral("procurar"))->click();
        EXPECT_EQ(c.resultado()->text(), QStringLiteral("Nenhum jogador encontrado"));
        EXPECT_EQ(c.modelo()->rowCount(), 0);
        // With no rows there is no selection, so ver_clube is disabled.
        EXPECT_FALSE(ver->isEnabled());

        QTest::keyClick(&c, Qt::Key_Escape);
        EXPECT_FALSE(c.isVisible());
    });
    botao->click();
    // One opening by F7 and one by the toolbar button.
    EXPECT_EQ(aberturas, 2);

    t.permite_fechar();
}
