// The coach's career through the real screens: a new human coach joins mid-game from "Técnicos", the
// first coach's board loses patience and "Demitido!" tells him, he is out of work until a job offer
// ("Convite para ser técnico") is taken, then he resigns ("Pedir demissão"); the coach ranking shows
// them all.
#include "../principal/mundo_principal.h"
#include "careers/dialogos_carreira.h"
#include "careers/tela_tecnicos.h"
#include "match/decisoes_qt.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "world/indice.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace principal_teste;

namespace {

// The live group at once: no pause, the in-match line-up screen closed as it opens.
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

// From the coaches' turns (or a day without them) to the next day: every turn confirms the computer's
// line-up, the day is played, "Continuar >>" pressed.
void joga_um_dia(fluxo_jogo& f, Mundo& m) {
    for (int i = 0; i < 12 && f.tela(); ++i)
        f.tela()->botao_escalar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela_jogo() || f.tela_fim(); }, 10000));
    acelera(f, m);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela_fim() != nullptr; }, 60000));
    // The match's questions went to the computer; the careers' questions of "Continuar >>" go to the
    // flow's screens.
    m.decisor = f.decisoes();
    f.tela_fim()->botao_continuar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() || f.tela_fim() || f.tela_jogo(); }, 10000));
}

std::int32_t clube_do(const Mundo& m, std::int32_t tecnico) {
    return indice_valido(m.tecnicos, tecnico) ? m.tecnicos[static_cast<std::size_t>(tecnico)].time : -1;
}

} // namespace

