// The offers that reach a human coach a moment after his main screen is shown: a computer club's
// purchase offer ("Proposta de compra") and its request to borrow the player offered for loan ("Proposta
// de empréstimo"), answered "Não" and then "Sim" through the real dialogs.
#include "../foto.h"
#include "../principal/mundo_principal.h"
#include "match/decisoes_qt.h"
#include "match/em_campo.h"
#include "match/tema_partida.h"
#include "principal/grade_elenco.h"
#include "transfers/dialogos_compra.h"
#include "transfers/propostas.h"
#include "world/formatacao.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace principal_teste;

namespace {

// Fixture with one human club made the current club, so the main screen built in each test is that
// coach's and the offers target his squad.
struct propostas : ::testing::Test {
    sessao_principal sp;
    std::int32_t clube = -1;
    void SetUp() override {
        sp.prepara({3});
        clube = sp.m().estado.clubes_humanos[0];
        sp.m().estado.clube_atual = clube;
        // Nobody old enough for the death check, which would draw first.
        for (jogador_& j : sp.m().jogadores)
            j.idade = std::min(j.idade, 50);
    }
    Mundo& m() { return sp.m(); }
    // Cash in the same units as offer values: the stored amount divided by escala_dinheiro.
    std::int64_t caixa() const {
        return sp.s.mundo.times[static_cast<std::size_t>(clube)].caixa / escala_dinheiro;
    }

    // Moves the world's generator to a state from which the moment after the screen is shown brings a
    // purchase offer; returns that offer.
    pedido_proposta_compra_ prepara_oferta() {
        // Tries successive generator states, and each attempt resets m().rng to the candidate
        // because the trial draw advances it. On a hit the generator is put back to that
        // candidate, so the screen's own draw repeats exactly the offer returned. A miss moves the
        // candidate on by one Random(2) call. After 100000 misses the test is marked failed and a
        // default offer is returned, so the caller's checks on it run on and fail too.
        aleatorio estado = m().rng;
        for (int k = 0; k < 100000; ++k) {
            m().rng = estado;
            const std::optional<pedido_proposta_compra_> p = sorteia_proposta_compra(m());
            if (p) {
                m().rng = estado;
                return *p;
            }
            estado.Random(2);
        }
        ADD_FAILURE() << "nenhuma proposta";
        return {};
    }
};

// Answers the dialog named `nome` with the next of `respostas` once it waits; any other dialog gets
// "Não".
void responde(decisoes_qt& d, const QString& nome, std::vector<const char*>& respostas, QStringList& abertas,
              const std::function<void(QWidget&)>& confere) {
    // nome and confere are copied because the callback outlives this call; respostas and abertas
    // are referenced and must live as long as the screen can open a dialog. Each matching dialog
    // runs confere and pops one answer while answers remain.
    d.define_ao_abrir([&, nome, confere](QWidget& w) {
        abertas.push_back(w.objectName());
        const char* resposta = "nao";
        if (w.objectName() == nome && !respostas.empty()) {
            confere(w);
            resposta = respostas.front();
            respostas.erase(respostas.begin());
        }
        QPointer<QWidget> alvo(&w);
        // The click is posted rather than made now, so it runs once the dialog is up and waiting.
        // QPointer, and the dialog as timer context, skip it if the dialog is gone by then. The
        // button is found by the object name equal to the answer.
        QTimer::singleShot(0, &w, [alvo, resposta] {
            if (alvo) alvo->findChild<QPushButton*>(QString::fromLatin1(resposta))->click();
        });
    });
}

} // namespace

