// The coaches' days: the main screen for each human coach whose club plays, in the order of the
// choice; "Escalar Time" and a confirmed line-up hand over to the next coach, the last one to the match
// day; the results' "Continuar >>" brings the main screen back; a whole season with two coaches.
#include "careers/tela_emails.h"
#include "escalacao/tela_escalacao.h"
#include "match/decisoes_qt.h"
#include "match/em_campo.h"
#include "mundo_principal.h"
#include "rodada/relatorio_partida.h"
#include "rodada/tela_classificacao.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "season/partidas.h"
#include "season/tabelas_liga.h"
#include "season/tela_fim_temporada.h"
#include "season/temporada_nova.h"
#include "persistence/opcoes.h"
#include "sim/resumo_mundo.h"
#include "season/tipos_competicao.h"
#include "widgets/rotulo_html.h"
#include "world/nomes.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QScreen>
#include <QTest>
#include <set>

using namespace principal_teste;

namespace {

using vez_ = std::pair<std::int32_t, std::int32_t>; // turn, club

struct fluxo : ::testing::Test {
    sessao_principal sp;
    Mundo& m() { return sp.m(); }
    std::int32_t humano(int h) { return m().estado.clubes_humanos[h]; }
};

// Plays the live group of the day at once: no pause between steps, the computer's answers to the
// match's questions, any in-match line-up screen closed as it opens.
void acelera(fluxo_jogo& f, Mundo& m) {
    tela_rodada* t = f.tela_jogo();
    if (!t || t->property("acelerada").toBool()) return;
    t->setProperty("acelerada", true);
    m.decisor = nullptr;
    t->define_ao_abrir_intervalo([](tela_intervalo& ti) {
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
    t->define_intervalo(0);
}

// A button of a message box by its objectName.
QPushButton* botao(const QObject* caixa, const char* nome) {
    auto* b = caixa->findChild<QPushButton*>(QString::fromLatin1(nome));
    EXPECT_NE(b, nullptr) << nome;
    return b;
}

} // namespace

TEST_F(fluxo, vez_dos_tecnicos_na_ordem_da_escolha) {
    sp.prepara({7, 2, 12});
    fluxo_jogo f(sp.s, nullptr);
    passa_a_vez_na_hora(f);
    escalacao_do_computador esc;
    bool recusa = true;
    // The second coach goes back to his screen once before confirming.
    f.define_abre_escalacao([&](sessao& s, std::int32_t clube, QWidget* pai) {
        if (clube == humano(1) && recusa) {
            recusa = false;
            return int(QDialog::Rejected);
        }
        return esc(s, clube, pai);
    });
    std::vector<vez_> vezes;
    QObject::connect(&f, &fluxo_jogo::vez_mudou, [&](std::int32_t v, std::int32_t c) {
        vezes.push_back({v, c});
    });
    f.comeca_dias(true);
    ASSERT_NE(f.tela(), nullptr);
    EXPECT_EQ(m().estado.clube_atual, humano(0));
    f.tela()->botao_escalar()->click();
    f.tela()->botao_escalar()->click(); // refused: still the second coach
    EXPECT_EQ(f.vez_tecnico(), 2);
    EXPECT_EQ(f.tela()->clube(), humano(1));
    f.tela()->botao_escalar()->click();
    EXPECT_EQ(m().estado.clube_atual, humano(2));
    f.tela()->botao_escalar()->click();
    EXPECT_EQ(vezes, (std::vector<vez_>{{1, humano(0)}, {2, humano(1)}, {3, humano(2)}}));
    EXPECT_EQ(esc.clubes, (std::vector<std::int32_t>{humano(0), humano(1), humano(2)}));
    EXPECT_EQ(f.telas_mostradas(), 3);

    // After the last coach the day is prepared and played: each human club keeps the line-up its
    // coach confirmed.
    EXPECT_EQ(f.tela(), nullptr);
    EXPECT_EQ(f.vez_tecnico(), 0);
    ASSERT_NE(f.tela_jogo(), nullptr);
    for (int h = 0; h < 3; ++h) {
        EXPECT_EQ(m().times[static_cast<std::size_t>(humano(h))].escalacao,
                  esc.registros[static_cast<std::size_t>(h)]);
        const escalacao_* e = escalacao_em(m(), esc.registros[static_cast<std::size_t>(h)]);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(clube_da_escalacao(m(), *e), humano(h));
    }
}

TEST_F(fluxo, dia_de_amistosos_so_quem_joga_ve_a_tela) {
    sp.prepara({7, 2, 12});
    // Today becomes a friendly day with matches for the first and the third coach only.
    const double hoje = data_do_dia(m());
    m().estado.tipo_dia = tipo_amistoso;
    acrescenta_partida(m().partidas, humano(0), 30, -1, -1, -1, tipo_amistoso, 0, hoje);
    acrescenta_partida(m().partidas, 31, humano(2), -1, -1, -1, tipo_amistoso, 0, hoje);
    fluxo_jogo f(sp.s, nullptr);
    passa_a_vez_na_hora(f);
    std::vector<vez_> vezes;
    QObject::connect(&f, &fluxo_jogo::vez_mudou, [&](std::int32_t v, std::int32_t c) {
        vezes.push_back({v, c});
    });
    std::vector<std::int32_t> abertas;
    f.define_abre_escalacao([&](sessao&, std::int32_t clube, QWidget*) {
        abertas.push_back(clube);
        return int(abertas.size() == 1 ? QDialog::Accepted : QDialog::Rejected);
    });
    f.comeca_dias(false);
    f.tela()->botao_escalar()->click();
    f.tela()->botao_escalar()->click();
    EXPECT_EQ(vezes, (std::vector<vez_>{{1, humano(0)}, {3, humano(2)}}));
    EXPECT_EQ(abertas, (std::vector<std::int32_t>{humano(0), humano(2)}));
    ASSERT_NE(f.tela(), nullptr);
    EXPECT_EQ(f.tela()->clube(), humano(2));
}

// Main screen -> the real line-up screen -> the next coach -> the match day -> the results ->
// "Continuar >>" -> the main screen of the first coach on the next day.
TEST_F(fluxo, volta_completa_pela_escalacao_e_pelo_dia) {
    sp.prepara({7, 2});
    fluxo_jogo f(sp.s, nullptr);
    passa_a_vez_na_hora(f);
    std::vector<vez_> vezes;
    QObject::connect(&f, &fluxo_jogo::vez_mudou, [&](std::int32_t v, std::int32_t c) {
        vezes.push_back({v, c});
    });
    f.comeca_dias(true);
    const std::int32_t dia = m().estado.dia_atual;
    int confirmadas = 0;
    for (int h = 0; h < 2; ++h) {
        ASSERT_NE(f.tela(), nullptr);
        QTimer::singleShot(0, [&] {
            tela_escalacao* e = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* x = qobject_cast<tela_escalacao*>(w); x && x->isVisible()) e = x;
            ASSERT_NE(e, nullptr);
            e->escolhe_formacao(1 + h); // "Seleção tática automática"
            if (h == 0) salva_foto(*e, QStringLiteral("principal_escalacao"));
            if (e->jogar()) {
                ++confirmadas;
                return;
            }
            ADD_FAILURE() << "Jogar >> recusado";
            if (auto* msg = e->mensagem()) msg->close();
            e->reject();
        });
        f.tela()->botao_escalar()->click();
    }
    EXPECT_EQ(confirmadas, 2);
    ASSERT_NE(f.tela_jogo(), nullptr);
    acelera(f, m());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela_fim() != nullptr; }, 60000));
    tela_resultados* r = f.tela_fim();
    EXPECT_TRUE(r->isVisible());
    r->botao_continuar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr; }, 10000));
    EXPECT_GT(m().estado.dia_atual, dia);
    EXPECT_EQ(vezes, (std::vector<vez_>{{1, humano(0)}, {2, humano(1)}, {1, humano(0)}}));
    EXPECT_EQ(f.tela()->clube(), humano(0));
    EXPECT_TRUE(f.tela()->isVisible());
    // The played round shows: the opponent's league position now.
    EXPECT_TRUE(f.tela()->painel_proximo_jogo()->texto().contains(QStringLiteral("º colocado")));
    EXPECT_TRUE(f.tela()->painel_proximo_jogo()->texto().contains(QStringLiteral("2ª rodada/1º turno")));
    f.tela()->resize(1180, 680);
    salva_foto(*f.tela(), QStringLiteral("principal_segundo_dia"));
}

