// The match reports on a played league day: the results screen opens on the human club's match and its
// panel reads the archive; a double click opens the archived report, whose club buttons switch the
// pitch drawing and whose "Fechar >>" closes it.
#include "escalacao/campo_escalacao.h"
#include "match/arquivo_partidas.h"
#include "match/relatorio.h"
#include "mundo_rodada.h"
#include "rodada/painel_partida.h"
#include "rodada/relatorio_partida.h"
#include "rodada/tela_resultados.h"
#include "widgets/grade_ordenavel.h"
#include "widgets/rotulo_html.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace rodada_teste;

namespace {

struct relatorio : ::testing::Test {
    sessao s;
    void SetUp() override {
        prepara_sessao(s);
        prepara_dia_com_humanos(s.mundo);
        joga_dia_rapido(s.mundo);
    }
    Mundo& m() { return s.mundo; }
    const partida_arquivada_& arquivada(std::int32_t i) {
        return m().arquivo.partidas_arquivadas[static_cast<std::size_t>(i)];
    }
};

} // namespace

TEST_F(relatorio, resultados_abrem_no_jogo_do_humano_e_cabem_na_tela) {
    const std::int32_t humano = m().estado.clubes_humanos[0];
    tela_resultados r(m(), s.recursos, s.pasta);
    r.resize(1366, 728);
    r.show();
    // The human club's match is rarely the day's first of this league: the panel opens on it anyway.
    painel_partida* painel = r.painel();
    const std::int32_t i = painel->partida();
    ASSERT_GE(i, 0);
    const partida_arquivada_& p = arquivada(i);
    EXPECT_TRUE(p.mandante == humano || p.visitante == humano);
    const QModelIndexList selecionadas = r.resultados()->selectionModel()->selectedRows();
    ASSERT_EQ(selecionadas.size(), 1);
    EXPECT_EQ(selecionadas[0].row(), r.linha_da_partida(i));

    EXPECT_EQ(filho<QLabel>(*painel, "nome_mandante")->text(), nome_clube_qt(m(), p.mandante));
    EXPECT_EQ(filho<QLabel>(*painel, "placar")->text(),
              QStringLiteral("%1 x %2").arg(p.gols_mandante).arg(p.gols_visitante));
    EXPECT_EQ(filho<QLabel>(*painel, "publico")->text(), texto_qt(texto_publico(p)));
    EXPECT_EQ(filho<QLabel>(*painel, "publico")->toolTip(), texto_qt(dica_publico(p)));
    EXPECT_EQ(filho<QLabel>(*painel, "renda")->text(), texto_qt(texto_renda(p)));
    EXPECT_EQ(filho<rotulo_html>(*painel, "gols")->texto(), texto_qt(html_gols_painel(m(), i)));
    // Eleven or more rated players per side (substitutes add lines of their chains).
    for (const char* nome : {"escalacao_mandante", "escalacao_visitante"})
        EXPECT_GE(filho<rotulo_html>(*painel, nome)->texto().count(QStringLiteral("<BR>")), 11) << nome;
    const auto posse = painel->findChildren<QLabel*>(QStringLiteral("estatistica_mandante"));
    ASSERT_FALSE(posse.isEmpty());
    EXPECT_EQ(posse.front()->text(),
              QString::number(posse_mandante(p.estatisticas_mandante[0], p.estatisticas_visitante[0])) +
                  QStringLiteral("%"));
    QTest::qWait(20); // the scroll areas settle their bars
    salva_foto(r, QStringLiteral("relatorio_resultados"));

    // The screen fits a 1366 x 768 display with room for the title bar and the task bar.
    EXPECT_LE(r.minimumSizeHint().width(), 1366);
    EXPECT_LE(r.minimumSizeHint().height(), 728);
    EXPECT_LE(r.width(), 1366);
    EXPECT_LE(r.height(), 728);

    // A match with a substitution lists the player taken off before the one who came on.
    const auto& subs = m().arquivo.atuacoes_substituidos;
    if (!subs.empty()) {
        const atuacao_substituido_& sub = subs.front();
        r.resultados()->selectRow(r.linha_da_partida(sub.partida));
        ASSERT_EQ(painel->partida(), sub.partida);
        const char* lado =
            sub.clube == arquivada(sub.partida).mandante ? "escalacao_mandante" : "escalacao_visitante";
        const QString texto = filho<rotulo_html>(*painel, lado)->texto();
        const qsizetype sai = texto.indexOf(nome_jogador_qt(m(), sub.sai) + QLatin1Char('<'));
        const qsizetype entra = texto.indexOf(QStringLiteral("i_sub\"> ") + nome_jogador_qt(m(), sub.entra));
        EXPECT_GE(sai, 0);
        EXPECT_GT(entra, sai);
        QTest::qWait(20);
        salva_foto(r, QStringLiteral("relatorio_substituicoes"));
    }

    // Selecting another row shows that match; a group's title row changes nothing.
    const std::int32_t outra = i == 0 ? 1 : 0;
    r.resultados()->selectRow(r.linha_da_partida(outra));
    EXPECT_EQ(painel->partida(), outra);
    r.resultados()->selectRow(0);
    EXPECT_EQ(painel->partida(), outra);
}