TEST_F(propostas, proposta_de_compra_recusada_e_aceita) {
    std::vector<const char*> respostas = {"nao", "sim"};
    QStringList abertas;
    for (int vez = 0; vez < 2; ++vez) {
        tela_principal t(sp.s, false);
        // Drawn after the screen is built and before show, so the generator state prepared here is
        // the one the screen draws from once shown.
        const pedido_proposta_compra_ p = prepara_oferta();
        ASSERT_EQ(p.vendedor, clube);
        const std::int64_t antes = caixa();
        const QString nome = QStringLiteral("dialogo_proposta_compra");
        responde(t.decisoes_mercado(), nome, respostas, abertas, [&](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Proposta de compra"));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("tecnico"))->text(),
                      nome_clube_qt(m(), p.comprador));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("texto"))->text(),
                      QStringLiteral("Está querendo comprar o jogador:"));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("jogador"))->text(),
                      nome_jogador_qt(m(), p.jogador));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("valor"))->text(),
                      QStringLiteral("$") + texto_qt(dinheiro_extenso(static_cast<std::int32_t>(p.valor))));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("pergunta"))->text(),
                      QStringLiteral("Deseja aceitar a proposta e vender o jogador?"));
            EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("ficha_forca"))
                            ->text()
                            .startsWith(QStringLiteral("Força: ")));
            EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("ficha_passe"))
                            ->text()
                            .startsWith(QStringLiteral("Passe: $")));
            if (vez == 0) {
                salva_foto(w, QStringLiteral("proposta_compra"));
            }
        });
        const int linhas = t.grade()->modelo()->rowCount();
        t.show();
        // Waits up to 3 seconds for this pass's dialog, since the count grows by one per pass,
        // then 50 ms more for the posted answer and its effects.
        ASSERT_TRUE(QTest::qWaitFor([&] { return abertas.size() == vez + 1; }, 3000));
        QTest::qWait(50);
        const jogador_& j = m().jogadores[static_cast<std::size_t>(p.jogador)];
        // The first answer is "nao": player, cash and squad grid are unchanged. The second, "sim",
        // moves him to the buyer, adds the offer to cash and drops his row.
        if (vez == 0) {
            EXPECT_EQ(j.time, clube);
            EXPECT_EQ(caixa(), antes);
            EXPECT_EQ(t.grade()->modelo()->rowCount(), linhas);
        } else {
            EXPECT_EQ(j.time, p.comprador);
            EXPECT_EQ(caixa(), antes + p.valor); // no rescission fine on an offer
            EXPECT_EQ(t.grade()->linha_do_jogador(p.jogador), -1);
        }
        t.permite_fechar();
    }
    // Only purchase-offer dialogs opened, one per pass; any other dialog would also appear in this
    // list.
    EXPECT_EQ(abertas, QStringList({QStringLiteral("dialogo_proposta_compra"),
                                    QStringLiteral("dialogo_proposta_compra")}));
}

TEST_F(propostas, proposta_de_emprestimo_recusada_e_aceita) {
    std::int32_t emprestavel = -1;
    // First non-junior midfielder of the human club, scanning from index 1; emprestavel stays -1
    // when none is found, and the ASSERT then stops the test.
    for (std::size_t p = 1; p < m().jogadores.size() && emprestavel < 0; ++p)
        if (m().jogadores[p].time == clube && !m().jogadores[p].junior &&
            m().jogadores[p].posicao == meio_campo)
            emprestavel = static_cast<std::int32_t>(p);
    ASSERT_GT(emprestavel, 0);
    // emprestimo 1 offers him for loan; once the request is accepted it reads 2 and a loan record
    // owned by the human club is appended.
    m().jogadores[static_cast<std::size_t>(emprestavel)].emprestimo = 1;
    std::vector<const char*> respostas = {"nao", "sim"};
    QStringList abertas;
    const QString nome = QStringLiteral("dialogo_proposta_emprestimo");
    for (int vez = 0; vez < 2; ++vez) {
        tela_principal t(sp.s, false);
        responde(t.decisoes_mercado(), nome, respostas, abertas, [&](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Proposta de empréstimo"));
            EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("tecnico"))
                            ->text()
                            .endsWith(QStringLiteral("ª divisão)")));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("texto"))->text(),
                      QStringLiteral("Está querendo por empréstimo o jogador:"));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("valor"))->text(),
                      nome_jogador_qt(m(), emprestavel));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("pergunta"))->text(),
                      QStringLiteral("Deseja emprestar o jogador?"));
            if (vez == 0) {
                salva_foto(w, QStringLiteral("proposta_emprestimo"));
            }
        });
        t.show();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return abertas.contains(nome) && respostas.size() == 1u - vez; }, 3000));
        QTest::qWait(50);
        const jogador_& j = m().jogadores[static_cast<std::size_t>(emprestavel)];
        if (vez == 0) {
            EXPECT_EQ(j.time, clube);
            EXPECT_EQ(j.emprestimo, 1);
        } else {
            EXPECT_NE(j.time, clube);
            EXPECT_EQ(j.emprestimo, 2);
            EXPECT_EQ(m().emprestimos.back().dono, clube);
            EXPECT_EQ(t.grade()->linha_do_jogador(emprestavel), -1);
        }
        t.permite_fechar();
    }
}