// A season from its first day to its last league round with two coaches taking turns; the line-ups
// are the computer coach's and so are the answers the match asks for.
TEST_F(fluxo, temporada_inteira_com_dois_tecnicos) {
    sp.prepara({7, 2});
    fluxo_jogo f(sp.s, nullptr);
    passa_a_vez_na_hora(f);
    escalacao_do_computador esc;
    f.define_abre_escalacao(std::ref(esc));
    std::vector<vez_> vezes;
    QObject::connect(&f, &fluxo_jogo::vez_mudou, [&](std::int32_t v, std::int32_t c) {
        vezes.push_back({v, c});
    });
    f.comeca_dias(true);
    int dias = 0;
    // What the season left, read on the results of its last league day, before the world turns over.
    std::set<std::pair<std::int32_t, std::int32_t>> rodadas;
    bool todas_jogadas = true;
    std::int32_t disputados[2] = {};
    QElapsedTimer relogio;
    relogio.start();
    while (!f.tela_temporada() && relogio.elapsed() < 240000) {
        // The coaches keep their jobs: this test follows the turns, not the board's patience.
        for (std::int32_t h = 0; h < m().estado.num_humanos; ++h)
            m().times[static_cast<std::size_t>(m().estado.clubes_humanos[h])].cd = 100;
        if (tela_principal* t = f.tela(); t && t->isVisible()) {
            t->botao_escalar()->click();
            continue;
        }
        acelera(f, m());
        tela_resultados* fim = f.tela_fim();
        if (fim && fim->isVisible() && fim->botao_continuar()->isEnabled()) {
            ++dias;
            if (rodadas.empty() && liga_encerrada(m())) {
                for (const partida_& p : m().partidas)
                    if (p.tipo == tipo_liga) {
                        todas_jogadas = todas_jogadas && p.jogada;
                        rodadas.insert({p.turno, p.rodada});
                    }
                for (int h = 0; h < 2; ++h)
                    disputados[h] = m().times[static_cast<std::size_t>(humano(h))].disputados[tipo_liga];
            }
            fim->botao_continuar()->click();
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_NE(f.tela_temporada(), nullptr) << "dias jogados: " << dias;

    // Every league fixture was played, the last round included: 18 rounds in divisions of 10.
    EXPECT_TRUE(todas_jogadas);
    EXPECT_EQ(rodadas.size(), 18u);
    // Both coaches saw every league day, always the first one first.
    EXPECT_EQ(vezes.size(), 2 * rodadas.size());
    for (std::size_t i = 0; i < vezes.size(); ++i)
        EXPECT_EQ(vezes[i], (i % 2 == 0 ? vez_{1, humano(0)} : vez_{2, humano(1)})) << i;
    EXPECT_EQ(esc.clubes.size(), vezes.size());
    EXPECT_GE(dias, 18);
    for (int h = 0; h < 2; ++h)
        EXPECT_EQ(disputados[h], 18);
    std::printf("temporada: %d dias em %.1f s\n", dias, static_cast<double>(relogio.elapsed()) / 1000.0);
}

// "Sair do jogo" asks first; "Não" stays, "Sim" ends the event loop with every screen closed (the
// screens that refuse the window system's close on their own let the flow close them).
TEST_F(fluxo, sair_do_jogo_pelo_menu_pergunta_e_encerra_o_laco) {
    sp.prepara({7});
    fluxo_jogo f(sp.s, nullptr);
    f.comeca_dias(true);
    ASSERT_NE(f.tela(), nullptr);
    QAction* sair = f.tela()->acao(QStringLiteral("acao_sair"));
    ASSERT_NE(sair, nullptr);
    ASSERT_TRUE(sair->isEnabled());

    sair->trigger();
    QPointer<QMessageBox> pergunta = f.pergunta_saida();
    ASSERT_FALSE(pergunta.isNull());
    EXPECT_EQ(pergunta->text(), QStringLiteral("Deseja sair do jogo?"));
    botao(pergunta, "nao")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pergunta.isNull(); }));
    EXPECT_TRUE(f.tela()->isVisible());
    EXPECT_FALSE(f.saindo());

    bool respondeu = false;
    QTimer::singleShot(0, [&] {
        sair->trigger();
        ASSERT_NE(f.pergunta_saida(), nullptr);
        botao(f.pergunta_saida(), "sim")->click();
        respondeu = true;
    });
    // Should the quit be refused, the loop is ended with another code after a while.
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guarda.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(respondeu);
    EXPECT_TRUE(f.saindo());
    ASSERT_NE(f.tela(), nullptr);
    EXPECT_FALSE(f.tela()->isVisible());
}