TEST(carreira, demitido_desempregado_convite_demissao_e_novo_tecnico) {
    sessao_principal sp;
    sp.prepara({7});
    Mundo& m = sp.m();
    m.estado.opvertrocatecnicos = 1;
    fluxo_jogo f(sp.s, nullptr);
    // A second coach joins the game: each turn's hand-over notice is answered at once.
    passa_a_vez_na_hora(f);
    escalacao_do_computador escalacoes;
    f.define_abre_escalacao([&](sessao& s, std::int32_t c, QWidget* w) { return escalacoes(s, c, w); });
    // Every career dialog is photographed once and answered as a person would: the notices closed
    // with "Continuar >>", the first offer taken with "Assumir time".
    std::vector<QString> frases;
    std::vector<QString> vistos;
    f.define_ao_abrir_dialogo([&](QWidget& w) {
        const QString nome = w.objectName();
        vistos.push_back(nome);
        QTimer::singleShot(0, &w, [&w, &frases, nome, n = vistos.size()] {
            if (nome == QStringLiteral("dialogo_demissao")) {
                frases.push_back(w.findChild<QLabel*>(QStringLiteral("frase"))->text());
                salva_foto(w, QStringLiteral("carreira_demitido_%1").arg(n));
                w.findChild<QPushButton*>(QStringLiteral("continuar"))->click();
            } else if (nome == QStringLiteral("dialogo_convites")) {
                auto* d = static_cast<dialogo_convites*>(&w);
                EXPECT_GT(d->plantel()->rowCount(), 10);
                EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("titulo_plantel"))
                                ->text()
                                .startsWith(QStringLiteral("Plantel - ")));
                salva_foto(w, QStringLiteral("carreira_convite_%1").arg(n));
                w.findChild<QPushButton*>(QStringLiteral("assumir"))->click();
            } else if (nome == QStringLiteral("dialogo_trocas_tecnicos")) {
                EXPECT_GT(w.findChild<QTableWidget*>(QStringLiteral("lista_trocas"))->rowCount(), 0);
                salva_foto(w, QStringLiteral("carreira_trocas_%1").arg(n));
                w.findChild<QPushButton*>(QStringLiteral("continuar"))->click();
            }
        });
    });
    f.comeca_dias(true);
    ASSERT_NE(f.tela(), nullptr);
    const std::int32_t primeiro = m.estado.tecnicos_humanos[0];
    const std::int32_t clube_inicial = m.estado.clubes_humanos[0];

    // "Técnicos": a new coach joins; the employed one cannot be removed.
    bool lista_vista = false;
    f.tela()->define_ao_abrir_tecnicos([&](tela_tecnicos& t) {
        QTimer::singleShot(0, &t, [&] {
            EXPECT_EQ(t.contagem()->text(), QStringLiteral("1 técnico"));
            t.define_ao_abrir_novo([](dialogo_novo_tecnico& d) {
                QTimer::singleShot(0, &d, [&d] {
                    EXPECT_FALSE(d.ok()->isEnabled());
                    d.nome()->setText(QStringLiteral("Novato"));
                    EXPECT_TRUE(d.ok()->isEnabled());
                    d.nacionalidade()->setCurrentIndex(d.nacionalidade()->findData(11));
                    salva_foto(d, QStringLiteral("carreira_novo_tecnico"));
                    d.ok()->click();
                });
            });
            t.findChild<QPushButton*>(QStringLiteral("adicionar"))->click();
            EXPECT_EQ(t.contagem()->text(), QStringLiteral("2 técnicos"));
            ASSERT_EQ(t.lista()->rowCount(), 2);
            EXPECT_EQ(t.lista()->item(1, 2)->text(), QStringLiteral("desempregado"));
            t.lista()->setCurrentCell(0, 1);
            t.findChild<QPushButton*>(QStringLiteral("remover"))->click();
            EXPECT_EQ(t.ultima_mensagem(),
                      QStringLiteral("Para remover um técnico é necessário antes demiti-lo do time."));
            t.resize(520, 360);
            salva_foto(t, QStringLiteral("carreira_tecnicos"));
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible()) caixa->close();
            lista_vista = true;
            t.accept();
        });
    });
    f.tela()->findChild<QAction*>(QStringLiteral("acao_adicionar_tecnicos"))->trigger();
    EXPECT_TRUE(lista_vista);
    const std::int32_t novato = m.estado.tecnicos_humanos[1];
    ASSERT_GE(novato, 0);
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(novato)].nome.utf8(), "Novato");

    // The board has lost all patience: the end of the next league day fires him (cup days fire nobody).
    for (int dia = 0; dia < 8 && frases.empty(); ++dia) {
        m.times[static_cast<std::size_t>(clube_inicial)].cd = 0;
        m.times[static_cast<std::size_t>(clube_inicial)].ct = 0;
        joga_um_dia(f, m);
    }
    ASSERT_FALSE(frases.empty());
    EXPECT_TRUE(
        frases[0].contains(QStringLiteral("resolveu lhe demitir porque a pressão da torcida foi grande")));
    EXPECT_EQ(clube_do(m, primeiro) == clube_inicial, false);
    EXPECT_FALSE(m.times[static_cast<std::size_t>(clube_inicial)].humano);

    // Out of work until an offer comes and is taken (two chances in three each league day).
    bool desempregado_visto = clube_do(m, primeiro) < 0;
    for (int dia = 0; dia < 15 && clube_do(m, primeiro) < 0; ++dia)
        joga_um_dia(f, m);
    EXPECT_TRUE(desempregado_visto);
    const std::int32_t novo_clube = clube_do(m, primeiro);
    ASSERT_GE(novo_clube, 0);
    EXPECT_NE(novo_clube, clube_inicial);
    EXPECT_TRUE(m.times[static_cast<std::size_t>(novo_clube)].humano);
    EXPECT_NE(std::find(vistos.begin(), vistos.end(), QStringLiteral("dialogo_convites")), vistos.end());

    // Now he resigns from his new club at his turn.
    for (int i = 0; i < 12 && f.tela() && f.tela()->clube() != novo_clube; ++i)
        f.tela()->botao_escalar()->click();
    if (!f.tela()) joga_um_dia(f, m);
    for (int i = 0; i < 12 && f.tela() && f.tela()->clube() != novo_clube; ++i)
        f.tela()->botao_escalar()->click();
    ASSERT_NE(f.tela(), nullptr);
    ASSERT_EQ(f.tela()->clube(), novo_clube);
    const std::size_t antes = frases.size();
    f.tela()->findChild<QAction*>(QStringLiteral("acao_demissao"))->trigger();
    QMessageBox* confirma = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("confirma_demissao") && w->isVisible())
                    confirma = qobject_cast<QMessageBox*>(w);
            return confirma != nullptr;
        },
        5000));
    EXPECT_EQ(confirma->windowTitle(), QStringLiteral("Confirmação"));
    EXPECT_EQ(confirma->text(), QStringLiteral("Deseja mesmo se demitir do time atual?"));
    confirma->findChild<QPushButton*>(QStringLiteral("sim"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frases.size() > antes; }, 10000));
    EXPECT_TRUE(frases.back().contains(
        QStringLiteral("resolveu lhe demitir conforme solicitado, boa sorte no próximo clube.")));
    EXPECT_LT(clube_do(m, primeiro), 0);
    // The game goes on without his turn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() || f.tela_fim() || f.tela_jogo(); }, 10000));
    if (f.tela()) {
        EXPECT_NE(f.tela()->clube(), novo_clube);
    }

    // The ranking lists both human coaches in bold.
    tela_ranking_tecnicos r(m, sp.s.recursos, sp.s.pasta);
    EXPECT_GT(r.lista()->rowCount(), 40);
    int negrito = 0;
    for (int i = 0; i < r.lista()->rowCount(); ++i)
        if (r.lista()->item(i, 1)->font().bold()) ++negrito;
    EXPECT_EQ(negrito, 2);
    r.paises()->setCurrentIndex(1);
    EXPECT_GT(r.lista()->rowCount(), 40);
    EXPECT_TRUE(r.detalhes()->text().contains(QStringLiteral("Títulos")));
    r.resize(900, 520);
    salva_foto(r, QStringLiteral("carreira_ranking"));

    // A long career is shown 15 seasons a page: ">>" and "<<" browse it.
    for (std::int32_t i = 0; i < 20; ++i)
        m.historico_tecnicos.push_back({primeiro, 30, 10, 10, 5, 0, clube_inicial, i + 1});
    tela_ranking_tecnicos longa(m, sp.s.recursos, sp.s.pasta);
    longa.show();
    int linha = -1;
    for (int i = 0; i < longa.lista()->rowCount() && linha < 0; ++i)
        if (longa.lista()->item(i, 1)->text() ==
            texto_qt(m.tecnicos[static_cast<std::size_t>(primeiro)].nome.utf8()))
            linha = i;
    ASSERT_GE(linha, 0);
    longa.lista()->setCurrentCell(linha, 1);
    EXPECT_TRUE(longa.detalhes()->text().contains(QStringLiteral("Total na carreira:")));
    EXPECT_FALSE(longa.botao_anterior()->isVisible());
    ASSERT_TRUE(longa.botao_proximo()->isVisible());
    const QString primeira_pagina = longa.detalhes()->text();
    longa.botao_proximo()->click();
    EXPECT_NE(longa.detalhes()->text(), primeira_pagina);
    EXPECT_TRUE(longa.botao_anterior()->isVisible());
    EXPECT_FALSE(longa.botao_proximo()->isVisible());
    salva_foto(longa, QStringLiteral("carreira_segunda_pagina"));
    longa.botao_anterior()->click();
    EXPECT_EQ(longa.detalhes()->text(), primeira_pagina);
}
