// The match-day screens on a small league: the event lines, a live group played to "Fim de Jogo" tick
// by tick with the interval screen, the rows that gather the half's events and show the crowd, the
// keys and buttons that open each human side's line-up screen, the results screen with its tables and
// "Continuar >>", and the whole day through the flow driven by the timer.
#include "match/em_campo.h"
#include "match/jogo.h"
#include "mundo_rodada.h"
#include "rodada/linha_evento.h"
#include "rodada/painel_partida.h"
#include "rodada/tela_classificacao.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "season/tipos_competicao.h"
#include "widgets/grade_ordenavel.h"
#include "widgets/rotulo_html.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

using namespace rodada_teste;

namespace {

struct rodada : ::testing::Test {
    sessao s;
    void SetUp() override { prepara_sessao(s); }
    Mundo& m() { return s.mundo; }

    // The day's first group with a human club, set up with the day's line-ups.
    grupo_do_dia_ grupo_humano() {
        prepara_dia_com_humanos(m());
        inicia_dia(m());
        for (const grupo_do_dia_& g : grupos_do_dia(m()))
            if (g.humano) return g;
        ADD_FAILURE() << "nenhum grupo com clube humano";
        return {};
    }
};

// Closes each in-match line-up screen as soon as its loop turns.
void fecha_ao_abrir(tela_rodada& t, std::vector<QString>* relogios = nullptr) {
    t.define_ao_abrir_intervalo([relogios](tela_intervalo& ti) {
        if (relogios) relogios->push_back(ti.findChild<QLabel*>(QStringLiteral("relogio"))->text());
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
}

} // namespace

TEST(linha_evento, cores_icones_e_textos_por_tipo) {
    Mundo m;
    m.jogadores.resize(3);
    m.jogadores[1].nome.define("Ana Souza");
    m.jogadores[2].nome.define("Bia Lima");
    const struct {
        std::int32_t tipo, extra;
        const char *cor, *icone, *texto;
    } casos[] = {
        {evento_gol, 0, "clwhite", "i_gol", "Ana Souza"},
        {evento_gol_contra, 0, "#DFDF00", "i_golv", "Ana Souza (contra)"},
        {evento_gol_falta, 0, "clwhite", "i_gol", "Ana Souza (de falta)"},
        {evento_gol_penalti, 0, "clwhite", "i_gol", "Ana Souza (de penalti)"},
        {evento_penalti_perdido, 2, "#DFDF00", "i_golv", "Ana Souza (perdeu penalti)"},
        {evento_cartao, cartao_amarelo, "clyellow", "i_ca", "Ana Souza"},
        {evento_cartao, cartao_vermelho, "clred", "i_cv", "Ana Souza"},
        {evento_cartao, cartao_segundo_amarelo, "clred", "i_cacv", "Ana Souza"},
        {evento_lesao, 0, "clred", "i_ct", "Ana Souza"},
        {evento_substituicao, 2, "clwhite", "i_sub", "(Ana Souza) Bia Lima"},
        {evento_substituicao_lesao, 2, "clred", "i_sub", "(Ana Souza) Bia Lima"},
    };
    for (const auto& c : casos) {
        evento_ e;
        e.tipo = c.tipo;
        e.extra = c.extra;
        e.jogador = 1;
        e.passo = 101; // second half: rnd(9 / 2) = 4
        EXPECT_EQ(cor_evento(e), QString::fromLatin1(c.cor)) << c.tipo;
        EXPECT_EQ(icone_evento(e), QString::fromLatin1(c.icone)) << c.tipo;
        EXPECT_EQ(texto_evento(m, e), QString::fromUtf8(c.texto)) << c.tipo;
    }
    evento_ g;
    g.tipo = evento_gol;
    g.jogador = 1;
    g.passo = 90;
    EXPECT_EQ(
        linha_evento(m, g, true),
        QStringLiteral(
            "<font color=\"clwhite\"  size=\"11\" face=\"Arial\"><shad><b>Ana Souza 45'</shad></font>"));
    EXPECT_EQ(linha_evento(m, g, false),
              QStringLiteral(
                  "<font color=\"clwhite\"  size=\"11\" face=\"Arial\"><shad>Ana Souza 45'</shad></font>"));
}

TEST_F(rodada, grupo_ao_vivo_ate_o_fim_de_jogo) {
    const grupo_do_dia_ g = grupo_humano();
    tela_rodada t(m(), s.recursos, s.pasta);
    std::vector<QString> relogios;
    fecha_ao_abrir(t, &relogios);
    const std::int32_t n = t.mostra_grupo(g, 600);
    ASSERT_GT(n, 0);
    t.timer()->stop();
    EXPECT_EQ(t.intervalo(), 600);
    EXPECT_EQ(t.timer()->objectName(), QStringLiteral("ralt1"));
    EXPECT_TRUE(t.rotulo_titulo()->text().startsWith(QStringLiteral("Campeonato ")))
        << t.rotulo_titulo()->text().toStdString();
    ASSERT_FALSE(t.humanos().empty());
    t.show();

    // Speed keys take effect at once.
    const std::pair<int, int> teclas[] = {{Qt::Key_F1, 3000}, {Qt::Key_F2, 2000}, {Qt::Key_F3, 600},
                                          {Qt::Key_F4, 300},  {Qt::Key_F5, 100},  {Qt::Key_F6, 50}};
    for (auto [tecla, ms] : teclas) {
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(&t, &k);
        EXPECT_EQ(t.intervalo(), ms);
    }
    t.timer()->stop();

    std::map<std::int32_t, QString> rotulos;
    bool viu_evento = false;
    while (!t.terminado()) {
        t.passo();
        t.timer()->stop();
        const std::int32_t p = t.relogio().passo;
        if (p == 1 || p == 90 || p == 92 || p == 94 || p == 182) {
            rotulos[p] = t.rotulo_relogio()->text();
            if (p == 92) {
                EXPECT_EQ(t.rotulo_tempo()->text(), QStringLiteral("2º tempo"));
            }
        }
        if (p == 60) {
            // Enter opens the line-up screen of the first human match.
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&t, &k);
            t.timer()->stop();
        }
        for (std::int32_t j = 1; j <= n; ++j)
            if (t.linha(j) && !t.linha(j)->texto().isEmpty()) viu_evento = true;
        if (p == 150) salva_foto(t, QStringLiteral("rodada_ao_vivo"));
    }
    EXPECT_EQ(rotulos[1], QStringLiteral("1'"));
    EXPECT_EQ(rotulos[90], QStringLiteral("45'"));
    EXPECT_EQ(rotulos[92], QStringLiteral("Intervalo"));
    EXPECT_EQ(rotulos[94], QStringLiteral("1'"));
    EXPECT_EQ(rotulos[182], QStringLiteral("Acréscimos"));
    EXPECT_EQ(t.rotulo_relogio()->text(), QStringLiteral("Fim de Jogo"));
    EXPECT_TRUE(viu_evento);
    // Enter, then the interval (once per human match).
    EXPECT_EQ(t.intervalos_abertos(), 1 + static_cast<std::int32_t>(t.humanos().size()));
    ASSERT_GE(relogios.size(), 2u);
    EXPECT_EQ(relogios[1], QStringLiteral("Intervalo"));
    salva_foto(t, QStringLiteral("rodada_fim_de_jogo"));

    // The scores shown are the archived results.
    const auto& arq = m().arquivo;
    ASSERT_FALSE(arq.grupos_encerrados.empty());
    const grupo_encerrado_& ge = arq.grupos_encerrados.back();
    ASSERT_EQ(ge.fim - ge.primeira, static_cast<std::size_t>(n));
    for (std::int32_t j = 1; j <= n; ++j) {
        const partida_arquivada_& p = arq.partidas_arquivadas[ge.primeira + static_cast<std::size_t>(j - 1)];
        EXPECT_EQ(t.placar(j, 1)->text().toInt(), p.gols_mandante) << j;
        EXPECT_EQ(t.placar(j, 2)->text().toInt(), p.gols_visitante) << j;
    }
    // Enter after the end does nothing.
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&t, &k);
    EXPECT_EQ(t.intervalos_abertos(), 1 + static_cast<std::int32_t>(t.humanos().size()));
}