// The live clock stands still while the question is open and goes on after "Não".
TEST_F(fluxo, fechar_a_tela_do_jogo_para_o_relogio_enquanto_pergunta) {
    sp.prepara({7});
    fluxo_jogo f(sp.s, nullptr);
    f.joga_dia(true);
    tela_rodada* t = f.tela_jogo();
    ASSERT_NE(t, nullptr);
    m().decisor = nullptr;
    t->define_intervalo(1000);
    EXPECT_TRUE(t->timer()->isActive());
    t->close();
    ASSERT_NE(f.pergunta_saida(), nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_FALSE(t->timer()->isActive());
    botao(f.pergunta_saida(), "nao")->click();
    EXPECT_TRUE(t->timer()->isActive());
    EXPECT_TRUE(t->isVisible());
}

// Coaches sharing the computer: each turn opens with a notice naming the coach and his club, alone on an
// empty screen; the coach's main screen, its events and its offers come only after his "OK". The second
// coach has a player offered for loan: the computer club's request waits for his turn and his screen. A
// coach alone gets no notice.
TEST_F(fluxo, aviso_de_vez_e_as_propostas_esperam_o_tecnico_certo) {
    sp.prepara({7, 25});
    const std::int32_t segundo = humano(1);
    std::int32_t emprestavel = -1;
    for (std::size_t p = 1; p < m().jogadores.size() && emprestavel < 0; ++p)
        if (m().jogadores[p].time == segundo && m().jogadores[p].emprestimo == 0 && m().jogadores[p].forca > 25) {
            m().jogadores[p].emprestimo = 1;
            emprestavel = static_cast<std::int32_t>(p);
        }
    ASSERT_GT(emprestavel, 0);
    fluxo_jogo f(sp.s, nullptr);
    escalacao_do_computador esc;
    f.define_abre_escalacao(std::ref(esc));
    // Each question of the market: whose screen was open, whose turn it was, whether a notice stood.
    struct pergunta_ {
        std::int32_t clube_tela;
        std::int32_t clube_atual;
        bool aviso_aberto;
        QString dialogo;
    };
    std::vector<pergunta_> perguntas;
    QObject::connect(&f, &fluxo_jogo::vez_mudou, [&](std::int32_t, std::int32_t clube) {
        f.tela()->decisoes_mercado().define_ao_abrir([&, clube](QWidget& w) {
            perguntas.push_back({clube, m().estado.clube_atual, f.aviso_vez() != nullptr, w.objectName()});
            if (w.objectName() == QStringLiteral("dialogo_proposta_emprestimo"))
                salva_foto(*f.tela(), QStringLiteral("principal_proposta_na_vez_certa"));
        });
    });
    f.comeca_dias(false);
    for (int h = 0; h < 2; ++h) {
        QMessageBox* aviso = f.aviso_vez();
        ASSERT_NE(aviso, nullptr) << h;
        EXPECT_TRUE(aviso->isVisible());
        // Nobody's squad or cash behind the notice, and nothing opens while it waits.
        EXPECT_EQ(f.tela(), nullptr) << h;
        ASSERT_NE(f.tela_vez(), nullptr);
        EXPECT_TRUE(f.tela_vez()->isVisible());
        const std::size_t antes = perguntas.size();
        QTest::qWait(800);
        EXPECT_EQ(perguntas.size(), antes) << h;
        EXPECT_EQ(f.aviso_vez(), aviso);
        const QString clube = texto_qt(m().times[static_cast<std::size_t>(humano(h))].nome.utf8());
        const QString tecnico = QStringLiteral("Humano %1").arg(h + 1);
        EXPECT_TRUE(aviso->text().contains(tecnico)) << aviso->text().toStdString();
        EXPECT_TRUE(aviso->text().contains(clube.toHtmlEscaped())) << aviso->text().toStdString();
        if (h == 1) salva_foto(*f.tela_vez(), QStringLiteral("principal_aviso_vez"));
        aviso->button(QMessageBox::Ok)->click();
        ASSERT_NE(f.tela(), nullptr) << h;
        EXPECT_EQ(f.tela()->clube(), humano(h));
        EXPECT_EQ(f.aviso_vez(), nullptr);
        // The turn's offers come a moment after the screen is shown.
        QTest::qWait(800);
        f.tela()->botao_escalar()->click();
    }
    ASSERT_FALSE(perguntas.empty());
    bool emprestimo = false;
    for (const pergunta_& p : perguntas) {
        EXPECT_EQ(p.clube_tela, p.clube_atual) << p.dialogo.toStdString();
        EXPECT_FALSE(p.aviso_aberto) << p.dialogo.toStdString();
        if (p.dialogo == QStringLiteral("dialogo_proposta_emprestimo")) {
            emprestimo = true;
            EXPECT_EQ(p.clube_tela, segundo);
        }
    }
    EXPECT_TRUE(emprestimo);

    sessao_principal so;
    so.prepara({7});
    fluxo_jogo sozinho(so.s, nullptr);
    sozinho.comeca_dias(true);
    ASSERT_NE(sozinho.tela(), nullptr);
    EXPECT_EQ(sozinho.aviso_vez(), nullptr);
}

// The main screen keeps its size and place from one coach and one day to the next, inside the screen.
TEST_F(fluxo, tela_principal_guarda_o_tamanho_entre_vezes_e_dias) {
    sp.prepara({7, 25});
    fluxo_jogo f(sp.s, nullptr);
    passa_a_vez_na_hora(f);
    escalacao_do_computador esc;
    f.define_abre_escalacao(std::ref(esc));
    std::vector<QRect> geometrias;
    f.comeca_dias(true);
    for (int dia = 0; dia < 2; ++dia) {
        for (int h = 0; h < 2; ++h) {
            ASSERT_NE(f.tela(), nullptr);
            geometrias.push_back(f.tela()->geometry());
            f.tela()->botao_escalar()->click();
        }
        acelera(f, m());
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela_fim() != nullptr; }, 60000));
        const QRect area = f.tela_fim()->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(f.tela_fim()->geometry())) << dia;
        f.tela_fim()->botao_continuar()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr; }, 10000));
    }
    const QRect area = f.tela()->screen()->availableGeometry();
    for (const QRect& g : geometrias) {
        EXPECT_EQ(g, geometrias.front());
        EXPECT_TRUE(area.contains(g)) << g.width() << "x" << g.height();
    }
}

