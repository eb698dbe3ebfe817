// Friendlies through the screens: the pre-season question and "Marcar amistosos pré-temporada" after a new
// game, "Jogos Amistosos" (F9) on the main screen, the confirmation with the fee, both friendlies played
// live with their title, the fees on the ledger's statement; and two human coaches agreeing a friendly.
#include "../foto.h"
#include "../principal/mundo_principal.h"
#include "careers/emails.h"
#include "club/tela_extrato.h"
#include "match/decisoes_qt.h"
#include "match/em_campo.h"
#include "rodada/relatorio_partida.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "season/amistosos.h"
#include "season/tela_amistosos.h"
#include "season/tela_jogos_clube.h"
#include "season/tipos_competicao.h"
#include "widgets/grade_ordenavel.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/nomes.h"
#include "world/verifica_mundo.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace principal_teste;

namespace {

// Clicks the button `nome` of a dialog as soon as its event loop runs.
void clica_depois(QWidget& w, const char* nome) {
    QPointer<QWidget> alvo(&w);
    QTimer::singleShot(0, &w, [alvo, nome] {
        if (!alvo) return;
        if (auto* b = alvo->findChild<QPushButton*>(QString::fromLatin1(nome))) b->click();
    });
}

// A computer club of the human club's country and division `divisao`.
std::int32_t adversario_da_divisao(const Mundo& m, std::int32_t divisao) {
    for (std::int32_t k = 0; k < max_clubes_divisao; ++k) {
        const std::int32_t c = m.paises[0].divisoes[divisao - 1][k];
        // One that does not refuse a club of little prestige.
        if (c >= 0 && !clube_humano(m, c) && m.times[static_cast<std::size_t>(c)].reputacao <= 3) return c;
    }
    return -1;
}

// Books on the screen: the date, the opponent, the venue, "Marcar amistoso", "Sim" on the confirmation
// (answered by the hook of the screen's decisions), then the message is read and closed.
struct marcacao_ {
    std::int32_t dia = -1;
    std::int32_t adversario = -1;
    bool em_casa = false;
    QString mensagem;
    QString titulo;
    QString inicio;
    QString cota;
    QStringList confirmacoes;
    int datas = 0;
};

void marca_na_tela_aberta(tela_amistosos& t, marcacao_& r) {
    t.decisoes().define_ao_abrir([&r](QWidget& w) {
        if (auto* d = qobject_cast<dialogo_confirmacao_amistoso*>(&w)) {
            r.confirmacoes << d->texto()->text();
            salva_foto(w, QStringLiteral("amistoso_confirmacao"));
            clica_depois(w, "sim");
        }
    });
    r.titulo = t.windowTitle();
    r.inicio = t.rotulo_inicio()->isVisibleTo(&t) ? t.rotulo_inicio()->text() : QString();
    r.datas = t.lista_datas()->count();
    EXPECT_FALSE(t.lista_adversarios()->isEnabled()); // waits for a date
    EXPECT_FALSE(t.botao_marcar()->isEnabled());
    if (r.dia < 0 && t.lista_datas()->count() > 0)
        r.dia = t.lista_datas()->item(0)->data(Qt::UserRole).toInt();
    ASSERT_TRUE(t.escolhe_data(r.dia));
    EXPECT_TRUE(t.lista_adversarios()->isEnabled());
    ASSERT_TRUE(t.escolhe_adversario(r.adversario));
    if (r.em_casa) t.botao_em_casa()->setChecked(true);
    EXPECT_TRUE(t.botao_marcar()->isEnabled());
    r.cota = t.rotulo_cota()->text();
    salva_foto(t, r.inicio.isEmpty() ? QStringLiteral("amistoso_tela")
                                     : QStringLiteral("amistoso_pre_temporada"));
    t.botao_marcar()->click();
    ASSERT_NE(t.mensagem(), nullptr);
    r.mensagem = t.mensagem()->text();
    t.mensagem()->close();
    // Booked: the button and the opponents wait for a new date; the date left the list.
    EXPECT_FALSE(t.botao_marcar()->isEnabled());
    EXPECT_FALSE(t.lista_adversarios()->isEnabled());
    EXPECT_FALSE(t.escolhe_data(r.dia));
    EXPECT_GE(t.lista_marcados()->count(), 1);
    // A new date starts without an opponent: no fee of the last booking, nothing to book yet.
    if (t.lista_datas()->count() > 0) {
        t.lista_datas()->setCurrentRow(0);
        EXPECT_TRUE(t.lista_adversarios()->isEnabled());
        EXPECT_FALSE(t.botao_marcar()->isEnabled());
        EXPECT_EQ(t.rotulo_cota()->text(), QString());
        t.lista_datas()->setCurrentRow(-1);
    }
}

// The screen is closed whatever happened on it, so a failed check never leaves a modal screen waiting.
void marca_na_tela(tela_amistosos& t, marcacao_& r) {
    marca_na_tela_aberta(t, r);
    if (t.mensagem()) t.mensagem()->close();
    t.botao_fechar()->click();
}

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

// Drives the main screens, the live groups and the results until `pronto`; `ao_rodar` sees each live screen.
template <class F, class G> bool conduz(fluxo_jogo& f, Mundo& m, F pronto, G ao_rodar) {
    QElapsedTimer relogio;
    relogio.start();
    while (!pronto() && relogio.elapsed() < 120000) {
        if (tela_principal* t = f.tela(); t && t->isVisible()) {
            t->botao_escalar()->click();
            continue;
        }
        if (tela_rodada* r = f.tela_jogo(); r && !r->property("acelerada").toBool()) ao_rodar(*r);
        acelera(f, m);
        if (tela_resultados* r = f.tela_fim(); r && r->isVisible() && r->botao_continuar()->isEnabled()) {
            if (pronto()) break;
            r->botao_continuar()->click();
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return pronto();
}

std::int64_t caixa(const Mundo& m, std::int32_t c) {
    return m.times[static_cast<std::size_t>(c)].caixa / escala_dinheiro;
}

} // namespace

// The whole road of a coach's friendlies: pre-season after the new game, one more from F9, both played
// live, the fees on the statement.
TEST(amistosos_ui, pre_temporada_e_tela_principal_jogados_ao_vivo_com_a_cota_no_extrato) {
    sessao_principal sp;
    sp.prepara({7});
    Mundo& m = sp.m();
    const std::int32_t h = m.estado.clubes_humanos[0];
    const std::int32_t primeiro_dia = m.estado.dia_atual;
    ASSERT_GT(m.calendario.tipo(primeiro_dia), 0);
    const std::int64_t caixa0 = caixa(m, h);

    // The new game's question ("Sim") and the pre-season screen: away at a first-division club.
    marcacao_ pre;
    pre.adversario = adversario_da_divisao(m, 1);
    ASSERT_GE(pre.adversario, 0);
    QStringList perguntas;
    decisoes_qt d(sp.s.recursos, sp.s.pasta);
    d.define_ritmo(0);
    d.define_ao_abrir([&](QWidget& w) {
        if (auto* caixa_pergunta = qobject_cast<QMessageBox*>(&w)) {
            perguntas << caixa_pergunta->windowTitle() + QStringLiteral(": ") + caixa_pergunta->text();
            clica_depois(w, "sim");
        } else if (auto* t = qobject_cast<tela_amistosos*>(&w)) {
            QTimer::singleShot(0, t, [t, &pre] { marca_na_tela(*t, pre); });
        }
    });
    EXPECT_TRUE(amistosos_novo_jogo(m, d));
    EXPECT_EQ(perguntas, QStringList{QStringLiteral(
                             "Amistosos de Pré-temporada: Deseja marcar amistosos de pré-temporada?")});
    EXPECT_EQ(pre.titulo,
              QStringLiteral("Marcar amistosos pré-temporada (") + nome_clube_qt(m, h) + QStringLiteral(")"));
    EXPECT_TRUE(pre.inicio.startsWith(QStringLiteral("Camp. nacional se inicia em ")))
        << pre.inicio.toStdString();
    EXPECT_GT(pre.datas, 0);
    EXPECT_EQ(pre.mensagem, QStringLiteral("amistoso marcado"));
    EXPECT_EQ(pre.cota, QStringLiteral("Cota: $") + texto_qt(dinheiro_extenso(50'000)));
    ASSERT_EQ(pre.confirmacoes.size(), 1);
    EXPECT_TRUE(pre.confirmacoes[0].startsWith(QStringLiteral("O clube ") + nome_clube_qt(m, pre.adversario) +
                                               QStringLiteral(" quer uma cota de ")));
    EXPECT_EQ(caixa(m, h), caixa0 - 50'000);
    // The new game now starts on the friendly.
    EXPECT_LT(m.estado.dia_atual, primeiro_dia);
    EXPECT_EQ(m.estado.tipo_dia, tipo_amistoso);
    EXPECT_EQ(m.estado.dia_atual, pre.dia);
    // The welcome message is dated the day the coach first reads it, and tells where the help is.
    const std::vector<std::int32_t> caixa_entrada = emails_do_clube(m, h);
    ASSERT_FALSE(caixa_entrada.empty());
    const email_& boas_vindas = m.emails[static_cast<std::size_t>(caixa_entrada.back())];
    EXPECT_EQ(boas_vindas.data, data_do_dia(m));
    EXPECT_NE(corpo_email(m, boas_vindas).find("README.md"), std::string::npos);

    // The days: the coach's main screen on the friendly day; F9 books another one, at home, later.
    fluxo_jogo f(sp.s, nullptr);
    escalacao_do_computador esc;
    f.define_abre_escalacao(std::ref(esc));
    f.comeca_dias(true);
    tela_principal* tp = f.tela();
    ASSERT_NE(tp, nullptr);
    marcacao_ tela;
    tela.adversario = adversario_da_divisao(m, 2);
    tela.em_casa = true;
    tp->define_ao_abrir_amistosos([&tela](tela_amistosos& t) { marca_na_tela(t, tela); });
    QAction* f9 = tp->findChild<QAction*>(QStringLiteral("acao_amistosos"));
    ASSERT_NE(f9, nullptr);
    ASSERT_TRUE(f9->isEnabled());
    EXPECT_EQ(f9->shortcut(), QKeySequence(Qt::Key_F9));
    f9->trigger();
    EXPECT_EQ(tela.titulo, QStringLiteral("Marcar amistoso (") + nome_clube_qt(m, h) + QStringLiteral(")"));
    EXPECT_TRUE(tela.inicio.isEmpty());
    EXPECT_EQ(tela.mensagem, QStringLiteral("amistoso marcado"));
    EXPECT_GT(tela.dia, pre.dia);
    EXPECT_EQ(caixa(m, h), caixa0 - 50'000 - 100'000);
    ASSERT_EQ(m.amistosos.size(), 2u);
    EXPECT_EQ(m.amistosos[1].mandante, h);

    // Both friendlies are played live, titled "Amistosos", in date order.
    QStringList titulos;
    std::vector<std::int32_t> dias_ao_vivo;
    ASSERT_TRUE(conduz(
        f, m,
        [&] {
            return m.amistosos[1].feito && f.tela_fim() && f.tela_fim()->isVisible() &&
                   m.estado.dia_atual == tela.dia;
        },
        [&](tela_rodada& r) {
            titulos << r.rotulo_titulo()->text();
            dias_ao_vivo.push_back(m.estado.dia_atual);
            salva_foto(r, QStringLiteral("amistoso_ao_vivo"));
        }));
    ASSERT_GE(titulos.size(), 2);
    EXPECT_EQ(titulos[0], QStringLiteral("Amistosos"));
    EXPECT_EQ(dias_ao_vivo[0], pre.dia);
    EXPECT_EQ(titulos.back(), QStringLiteral("Amistosos"));
    EXPECT_EQ(dias_ao_vivo.back(), tela.dia);
    salva_foto(*f.tela_fim(), QStringLiteral("amistoso_resultados"));
    for (const partida_& p : m.partidas)
        if (p.tipo == tipo_amistoso) {
            EXPECT_EQ(p.jogada, 1);
        }
    for (const amistoso_& a : m.amistosos)
        EXPECT_EQ(a.feito, 1);
    const verificacao_ v = verifica_mundo(m);
    EXPECT_TRUE(v.ok) << v.mensagem;

    // The fees on the statement's "Diversos".
    {
        tela_extrato extrato(m, h, sp.s.recursos, f.tela_fim());
        auto* diversos = extrato.findChild<QLabel*>(QStringLiteral("valor_diversos"));
        ASSERT_NE(diversos, nullptr);
        EXPECT_EQ(diversos->text(), QStringLiteral("$") + texto_qt(agrupa_digitos(150'000)));
        salva_foto(extrato, QStringLiteral("amistoso_extrato"));
    }

    // The next main screen's "Jogos do seu time" lists both friendlies, played, among the league's fixtures.
    f.tela_fim()->botao_continuar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr; }, 20000));
    QStringList amistosos, filtros;
    int linhas_todas = 0, linhas_amistosos = 0, relatorios = 0;
    f.tela()->define_ao_abrir_jogos([&](tela_jogos_clube& t) {
        for (int i = 0; i < t.filtro()->count(); ++i)
            filtros << t.filtro()->itemText(i);
        const modelo_grade* g = t.grade()->modelo();
        linhas_todas = g->rowCount();
        int linha_amistoso = -1;
        for (int l = 0; l < g->rowCount(); ++l) {
            if (g->celula(l, u"campeonato")->texto != QStringLiteral("Amistoso")) {
                EXPECT_EQ(g->celula(l, u"campeonato")->texto, QStringLiteral("Campeonato Brasileiro"));
                continue;
            }
            if (linha_amistoso < 0) linha_amistoso = l;
            amistosos << g->celula(l, u"local")->texto + QStringLiteral(" ") + g->celula(l, u"data")->texto;
            EXPECT_TRUE(
                g->celula(l, u"placar")->texto.contains(QRegularExpression(QStringLiteral("^\\d+x\\d+$"))));
            EXPECT_TRUE(g->celula(l, u"renda")->texto.startsWith(QStringLiteral("$ ")));
        }
        // The last row is a league match still to come: "x" and no attendance.
        EXPECT_EQ(g->celula(g->rowCount() - 1, u"placar")->texto, QStringLiteral("x"));
        EXPECT_TRUE(g->celula(g->rowCount() - 1, u"publico")->texto.isEmpty());
        salva_foto(t, QStringLiteral("jogos_do_seu_time"));
        t.define_ao_abrir_relatorio([&relatorios](relatorio_partida& r) {
            ++relatorios;
            QTimer::singleShot(0, &r, &QDialog::accept);
        });
        t.abre_relatorio(linha_amistoso);
        t.abre_relatorio(g->rowCount() - 1); // not played: nothing opens
        t.filtro()->setCurrentIndex(t.filtro()->findText(QStringLiteral("Amistosos")));
        linhas_amistosos = t.grade()->modelo()->rowCount();
        t.accept();
    });
    QAction* jogos = f.tela()->findChild<QAction*>(QStringLiteral("acao_jogos_time"));
    ASSERT_NE(jogos, nullptr);
    jogos->trigger();
    EXPECT_EQ(filtros.mid(0, 3), (QStringList{QStringLiteral("Todos os jogos"), QStringLiteral("Nacional"),
                                              QStringLiteral("Amistosos")}));
    EXPECT_EQ(amistosos.size(), 2);
    EXPECT_TRUE(amistosos.value(0).startsWith(QStringLiteral("F ")));
    EXPECT_TRUE(amistosos.value(1).startsWith(QStringLiteral("C ")));
    EXPECT_EQ(linhas_amistosos, 2);
    EXPECT_GT(linhas_todas, 2);
    EXPECT_EQ(relatorios, 1);
}

// Two coaches at one computer: the away club's coach is named on the confirmation and his "Sim" books a
// friendly without a fee; "Não" books nothing.
TEST(amistosos_ui, dois_tecnicos_humanos_combinam_um_amistoso) {
    sessao_principal sp;
    sp.prepara({7, 12});
    Mundo& m = sp.m();
    const std::int32_t a = m.estado.clubes_humanos[0];
    const std::int32_t b = m.estado.clubes_humanos[1];
    const std::int64_t caixa_a = caixa(m, a), caixa_b = caixa(m, b);
    tela_amistosos t(m, a, false, sp.s.recursos, sp.s.pasta);
    ASSERT_GT(t.lista_datas()->count(), 1);
    QStringList tecnicos, textos;
    bool aceita = false;
    t.decisoes().define_ao_abrir([&](QWidget& w) {
        auto* d = qobject_cast<dialogo_confirmacao_amistoso*>(&w);
        if (!d) return;
        textos << d->texto()->text();
        if (auto* nome = d->findChild<QLabel*>(QStringLiteral("tecnico"))) tecnicos << nome->text();
        salva_foto(w, QStringLiteral("amistoso_dois_humanos"));
        clica_depois(w, aceita ? "sim" : "nao");
    });
    t.show();
    const std::int32_t dia = t.lista_datas()->item(0)->data(Qt::UserRole).toInt();
    ASSERT_TRUE(t.escolhe_data(dia));
    ASSERT_TRUE(t.escolhe_adversario(b));
    EXPECT_EQ(t.rotulo_cota()->text(), QStringLiteral("Amistoso entre dois times humanos: sem cota."));
    t.botao_marcar()->click();
    ASSERT_NE(t.mensagem(), nullptr);
    EXPECT_EQ(t.mensagem()->text(), QStringLiteral("amistoso rejeitado"));
    t.mensagem()->close();
    EXPECT_TRUE(m.amistosos.empty());

    aceita = true;
    ASSERT_TRUE(t.escolhe_adversario(b));
    t.botao_marcar()->click();
    ASSERT_NE(t.mensagem(), nullptr);
    EXPECT_EQ(t.mensagem()->text(), QStringLiteral("amistoso marcado"));
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[1],
              QStringLiteral("Este será um amistoso entre dois times humanos, clique em sim para que seja "
                             "marcado."));
    const std::int32_t tecnico_b = m.times[static_cast<std::size_t>(b)].tecnico;
    ASSERT_EQ(tecnicos.size(), 2);
    EXPECT_EQ(tecnicos[1], texto_qt(m.tecnicos[static_cast<std::size_t>(tecnico_b)].nome.utf8()));
    ASSERT_EQ(m.amistosos.size(), 1u);
    EXPECT_EQ(m.amistosos[0].mandante, b); // "Fora" by default
    EXPECT_EQ(m.amistosos[0].visitante, a);
    EXPECT_EQ(caixa(m, a), caixa_a);
    EXPECT_EQ(caixa(m, b), caixa_b);
    // The other coach's screen no longer offers that day.
    tela_amistosos outro(m, b, false, sp.s.recursos, sp.s.pasta);
    EXPECT_FALSE(outro.escolhe_data(dia));
    // A name typed in the filter keeps the matching opponents only.
    outro.escolhe_data(outro.lista_datas()->item(0)->data(Qt::UserRole).toInt());
    // Each row names the club, its country and its division; the typed name ignores case and accents.
    QListWidgetItem* linha_a = nullptr;
    for (int i = 0; i < outro.lista_adversarios()->count(); ++i)
        if (outro.lista_adversarios()->item(i)->data(Qt::UserRole).toInt() == a)
            linha_a = outro.lista_adversarios()->item(i);
    ASSERT_NE(linha_a, nullptr);
    const time_& ta = m.times[static_cast<std::size_t>(a)];
    EXPECT_EQ(linha_a->text(), nome_clube_qt(m, a) + QStringLiteral("  (") + texto_qt(nome_pais(ta.pais)) +
                                   QStringLiteral(" - %1ª divisão)").arg(ta.divisao));
    const QString nome_a = nome_clube_qt(m, a);
    for (const QString& digitado :
         {nome_a, nome_a.toLower(), texto_qt(sem_acentos(nome_a.toStdString())).toLower(),
          nome_a.toUpper()}) {
        outro.filtro()->setText(digitado);
        int visiveis = 0;
        for (int i = 0; i < outro.lista_adversarios()->count(); ++i)
            visiveis += !outro.lista_adversarios()->item(i)->isHidden();
        EXPECT_FALSE(linha_a->isHidden()) << digitado.toStdString();
        EXPECT_GE(visiveis, 1);
        EXPECT_LT(visiveis, outro.lista_adversarios()->count());
    }
    // The country is not searched: a country's name alone finds no club.
    outro.filtro()->setText(texto_qt(nome_pais(ta.pais)));
    EXPECT_TRUE(linha_a->isHidden());
    salva_foto(outro, QStringLiteral("amistoso_filtro"));
    t.mensagem()->close();
}