// Each row is one line high with the count of the match's events and the latest one, marked with its
// side; the hint keeps the whole match after the interval clears the line, and a click opens the list
// with the halves marked. The row shows the paying crowd.
TEST_F(rodada, linha_com_o_ultimo_lance_a_contagem_e_o_publico) {
    const grupo_do_dia_ g = grupo_humano();
    m().estado.opintervalo = 0;
    tela_rodada t(m(), s.recursos, s.pasta);
    const std::int32_t n = t.mostra_grupo(g, 600);
    t.timer()->stop();
    ASSERT_GT(n, 0);
    const QRegularExpression agrupado(QStringLiteral("^\\| \\d{1,3}( \\d{3})*$"));
    bool milhar = false;
    for (std::int32_t j = 1; j <= n; ++j) {
        const QString texto = t.publico(j)->text();
        EXPECT_TRUE(agrupado.match(texto).hasMatch()) << texto.toStdString();
        EXPECT_EQ(texto.mid(2).remove(QLatin1Char(' ')).toInt(),
                  m().jogos[static_cast<std::size_t>(j)].publico);
        milhar = milhar || m().jogos[static_cast<std::size_t>(j)].publico >= 1000;
    }
    EXPECT_TRUE(milhar);

    // Into the second half: its first step (93) logs events too.
    while (t.relogio().passo < passo_intervalo - 1) {
        t.passo();
        t.timer()->stop();
    }
    t.resize(1366, 768);
    salva_foto(t, QStringLiteral("rodada_primeiro_tempo"));
    // Each row is one line: the count of the match's events and the latest one with its side; the hint
    // names them all, with their side.
    std::vector<std::vector<const evento_*>> por_jogo(static_cast<std::size_t>(n) + 1);
    for (const evento_& e : m().eventos_do_dia)
        if (e.jogo >= 1 && e.jogo <= n) por_jogo[static_cast<std::size_t>(e.jogo)].push_back(&e);
    std::int32_t com_dois_lances = 0;
    const int altura_linha = t.placar(1, time_casa)->height();
    for (std::int32_t j = 1; j <= n; ++j) {
        const QString linha = t.linha(j)->texto();
        const QString dica = t.linha(j)->toolTip();
        const auto& eventos = por_jogo[static_cast<std::size_t>(j)];
        EXPECT_LE(t.linha(j)->height(), altura_linha + 4) << j;
        for (const evento_* e : eventos) {
            EXPECT_TRUE(dica.contains(texto_evento(m(), *e) + QStringLiteral(" (") + lado_evento(m(), *e) +
                                      QStringLiteral(")")))
                << j;
        }
        if (eventos.empty()) {
            EXPECT_TRUE(linha.isEmpty()) << j;
            continue;
        }
        const evento_& ultimo = *eventos.back();
        const bool casa = ultimo.clube == m().jogos[static_cast<std::size_t>(j)].clube[time_casa];
        EXPECT_TRUE(linha.endsWith(marca_lado(m(), ultimo) + linha_evento(m(), ultimo, casa))) << j;
        EXPECT_TRUE(linha.contains(QStringLiteral(">%1 %2 · <")
                                       .arg(eventos.size())
                                       .arg(eventos.size() == 1 ? QStringLiteral("lance")
                                                                : QStringLiteral("lances"))))
            << linha.toStdString();
        com_dois_lances += eventos.size() >= 2;
    }
    EXPECT_GT(com_dois_lances, 0);

    // The interval clears the lines and icons; the hints keep the first half.
    t.passo();
    t.timer()->stop();
    ASSERT_EQ(t.relogio().passo, passo_intervalo);
    for (std::int32_t j = 1; j <= n; ++j) {
        EXPECT_TRUE(t.linha(j)->texto().isEmpty()) << j;
        for (const evento_* e : por_jogo[static_cast<std::size_t>(j)])
            EXPECT_TRUE(t.linha(j)->toolTip().contains(texto_evento(m(), *e))) << j;
    }
    // The second half: no event reads 0'.
    while (t.relogio().passo < passo_intervalo + 12) {
        t.passo();
        t.timer()->stop();
    }
    for (const evento_& e : m().eventos_do_dia) {
        EXPECT_GE(minuto_exibido(e.passo), 1) << e.passo;
        EXPECT_FALSE(linha_evento(m(), e, false).contains(QStringLiteral(" 0'"))) << e.passo;
    }
    // A click on a row's event opens the match's whole list, halves marked, each event with its side.
    std::int32_t jogo = 0;
    for (std::int32_t j = 1; j <= n && jogo == 0; ++j) {
        bool primeiro = false, segundo = false;
        for (const evento_& e : m().eventos_do_dia)
            if (e.jogo == j) (e.passo > passo_intervalo ? segundo : primeiro) = true;
        if (primeiro && segundo) jogo = j;
    }
    ASSERT_GT(jogo, 0);
    QTest::mouseClick(t.linha(jogo), Qt::LeftButton);
    ASSERT_NE(t.lista_lances(), nullptr);
    EXPECT_TRUE(t.lista_lances()->isVisible());
    const QString lista = t.lista_lances()->findChild<rotulo_html*>(QStringLiteral("lances"))->texto();
    const qsizetype primeiro_tempo = lista.indexOf(QStringLiteral("1º tempo"));
    const qsizetype segundo_tempo = lista.indexOf(QStringLiteral("2º tempo"));
    EXPECT_GE(primeiro_tempo, 0);
    EXPECT_GT(segundo_tempo, primeiro_tempo);
    for (const evento_& e : m().eventos_do_dia) {
        if (e.jogo != jogo) continue;
        // A text may stand in both halves (the same player at the same minute): each half is searched
        // from its own end.
        const QString texto = texto_evento(m(), e).toHtmlEscaped() + QStringLiteral(" %1'").arg(minuto_exibido(e.passo));
        if (e.passo > passo_intervalo)
            EXPECT_GT(lista.lastIndexOf(texto), segundo_tempo) << e.passo;
        else
            EXPECT_TRUE(lista.indexOf(texto) >= 0 && lista.indexOf(texto) < segundo_tempo) << e.passo;
    }
    salva_foto(*t.lista_lances(), QStringLiteral("rodada_lista_lances"));
}

