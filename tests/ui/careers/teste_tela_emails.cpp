// The inbox "Sua caixa de emails": the list newest first with its texts, bold and marks; selecting
// reads a message; the fine question of a suspension, answered once; and on the main screen the news
// line, the two ways into the inbox and the count again after it closes.
#include "../principal/mundo_principal.h"
#include "careers/emails.h"
#include "careers/icones_emails.h"
#include "careers/modelo_emails.h"
#include "careers/tela_emails.h"
#include "club/painel_clube.h"
#include "widgets/rotulo_html.h"
#include "world/data.h"
#include "world/formatacao.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace principal_teste;

namespace {

// Each test starts from a new game with three clubs given to prepara, plays as the first human
// club and finds its inbox empty. The `hoje` date and the sorted `elenco` are fixed once here. The
// tests name at least three of these players (elenco[0], [1] and [2]), so the ASSERT stops the
// test early when the squad is smaller.
struct caixa_emails : ::testing::Test {
    sessao_principal sp;
    std::int32_t clube = -1;
    double hoje = 0;
    std::vector<std::int32_t> elenco;
    void SetUp() override {
        sp.prepara({3});
        clube = sp.m().estado.clubes_humanos[0];
        sp.m().estado.clube_atual = clube;
        hoje = data_do_dia(sp.m());
        elenco = elenco_ordenado(sp.m(), clube);
        ASSERT_GE(elenco.size(), 3u);
        // Whatever the new game sent is left out: each test writes the inbox it needs.
        sp.m().emails.clear();
        // The index is rebuilt after every clear of m().emails, here and in
        // noticias_da_tela_principal, so it never describes messages that are gone.
        reconstroi_indice_emails(sp.m());
    }
    Mundo& m() { return sp.m(); }
    jogador_& j(std::int32_t p) { return m().jogadores[static_cast<std::size_t>(p)]; }
    QString nome(std::int32_t p) { return texto_qt(j(p).nome.utf8()); }
    std::int64_t caixa() { return m().times[static_cast<std::size_t>(clube)].caixa; }
    // A message to `para` sent `dias` days ago.
    std::int32_t envia(std::int32_t tipo, std::int32_t variante, std::int32_t valor = 0,
                       std::int32_t segundo = 0, std::int32_t jogador = 0, double dias = 0,
                       std::int32_t para = -1) {
        // The message goes to the test's own club unless `para` names another. If the send fails,
        // e is negative: the EXPECT records the failure and no date is written. Otherwise the date
        // is moved back, so dias = 3 gives hoje - 3.
        const std::int32_t e =
            envia_email(m(), para < 0 ? clube : para, tipo, variante, valor, segundo, jogador);
        EXPECT_GE(e, 0);
        if (e >= 0) m().emails[static_cast<std::size_t>(e)].data = hoje - dias;
        return e;
    }
};

QString texto(const tela_emails& t, int linha, int col, int papel = Qt::DisplayRole) {
    return t.modelo()->index(linha, col).data(papel).toString();
}
// Bold in the subject column is what marks a message as unread. The tests see it vanish once the
// row is selected.
bool negrito(const tela_emails& t, int linha) {
    return t.modelo()->index(linha, modelo_emails::col_assunto).data(Qt::FontRole).value<QFont>().bold();
}
qint64 marca(const tela_emails& t, int linha) {
    return t.modelo()
        ->index(linha, modelo_emails::col_lido)
        .data(Qt::DecorationRole)
        .value<QPixmap>()
        .cacheKey();
}

} // namespace