TEST_F(relatorio, duplo_clique_abre_o_relatorio_e_troca_de_lado) {
    tela_resultados r(m(), s.recursos, s.pasta);
    r.show();
    const std::int32_t i = r.painel()->partida();
    ASSERT_GE(i, 0);
    const partida_arquivada_& p = arquivada(i);
    bool abriu = false;
    int resultado = -1;
    r.define_ao_abrir_relatorio([&](relatorio_partida& d) {
        abriu = true;
        QTimer::singleShot(0, &d, [&] {
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.lado(), 0);
            EXPECT_EQ(filho<QLabel>(d, "placar")->text(), texto_qt(texto_placar(p)));
            EXPECT_EQ(filho<rotulo_html>(d, "estatisticas")->texto(),
                      texto_qt(html_estatisticas_relatorio(p)));
            EXPECT_EQ(filho<rotulo_html>(d, "eventos")->texto(), texto_qt(html_eventos_relatorio(m(), i)));
            EXPECT_EQ(filho<QLabel>(d, "publico")->text(), texto_qt(texto_publico(p)));
            EXPECT_EQ(filho<QLabel>(d, "publico")->toolTip(), texto_qt(dica_publico(p)));
            EXPECT_EQ(filho<QLabel>(d, "renda")->text(), texto_qt(texto_renda(p)));
            for (std::size_t k = 0; k < 11; ++k) {
                EXPECT_EQ(d.escalacao_mostrada().lugares[k + 1].jogador, p.titulares_mandante[k]);
                EXPECT_EQ(d.escalacao_mostrada().lugares[k + 1].slot, p.posicoes_mandante[k]);
            }
            // The drawing only: one line of slot letter under each name, no bench.
            EXPECT_TRUE(d.campo()->somente_leitura());
            EXPECT_EQ(d.campo()->height(), campo_escalacao::altura_campo);
            EXPECT_EQ(d.campo()->linha_posicao(1).size(), 1);
            salva_foto(d, QStringLiteral("relatorio_mandante"));

            filho<QToolButton>(d, "clube_visitante")->click();
            EXPECT_EQ(d.lado(), 1);
            EXPECT_TRUE(filho<QToolButton>(d, "clube_visitante")->isChecked());
            EXPECT_FALSE(filho<QToolButton>(d, "clube_mandante")->isChecked());
            for (std::size_t k = 0; k < 11; ++k)
                EXPECT_EQ(d.escalacao_mostrada().lugares[k + 1].jogador, p.titulares_visitante[k]);
            salva_foto(d, QStringLiteral("relatorio_visitante"));
            filho<QToolButton>(d, "clube_mandante")->click();
            EXPECT_EQ(d.lado(), 0);

            filho<QPushButton>(d, "fechar")->click();
            resultado = d.result();
        });
    });
    const QModelIndex indice = r.resultados()->model()->index(r.linha_da_partida(i), 0);
    QWidget* area = r.resultados()->viewport();
    const QPoint ponto = r.resultados()->visualRect(indice).center();
    QTest::mouseClick(area, Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(area, Qt::LeftButton, {}, ponto);
    EXPECT_TRUE(abriu);
    EXPECT_EQ(resultado, QDialog::Accepted);
    // A title row opens nothing.
    abriu = false;
    r.abre_relatorio(-1);
    QTest::mouseDClick(area, Qt::LeftButton, {},
                       r.resultados()->visualRect(r.resultados()->model()->index(0, 0)).center());
    EXPECT_FALSE(abriu);
}