// Enter works before the clock's first tick: the first human side's screen opens and the clock runs on.
TEST_F(rodada, enter_antes_do_primeiro_passo) {
    const grupo_do_dia_ g = grupo_humano();
    tela_rodada t(m(), s.recursos, s.pasta);
    std::vector<std::pair<std::int32_t, std::int32_t>> abertos;
    t.define_ao_abrir_intervalo([&abertos](tela_intervalo& ti) {
        abertos.emplace_back(ti.jogo(), ti.equipe());
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
    t.mostra_grupo(g, 600);
    ASSERT_EQ(t.relogio().passo, 0);
    ASSERT_FALSE(t.humanos().empty());
    for (int tecla : {Qt::Key_Return, Qt::Key_Space}) {
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(&t, &k);
    }
    ASSERT_EQ(abertos.size(), 2u);
    for (const auto& a : abertos) {
        EXPECT_EQ(a.first, t.humanos().front().jogo);
        EXPECT_EQ(a.second, t.humanos().front().equipe);
    }
    EXPECT_EQ(t.relogio().passo, 0);
    EXPECT_TRUE(t.timer()->isActive());
    t.timer()->stop();
}

// A match between two human clubs: each side has its own button and screen; Enter opens the first side,
// and the interval opens both in turn.
TEST_F(rodada, dois_humanos_cada_um_com_sua_escalacao) {
    const grupo_do_dia_ g = grupo_humano();
    std::int32_t visitante = -1;
    for (std::int32_t p : g.partidas) {
        const partida_& f = m().partidas[static_cast<std::size_t>(p)];
        if (f.mandante == 0) visitante = f.visitante;
        if (f.visitante == 0) visitante = f.mandante;
    }
    ASSERT_GE(visitante, 0);
    m().times[static_cast<std::size_t>(visitante)].humano = 1;
    tela_rodada t(m(), s.recursos, s.pasta);
    std::vector<std::pair<std::int32_t, std::int32_t>> abertos;
    std::vector<std::int32_t> clubes;
    t.define_ao_abrir_intervalo([&](tela_intervalo& ti) {
        abertos.emplace_back(ti.jogo(), ti.equipe());
        clubes.push_back(ti.lugares().clube);
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
    const std::int32_t n = t.mostra_grupo(g, 600);
    t.timer()->stop();
    ASSERT_EQ(t.humanos().size(), 2u);
    const std::int32_t jogo = t.humanos()[0].jogo;
    EXPECT_EQ(t.humanos()[1].jogo, jogo);
    const jogo_& j = m().jogos[static_cast<std::size_t>(jogo)];
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t lado : {time_casa, time_fora}) {
            QPushButton* b = t.botao_escalar(i, lado);
            EXPECT_EQ(b != nullptr, i == jogo) << i;
            if (b) {
                EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
            }
        }
    t.resize(1366, 768);
    t.show();
    salva_foto(t, QStringLiteral("rodada_dois_humanos"));

    for (int i = 0; i < 10; ++i) {
        t.passo();
        t.timer()->stop();
    }
    t.botao_escalar(jogo, time_fora)->click();
    t.timer()->stop();
    t.botao_escalar(jogo, time_casa)->click();
    t.timer()->stop();
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&t, &k);
    t.timer()->stop();
    const std::vector<std::pair<std::int32_t, std::int32_t>> esperado{
        {jogo, time_fora}, {jogo, time_casa}, {jogo, t.humanos()[0].equipe}};
    EXPECT_EQ(abertos, esperado);
    EXPECT_EQ(clubes[0], j.clube[time_fora]);
    EXPECT_EQ(clubes[1], j.clube[time_casa]);

    abertos.clear();
    m().estado.opintervalo = 1;
    while (t.relogio().passo < passo_intervalo) {
        t.passo();
        t.timer()->stop();
    }
    ASSERT_GE(abertos.size(), 2u);
    // Red cards may have opened a side's screen during the steps; the interval opens both, in order.
    const std::vector<std::pair<std::int32_t, std::int32_t>> intervalo(abertos.end() - 2, abertos.end());
    EXPECT_EQ(intervalo, (std::vector<std::pair<std::int32_t, std::int32_t>>{{jogo, 1}, {jogo, 2}}));

    // Once the group is over the buttons no longer open anything.
    m().estado.opintervalo = 0;
    while (!t.terminado()) {
        t.passo();
        t.timer()->stop();
    }
    EXPECT_FALSE(t.botao_escalar(jogo, time_casa)->isEnabled());
    EXPECT_FALSE(t.botao_escalar(jogo, time_fora)->isEnabled());
}

TEST_F(rodada, resultados_tabelas_e_continuar) {
    prepara_dia_com_humanos(m());
    joga_dia_rapido(m());
    const std::int32_t dia = m().estado.dia_atual;
    tela_resultados r(m(), s.recursos, s.pasta);
    r.show();
    std::size_t partidas = 0;
    for (const grupo_encerrado_& g : m().arquivo.grupos_encerrados)
        partidas += g.fim - g.primeira;
    ASSERT_GT(partidas, 0u);
    // A heading per group and, on a league day, one per division.
    std::size_t divisoes = 0;
    for (const grupo_encerrado_& g : m().arquivo.grupos_encerrados)
        if (g.tipo == tipo_liga) divisoes += static_cast<std::size_t>(m().paises[0].num_divisoes);
    ASSERT_GT(divisoes, 0u);
    const modelo_grade* mod = r.resultados()->modelo();
    EXPECT_EQ(static_cast<std::size_t>(mod->rowCount()),
              partidas + m().arquivo.grupos_encerrados.size() + divisoes);
    QStringList cabecalhos;
    for (int l = 0; l < mod->rowCount(); ++l)
        if (mod->celula(l, u"tid")->texto == QStringLiteral("-1")) cabecalhos << mod->celula(l, 0)->texto;
    ASSERT_EQ(cabecalhos.size(), 5);
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(cabecalhos[d], QStringLiteral("%1ª divisão").arg(d));
    // Whole names: each name column is as wide as its longest name.
    for (int l = 0; l < mod->rowCount(); ++l)
        for (int c : {0, 2}) {
            if (mod->celula(l, u"tid")->texto == QStringLiteral("-1")) continue;
            QFont negrito = r.resultados()->font();
            negrito.setBold(true);
            EXPECT_GE(r.resultados()->columnWidth(c),
                      QFontMetrics(negrito).horizontalAdvance(mod->celula(l, c)->texto))
                << mod->celula(l, c)->texto.toStdString();
        }

    EXPECT_FALSE(r.botao_time_rodada()->isEnabled());
    EXPECT_EQ(r.botao_time_rodada()->text(), QStringLiteral("Time da rodada"));
    EXPECT_EQ(r.botao_continuar()->text(), QStringLiteral("Continuar >>"));
    ASSERT_GE(r.painel()->partida(), 0);
    const partida_arquivada_& p0 =
        m().arquivo.partidas_arquivadas[static_cast<std::size_t>(r.painel()->partida())];
    EXPECT_EQ(filho<QLabel>(*r.painel(), "placar")->text(),
              QStringLiteral("%1 x %2").arg(p0.gols_mandante).arg(p0.gols_visitante));
    salva_foto(r, QStringLiteral("rodada_resultados"));

    bool abriu = false;
    r.define_ao_abrir_classificacao([&](tela_classificacao& c) {
        abriu = true;
        const pais_& pais = m().paises[0];
        EXPECT_EQ(c.divisoes()->count(), pais.num_divisoes);
        for (std::int32_t d = 1; d <= pais.num_divisoes; ++d) {
            grade_ordenavel* g = c.grade(d);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->modelo()->rowCount(), 10);
            const QStringList titulos{QStringLiteral("J"), QStringLiteral("V"),  QStringLiteral("E"),
                                      QStringLiteral("D"), QStringLiteral("GP"), QStringLiteral("GC"),
                                      QStringLiteral("SG")};
            for (const QString& t : titulos) {
                bool tem = false;
                for (const coluna_grade& col : g->modelo()->colunas())
                    tem = tem || col.titulo == t;
                EXPECT_TRUE(tem) << t.toStdString();
            }
            // Ordered by points, each row played one match.
            for (int l = 0; l + 1 < g->modelo()->rowCount(); ++l)
                EXPECT_GE(g->modelo()->celula(l, u"pontos")->texto.toInt(),
                          g->modelo()->celula(l + 1, u"pontos")->texto.toInt());
            EXPECT_EQ(g->modelo()->celula(0, u"j")->texto, QStringLiteral("1"));
            EXPECT_EQ(g->modelo()->celula(0, u"pos")->texto, QStringLiteral("1"));
        }
        QTimer::singleShot(0, &c, [&c] {
            salva_foto(c, QStringLiteral("rodada_classificacao"));
            c.accept();
        });
    });
    r.botao_classificacao()->click();
    EXPECT_TRUE(abriu);

    bool avancou = false;
    QObject::connect(&r, &tela_resultados::continuar, [&](const avanco_dia_&) { avancou = true; });
    r.botao_continuar()->click();
    EXPECT_TRUE(avancou);
    EXPECT_GT(m().estado.dia_atual, dia);
    EXPECT_FALSE(r.botao_continuar()->isEnabled());
}

TEST_F(rodada, fluxo_do_dia_pelo_timer) {
    m().estado.opvelocidade = 0;
    m().estado.opintervalo = 0;
    fluxo_jogo f(s, nullptr);
    f.joga_dia(true);
    // The person's questions get the computer's answers here.
    m().decisor = nullptr;
    ASSERT_NE(f.tela_jogo(), nullptr);
    fecha_ao_abrir(*f.tela_jogo());
    f.tela_jogo()->define_intervalo(0);
    const std::int32_t dia = m().estado.dia_atual;
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela_fim() != nullptr; }, 20000));
    bool avancou = false;
    QObject::connect(f.tela_fim(), &tela_resultados::continuar, [&](const avanco_dia_&) { avancou = true; });
    f.tela_fim()->botao_continuar()->click();
    EXPECT_TRUE(avancou);
    EXPECT_GT(m().estado.dia_atual, dia);
}