// "Resultado instantâneo": after the coaches' turns the day is played at once, without the match-day
// screen, and the results screen follows; the world is the one the live day leaves with the computer
// answering, and so is the next day's.
TEST_F(fluxo, resultado_instantaneo_deixa_o_mundo_do_dia_ao_vivo) {
    sp.prepara({7, 2});
    sessao_principal ao_vivo;
    ao_vivo.prepara({7, 2});
    ASSERT_EQ(resumo_mundo(sp.m()), resumo_mundo(ao_vivo.m()));
    sp.m().estado.opvelocidade = velocidade_instantanea;
    // The two worlds compared with the same pace option (the rest of the game state must agree).
    auto resumo_ao_vivo = [&] {
        ao_vivo.m().estado.opvelocidade = velocidade_instantanea;
        const std::uint64_t r = resumo_mundo(ao_vivo.m());
        ao_vivo.m().estado.opvelocidade = 600;
        return r;
    };
    fluxo_jogo f(sp.s, nullptr);
    fluxo_jogo g(ao_vivo.s, nullptr);
    for (fluxo_jogo* x : {&f, &g}) {
        passa_a_vez_na_hora(*x);
        x->define_abre_escalacao(escalacao_do_computador{});
    }
    for (int dia = 0; dia < 2; ++dia) {
        if (dia == 0) {
            f.comeca_dias(true);
            g.comeca_dias(true);
        }
        for (int h = 0; h < 2; ++h) {
            ASSERT_NE(f.tela(), nullptr);
            f.tela()->botao_escalar()->click();
            ASSERT_NE(g.tela(), nullptr);
            g.tela()->botao_escalar()->click();
        }
        // No match-day screen: the results are there at once.
        EXPECT_EQ(f.tela_jogo(), nullptr);
        ASSERT_NE(f.tela_fim(), nullptr);
        EXPECT_TRUE(f.tela_fim()->isVisible());
        ASSERT_NE(g.tela_jogo(), nullptr);
        acelera(g, ao_vivo.m());
        ASSERT_TRUE(QTest::qWaitFor([&] { return g.tela_fim() != nullptr; }, 60000));
        EXPECT_EQ(resumo_mundo(sp.m()), resumo_ao_vivo()) << dia;
        EXPECT_EQ(sp.m().arquivo.partidas_arquivadas.size(), ao_vivo.m().arquivo.partidas_arquivadas.size());
        if (dia == 0) salva_foto(*f.tela_fim(), QStringLiteral("resultados_instantaneos"));
        // The questions between days go to the computer on both sides.
        sp.m().decisor = nullptr;
        f.tela_fim()->botao_continuar()->click();
        g.tela_fim()->botao_continuar()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr && g.tela() != nullptr; }, 10000));
    }
}