TEST_F(caixa_emails, lista_textos_negrito_e_leitura) {
    const std::int32_t a = elenco[0], b = elenco[1], c = elenco[2];
    // This is any club other than the tested one: club 1 when the human coach has club 0,
    // otherwise club 0.
    const std::int32_t outro = clube == 0 ? 1 : 0;
    // The messages are backdated 3, 2, 1, 0 and 0 days. This gives the list a known order.
    envia(email_boas_vindas, 0, 0, 0, 0, 3);
    envia(email_jogador, email_briga, 0, b, a, 2);
    envia(email_jogador, email_torcida, 0, 0, c, 1);
    envia(email_venda, 0, 1234567, outro, b);
    envia(email_suspensao, 3, 0, 0, a);
    envia(email_goleada, 0, 0, 0, 0, 0, outro); // another club's: not listed

    tela_emails t(m(), sp.s.recursos);
    // In Fatal mode, the tester aborts the test on the first structural inconsistency the model
    // reports while the test runs.
    QAbstractItemModelTester verifica(t.modelo(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Sua caixa de emails"));
    // Each column has a visible title and a key under Qt::UserRole. The first column's title is
    // empty because it holds only the read mark.
    const QStringList titulos{"", "Assunto", "De", "Data"}, chaves{"lido", "assunto", "from", "nxdata"};
    ASSERT_EQ(t.modelo()->columnCount(), modelo_emails::num_colunas);
    for (int c2 = 0; c2 < modelo_emails::num_colunas; ++c2) {
        EXPECT_EQ(t.modelo()->headerData(c2, Qt::Horizontal).toString(), titulos[c2]);
        EXPECT_EQ(t.modelo()->headerData(c2, Qt::Horizontal, Qt::UserRole).toString(), chaves[c2]);
    }

    // Newest first: subject, sender and date.
    const QString clube_nome = texto_qt(m().times[static_cast<std::size_t>(clube)].nome.utf8());
    const QString outro_nome = texto_qt(m().times[static_cast<std::size_t>(outro)].nome.utf8());
    // Rows are newest first. The suspension and the sale share today's date, and the suspension,
    // sent after the sale, is expected above it.
    const struct {
        QString assunto, de;
        double dias;
    } linhas[] = {
        {nome(a) + QStringLiteral(" expulso"), QStringLiteral("Diretoria"), 0},
        {nome(b) + QStringLiteral(" vendido ao ") + outro_nome, QStringLiteral("Diretoria"), 0},
        {QStringLiteral("Torcida briga com ") + nome(c), QStringLiteral("Jogador: ") + nome(c), 1},
        {QStringLiteral("Briga entre ") + nome(a) + QStringLiteral(" e ") + nome(b),
         QStringLiteral("Jogador: ") + nome(a), 2},
        {QStringLiteral("Bem vindo ao ") + clube_nome, QStringLiteral("Diretoria"), 3},
    };
    // Five rows, not six, because the goleada went to the other club.
    ASSERT_EQ(t.modelo()->rowCount(), 5);
    for (int l = 0; l < 5; ++l) {
        EXPECT_EQ(texto(t, l, modelo_emails::col_assunto), linhas[l].assunto) << l;
        EXPECT_EQ(texto(t, l, modelo_emails::col_de), linhas[l].de) << l;
        EXPECT_EQ(texto(t, l, modelo_emails::col_data), texto_qt(data_curta(hoje - linhas[l].dias))) << l;
        EXPECT_TRUE(negrito(t, l)) << l;
        EXPECT_EQ(marca(t, l), icone_email(false).cacheKey()) << l;
        // Even rows use cor_par and odd rows use cor_impar, so rows 0, 2 and 4 share one colour.
        EXPECT_EQ(t.modelo()->index(l, 0).data(Qt::BackgroundRole).value<QColor>(),
                  l % 2 ? modelo_emails::cor_impar : modelo_emails::cor_par);
    }
    EXPECT_NE(icone_email(true).cacheKey(), icone_email(false).cacheKey());
    // No message is open until a row is selected, so the body starts empty.
    EXPECT_TRUE(t.corpo()->text().isEmpty());

    // The list taking the keyboard focus reads nothing.
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.lista()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(t.lista()->hasFocus());
    // Focus alone opens nothing: email_aberto stays -1 and all five messages are still unread.
    EXPECT_EQ(t.email_aberto(), -1);
    EXPECT_EQ(conta_nao_lidos(m(), clube), 5);

    // Selecting the sale: its body with the price, read at once; no fine question.
    int mudancas = 0;
    // dataChanged is counted to show that the model tells the view about the read change. Without
    // the signal, the bold and the icon would not be redrawn.
    QObject::connect(t.modelo(), &QAbstractItemModel::dataChanged, [&] { ++mudancas; });
    t.lista()->selectRow(1);
    EXPECT_EQ(t.corpo()->text(), QString::fromUtf8(texto_corpo(69)) + texto_qt(dinheiro_extenso(1234567)));
    EXPECT_EQ(t.assunto()->text(), linhas[1].assunto);
    EXPECT_GE(mudancas, 1);
    EXPECT_FALSE(negrito(t, 1));
    EXPECT_EQ(marca(t, 1), icone_email(true).cacheKey());
    EXPECT_TRUE(negrito(t, 0));
    EXPECT_TRUE(t.caixa_multa()->isHidden());
    EXPECT_TRUE(t.resposta()->isHidden());
    // Reading the sale takes the unread count from 5 to 4. The suspension in row 0 keeps its bold.
    EXPECT_EQ(conta_nao_lidos(m(), clube), 4);

    // The suspension asks; the fight does not.
    t.lista()->selectRow(0);
    EXPECT_FALSE(t.caixa_multa()->isHidden());
    EXPECT_EQ(t.caixa_multa()->findChild<QLabel*>(QStringLiteral("pergunta_multa"))->text(),
              QStringLiteral("Deseja multar o jogador em 30% do salário?"));
    t.resize(780, 580);
    salva_foto(t, QStringLiteral("caixa_emails"));
    t.lista()->selectRow(3);
    EXPECT_TRUE(t.caixa_multa()->isHidden());
    // Opening the suspension and then the fight reads two more messages, so 2 remain unread.
    EXPECT_EQ(conta_nao_lidos(m(), clube), 2);
}

// "Sim" takes 30 % of the weekly salary into the club's cash, "Não" nothing; either way the question
// is gone and the answer shows when the message is opened again.
TEST_F(caixa_emails, multa_respondida_uma_vez) {
    // Worked case: a salary of 10 000 gives a 30 % fine of 3 000 with "Sim" and nothing with
    // "Não". When the message is opened again, "Sim" shows its answer without the amount.
    const struct {
        const char* botao;
        std::int64_t ganho;
        QString resposta;
        const char* de_novo;
    } casos[] = {
        {"multar_sim", 3000,
         QStringLiteral("O jogador foi multado em $") + texto_qt(dinheiro_extenso(3000)) + ".",
         "O jogador foi multado."},
        {"multar_nao", 0, QStringLiteral("O jogador não foi multado."), "O jogador não foi multado."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.botao);
        // The salary is reset on each pass, so the 3 000 holds in both cases.
        j(elenco[0]).salario = 10000 * escala_dinheiro;
        // On the second pass the first suspension is still in the inbox with the same date. The
        // ASSERT on email_aberto proves that row 0 is the one just sent.
        const std::int32_t e = envia(email_suspensao, 2, 0, 0, elenco[0]);
        const std::int64_t antes = caixa();
        {
            tela_emails t(m(), sp.s.recursos);
            t.lista()->selectRow(0);
            ASSERT_EQ(t.email_aberto(), e);
            ASSERT_FALSE(t.caixa_multa()->isHidden());
            QTest::mouseClick(t.findChild<QPushButton*>(QString::fromLatin1(caso.botao)), Qt::LeftButton);
            EXPECT_TRUE(t.caixa_multa()->isHidden());
            EXPECT_FALSE(t.resposta()->isHidden());
            EXPECT_EQ(t.resposta()->text(), caso.resposta);
            // The cash is kept in units scaled by escala_dinheiro, so a gain of 3 000 is 3 000 *
            // escala_dinheiro.
            EXPECT_EQ(caixa() - antes, caso.ganho * escala_dinheiro);
            salva_foto(t, QStringLiteral("caixa_emails_") + QString::fromLatin1(caso.botao));
        }
        tela_emails t(m(), sp.s.recursos);
        t.lista()->selectRow(0);
        EXPECT_TRUE(t.caixa_multa()->isHidden());
        EXPECT_EQ(t.resposta()->text(), QString::fromUtf8(caso.de_novo));
        // Reopening the answered message charges nothing more.
        EXPECT_EQ(caixa() - antes, caso.ganho * escala_dinheiro);
    }
}

TEST_F(caixa_emails, noticias_da_tela_principal) {
    // Only unread messages at most 14 days old are counted. Read messages and messages 15 days old
    // are not. For {3, 2, 2}, only the three recent ones count.
    const struct {
        int recentes, lidas, antigas;
        const char* texto;
    } casos[] = {
        {0, 1, 1, "<shad>Sem novas notícias</shad>"},
        {1, 0, 1, "<shad>1 notícia não lida</shad>"},
        {3, 2, 2, "<shad>3 notícias não lidas</shad>"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        m().emails.clear();
        reconstroi_indice_emails(m());
        for (int i = 0; i < caso.recentes; ++i)
            envia(email_lesao, 2, 0, 0, elenco[0], 14); // 14 days old still counts
        for (int i = 0; i < caso.lidas; ++i)
            m().emails[static_cast<std::size_t>(envia(email_lesao, 2, 0, 0, elenco[0]))].lido = 1;
        for (int i = 0; i < caso.antigas; ++i)
            envia(email_lesao, 2, 0, 0, elenco[0], 15);
        tela_principal t(sp.s, true);
        EXPECT_EQ(t.rotulo_noticias()->texto(), QString::fromUtf8(caso.texto));
        t.permite_fechar();
    }
}

// The toolbar's envelope and the news line open the inbox; what was read and fined there shows on the
// main screen when it closes ("X" or Esc).
TEST_F(caixa_emails, principal_abre_a_caixa_e_recontagem) {
    j(elenco[0]).salario = 10000 * escala_dinheiro;
    // The complaint is a day older than the suspension, so the suspension is row 0 and the
    // complaint row 1.
    envia(email_jogador, email_reclamacao, 0, 0, elenco[1], 1);
    envia(email_suspensao, 3, 0, 0, elenco[0]);
    tela_principal t(sp.s, true);
    rotulo_html* noticias = t.rotulo_noticias();
    ASSERT_NE(noticias, nullptr);
    EXPECT_EQ(noticias->objectName(), QStringLiteral("noticias"));
    EXPECT_EQ(noticias->texto(), QStringLiteral("<shad>2 notícias não lidas</shad>"));
    QToolButton* botao = t.botao_barra(10);
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->objectName(), QStringLiteral("botao_emails"));
    EXPECT_EQ(botao->toolTip(), QStringLiteral("Caixa de emails"));
    EXPECT_TRUE(botao->isEnabled());
    // Index 10 is the emails button. Nothing is found at 11.
    EXPECT_EQ(t.botao_barra(11), nullptr);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    salva_foto(t, QStringLiteral("principal_noticias"));

    int aberturas = 0;
    // The hook runs while the inbox is open. It reads only the complaint and closes with the close
    // button, leaving the suspension unread.
    t.define_ao_abrir_emails([&](tela_emails& c) {
        ++aberturas;
        EXPECT_TRUE(c.isVisible());
        c.lista()->selectRow(1); // the complaint
        c.botao_fechar()->click();
    });
    botao->click();
    // The hook has already run when click() returns. The news line shows the recount right after
    // that.
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(noticias->texto(), QStringLiteral("<shad>1 notícia não lida</shad>"));

    const std::int64_t antes = caixa();
    t.define_ao_abrir_emails([&](tela_emails& c) {
        ++aberturas;
        c.lista()->selectRow(0);
        // "Sim" fines 30 % of the 10 000 salary. Escape then closes the inbox, the second way out.
        c.botao_sim()->click();
        QTest::keyClick(&c, Qt::Key_Escape);
    });
    QTest::mouseClick(noticias, Qt::LeftButton);
    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(noticias->texto(), QStringLiteral("<shad>Sem novas notícias</shad>"));
    // The fine of 3 000 reaches the club's cash, and the main screen's cash label is redrawn with
    // the new value.
    EXPECT_EQ(caixa() - antes, 3000 * escala_dinheiro);
    EXPECT_EQ(t.findChild<rotulo_html*>(QStringLiteral("caixa"))->texto(),
              QStringLiteral("<shad>$") +
                  texto_qt(dinheiro_extenso(static_cast<std::int32_t>(caixa() / escala_dinheiro))) +
                  QStringLiteral("</shad>"));
    t.permite_fechar();
}