// F5 opens the tables on the coach's own country and division, whoever else plays.
TEST_F(fluxo, tabela_abre_no_pais_e_na_divisao_do_tecnico) {
    sp.prepara({7, 25});
    const time_& segundo = m().times[static_cast<std::size_t>(humano(1))];
    ASSERT_GE(segundo.divisao, 2);
    fluxo_jogo f(sp.s, nullptr);
    passa_a_vez_na_hora(f);
    escalacao_do_computador esc;
    f.define_abre_escalacao(std::ref(esc));
    f.comeca_dias(true);
    f.tela()->botao_escalar()->click();
    ASSERT_EQ(f.tela()->clube(), humano(1));
    int aberta = 0;
    f.tela()->define_ao_abrir_classificacao([&](tela_classificacao& t) {
        ++aberta;
        EXPECT_EQ(t.paises()->currentText(), texto_qt(nome_pais(segundo.pais)));
        EXPECT_EQ(t.divisoes()->currentIndex(), segundo.divisao - 1);
        t.accept();
    });
    f.tela()->acao(QStringLiteral("acao_classificacao"))->trigger();
    EXPECT_EQ(aberta, 1);
}

// A player's evening, through the real screens: three days of his own league — the tables on his own
// division from the main screen, the line-up, a substitution on the half-time pitch, every match's
// report from the results, the tables again — and then "Sair do jogo" ends the event loop.
TEST_F(fluxo, tres_dias_de_um_jogador_e_a_saida_pelo_menu) {
    sp.prepara({25});
    m().estado.opintervalo = 1; // the half-time screen opens by itself
    const std::int32_t clube = humano(0);
    const time_& meu = m().times[static_cast<std::size_t>(clube)];
    fluxo_jogo f(sp.s, nullptr);
    escalacao_do_computador esc;
    f.define_abre_escalacao(std::ref(esc));
    f.comeca_dias(true);

    auto confere_tabela = [&](tela_classificacao& t) {
        EXPECT_EQ(t.paises()->currentText(), texto_qt(nome_pais(meu.pais)));
        EXPECT_EQ(t.divisoes()->currentIndex(), meu.divisao - 1);
        t.accept();
    };
    int substituicoes = 0, relatorios = 0, tabelas = 0;
    for (int dia = 0; dia < 3; ++dia) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr; }, 10000)) << dia;
        if (dia == 0) {
            // The board's welcome waits in the inbox; reading it clears the news line.
            EXPECT_EQ(f.tela()->rotulo_noticias()->texto(),
                      QStringLiteral("<shad>1 notícia não lida</shad>"));
            f.tela()->define_ao_abrir_emails([](tela_emails& t) {
                QTimer::singleShot(0, &t, [&t] {
                    EXPECT_EQ(t.lista()->model()->rowCount(), 1);
                    t.lista()->selectRow(0);
                    EXPECT_TRUE(t.corpo()->text().startsWith(QStringLiteral("Bem vind@ ao nosso clube.")));
                    t.botao_fechar()->click();
                });
            });
            f.tela()->abre_emails();
            EXPECT_EQ(f.tela()->rotulo_noticias()->texto(),
                      QStringLiteral("<shad>Sem novas notícias</shad>"));
        }
        f.tela()->define_ao_abrir_classificacao([&](tela_classificacao& t) {
            ++tabelas;
            confere_tabela(t);
        });
        f.tela()->acao(QStringLiteral("acao_classificacao"))->trigger();
        f.tela()->botao_escalar()->click();

        tela_rodada* r = f.tela_jogo();
        ASSERT_NE(r, nullptr) << dia;
        m().decisor = nullptr;
        r->define_intervalo(0);
        r->define_ao_abrir_intervalo([&](tela_intervalo& ti) {
            QTimer::singleShot(0, &ti, [&] {
                // The first starter of the pitch goes off for the first player of the bench.
                const std::size_t antes = m().eventos_do_dia.size();
                if (ti.substitui(1, 1)) {
                    ++substituicoes;
                    EXPECT_EQ(m().eventos_do_dia.size(), antes + 1);
                }
                ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click();
            });
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela_fim() != nullptr; }, 60000)) << dia;
        tela_resultados* fim = f.tela_fim();
        const auto& arq = m().arquivo;
        // The results open on the coach's own match.
        const std::size_t primeira = arq.grupos_encerrados.front().primeira;
        bool achou = false;
        for (std::size_t a = primeira; a < arq.partidas_arquivadas.size(); ++a) {
            const partida_arquivada_& p = arq.partidas_arquivadas[a];
            ASSERT_GE(fim->linha_da_partida(static_cast<std::int32_t>(a)), 0) << a;
            fim->define_ao_abrir_relatorio([&](relatorio_partida& rel) {
                QTimer::singleShot(0, &rel, [&] {
                    ++relatorios;
                    EXPECT_TRUE(rel.findChild<QLabel*>(QStringLiteral("publico"))
                                    ->text()
                                    .contains(QStringLiteral(" pagantes")));
                    rel.findChild<QPushButton*>(QStringLiteral("fechar"))->click();
                });
            });
            fim->abre_relatorio(static_cast<std::int32_t>(a));
            achou = achou || p.mandante == clube || p.visitante == clube;
        }
        EXPECT_TRUE(achou) << dia;
        // The results screen hands the dialog over before it runs.
        fim->define_ao_abrir_classificacao([&](tela_classificacao& t) {
            QTimer::singleShot(0, &t, [&] {
                ++tabelas;
                confere_tabela(t);
            });
        });
        fim->botao_classificacao()->click();
        fim->botao_continuar()->click();
    }
    EXPECT_EQ(substituicoes, 3);
    EXPECT_GE(relatorios, 3 * 20);
    EXPECT_EQ(tabelas, 6);

    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr; }, 10000));
    QTimer::singleShot(0, [&] {
        f.tela()->acao(QStringLiteral("acao_sair"))->trigger();
        if (QMessageBox* p = f.pergunta_saida()) botao(p, "sim")->click();
    });
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guarda.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
}
