// The sale dialog of the main screen and the auction screen: listing a player at a fixed price and
// withdrawing him, the fields in thousands, the rescission fine the dialog estimates, and auctions among
// the coaches sharing the computer, driven through the real screens.
#include "../foto.h"
#include "../principal/mundo_principal.h"
#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "match/decisoes_qt.h"
#include "principal/grade_elenco.h"
#include "season/temporada_nova.h"
#include "setup/recursos_jogo.h"
#include "transfers/dialogo_venda.h"
#include "transfers/tela_leilao.h"
#include "widgets/rotulo_html.h"
#include "world/formatacao.h"
#include "world/nomes.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <deque>

using namespace principal_teste;

namespace {

// Three human coaches: the first sells, the other two may bid.
struct venda : ::testing::Test {
    sessao_principal sp;
    std::int32_t vendedor = -1, licitante1 = -1, licitante2 = -1;
    double hoje = 0;
    std::vector<std::int32_t> elenco;
    void SetUp() override {
        sp.prepara({3, 5, 7});
        vendedor = m().estado.clubes_humanos[0];
        licitante1 = m().estado.clubes_humanos[1];
        licitante2 = m().estado.clubes_humanos[2];
        m().estado.clube_atual = vendedor;
        hoje = data_do_dia(m());
        elenco = elenco_ordenado(m(), vendedor);
        for (std::int32_t p : elenco) {
            j(p).contrato_ate = hoje + 200;
            j(p).emprestimo = 0;
            j(p).avenda = 0;
        }
    }
    Mundo& m() { return sp.m(); }
    jogador_& j(std::int32_t p) { return m().jogadores[static_cast<std::size_t>(p)]; }
    time_& t(std::int32_t c) { return m().times[static_cast<std::size_t>(c)]; }
    std::int64_t caixa(std::int32_t c) { return t(c).caixa / escala_dinheiro; }
    // An outfield player the rules let the coach sell.
    std::int32_t vendavel() {
        for (std::int32_t p : elenco)
            if (j(p).posicao != goleiro && regras_do_jogador(m(), p).vender) return p;
        return -1;
    }
};

void digita(QLineEdit* e, const QString& texto) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
}

// A pasted entry: the field gets the whole text as one edit.
void cola(QLineEdit* e, const QString& texto) {
    e->setText(texto);
    emit e->textEdited(texto);
}

int passe_na_grade(tela_principal& tp, std::int32_t p) {
    return tp.grade()
        ->modelo()
        ->index(tp.grade()->linha_do_jogador(p), grade_elenco::col_passet)
        .data()
        .toInt();
}

// Runs the queued actions on the auction screens as they open (deferred, since the hook is called
// before the screen waits), and records every opening.
struct roteiro_leilao {
    std::deque<std::function<void(tela_leilao&)>> acoes;
    int aberturas = 0;
    void liga(decisoes_qt& d) {
        d.define_ritmo(0);
        d.define_ao_abrir([this](QWidget& w) {
            auto* tela = qobject_cast<tela_leilao*>(&w);
            ASSERT_NE(tela, nullptr);
            ++aberturas;
            if (acoes.empty()) return;
            auto acao = std::move(acoes.front());
            acoes.pop_front();
            QPointer<tela_leilao> alvo(tela);
            QTimer::singleShot(0, tela, [alvo, acao] {
                if (alvo) acao(*alvo);
            });
        });
    }
};

} // namespace

TEST_F(venda, coloca_a_venda_e_retira_da_lista) {
    const std::int32_t p = vendavel();
    ASSERT_GT(p, 0);
    const std::int64_t valor = j(p).passe / escala_dinheiro;
    tela_principal tp(sp.s, true);
    tp.seleciona(p);
    ASSERT_TRUE(tp.botao_vender()->isEnabled());

    bool abriu = false;
    tp.define_ao_abrir_venda([&](dialogo_venda& d) {
        abriu = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Venda de jogador"));
        EXPECT_EQ(d.nome()->text(), texto_qt(j(p).nome.utf8()));
        // Not listed: the auction is preselected, both fields hold the value in thousands.
        EXPECT_TRUE(d.opcao_leilao()->isChecked());
        EXPECT_EQ(d.preco_inicial()->text(), QString::number(valor / 1000));
        EXPECT_EQ(d.preco_fixado()->text(), QString::number(valor / 1000));
        EXPECT_FALSE(d.botao_lista()->isEnabled());
        EXPECT_FALSE(d.preco_fixado()->isEnabled());
        d.opcao_lista()->click();
        EXPECT_FALSE(d.botao_leilao()->isEnabled());
        digita(d.preco_fixado(), QStringLiteral("2500"));
        EXPECT_EQ(d.extenso_fixado()->text(), QStringLiteral("$2 milhões 500 mil"));
        salva_foto(d, QStringLiteral("venda_dialogo"));
        d.botao_lista()->click();
    });
    tp.botao_vender()->click();
    ASSERT_TRUE(abriu);
    EXPECT_EQ(j(p).avenda, 1);
    EXPECT_EQ(j(p).preco_venda, 2'500'000 * escala_dinheiro);
    EXPECT_EQ(j(p).time, vendedor);
    // The grid shows the asking price; "vender" waits for another selection.
    EXPECT_EQ(passe_na_grade(tp, p), 2'500'000);
    salva_foto(tp, QStringLiteral("venda_listado"));
    EXPECT_EQ(tp.jogador_selecionado(), p);
    EXPECT_FALSE(tp.botao_vender()->isEnabled());
    EXPECT_FALSE(tp.botao_retirar_lista()->isHidden());
    tp.seleciona(elenco[0] == p ? elenco[1] : elenco[0]);
    tp.seleciona(p);
    EXPECT_TRUE(tp.botao_vender()->isEnabled());

    // From the context menu the listed player's choice comes preselected with his asking price; closing
    // the dialog changes nothing.
    abriu = false;
    tp.define_ao_abrir_venda([&](dialogo_venda& d) {
        abriu = true;
        EXPECT_TRUE(d.opcao_lista()->isChecked());
        EXPECT_EQ(d.preco_fixado()->text(), QStringLiteral("2500"));
        EXPECT_EQ(d.preco_inicial()->text(), QString::number(valor / 1000));
        EXPECT_TRUE(d.botao_lista()->isEnabled());
        d.reject();
    });
    tp.menu_jogador();
    QAction* menu = tp.acao(QStringLiteral("menu_vender"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isEnabled());
    menu->trigger();
    ASSERT_TRUE(abriu);
    EXPECT_EQ(j(p).avenda, 1);
    EXPECT_TRUE(tp.botao_vender()->isEnabled());

    // "Retirar da lista de venda": the value shows again.
    tp.botao_retirar_lista()->click();
    EXPECT_EQ(j(p).avenda, 0);
    EXPECT_EQ(passe_na_grade(tp, p), static_cast<int>(valor));
    EXPECT_TRUE(tp.botao_retirar_lista()->isHidden());
}

TEST_F(venda, campos_em_milhares) {
    const std::int32_t p = vendavel();
    ASSERT_GT(p, 0);
    dialogo_venda d(m(), p);
    d.opcao_lista()->click();
    // Each row: the entry, what the field then holds, the echo, whether the button is enabled.
    struct caso {
        const char* entrada;
        const char* campo;
        const char* extenso;
        bool ativo;
    };
    const caso casos[] = {
        {"", "", "$100 mil", true},
        {"1200", "1200", "$1 milhão 200 mil", true},
        {"999999", "999999", "$999 milhões 999 mil", true},
        {"abc", "1000", "$1 milhão ", false},
        {"0", "1000", "$1 milhão ", false},
        {"-5", "1000", "$1 milhão ", false},
        {"12.5", "1000", "$1 milhão ", false},
        {"7", "7", "$7 mil", true},
    };
    for (const caso& c : casos) {
        cola(d.preco_fixado(), QString::fromUtf8(c.entrada));
        EXPECT_EQ(d.preco_fixado()->text(), QString::fromUtf8(c.campo)) << c.entrada;
        EXPECT_EQ(d.extenso_fixado()->text(), QString::fromUtf8(c.extenso)) << c.entrada;
        EXPECT_EQ(d.botao_lista()->isEnabled(), c.ativo) << c.entrada;
    }
    // The field takes at most 6 digits; the auction's field follows the same rule.
    EXPECT_EQ(d.preco_fixado()->maxLength(), 6);
    d.opcao_leilao()->click();
    cola(d.preco_inicial(), QStringLiteral("x"));
    EXPECT_EQ(d.preco_inicial()->text(), QStringLiteral("1000"));
    EXPECT_FALSE(d.botao_leilao()->isEnabled());
    digita(d.preco_inicial(), QStringLiteral("300"));
    EXPECT_TRUE(d.botao_leilao()->isEnabled());
    // An empty field lists the player at 100 thousand.
    d.opcao_lista()->click();
    cola(d.preco_fixado(), QString());
    d.botao_lista()->click();
    EXPECT_EQ(d.escolhida(), dialogo_venda::escolha::lista);
    EXPECT_EQ(j(p).preco_venda, 100'000 * escala_dinheiro);
    // A player index outside the array: nothing can be chosen.
    for (const std::int32_t fora : {-1, 0, 999'999}) {
        dialogo_venda vazio(m(), fora);
        EXPECT_FALSE(vazio.botao_leilao()->isEnabled()) << fora;
        EXPECT_FALSE(vazio.botao_lista()->isEnabled()) << fora;
        EXPECT_TRUE(vazio.multa()->isHidden()) << fora;
    }
}

TEST_F(venda, multa_estimada_pelo_tempo_de_contrato) {
    const std::int32_t p = vendavel();
    ASSERT_GT(p, 0);
    // Days left and the share shown; the sale charges at most 30 %, and so does the estimate.
    const std::pair<int, int> casos[] = {{20, 12},  {45, 15},  {75, 20}, {150, 22},
                                         {300, 25}, {400, 30}, {800, 30}};
    for (const auto& [dias, parte] : casos) {
        j(p).contrato_ate = hoje + dias;
        dialogo_venda d(m(), p);
        EXPECT_FALSE(d.aviso_multa()->isHidden()) << dias;
        EXPECT_EQ(d.multa()->text(),
                  QStringLiteral("Multa estimada para este jogador: <b>%1%</b> do valor total").arg(parte))
            << dias;
        if (dias == 800) salva_foto(d, QStringLiteral("venda_multa"));
    }
    // An ended contract costs nothing: the lines are gone.
    j(p).contrato_ate = hoje - 1;
    dialogo_venda d(m(), p);
    EXPECT_TRUE(d.aviso_multa()->isHidden());
    EXPECT_TRUE(d.multa()->isHidden());
}

TEST_F(venda, leilao_entre_dois_tecnicos) {
    const std::int32_t p = vendavel();
    ASSERT_GT(p, 0);
    j(p).contrato_ate = hoje + 400; // the sale pays a 30 % fine
    const std::int64_t valor = j(p).passe / escala_dinheiro;
    // The second bid beats the value and three times the start price: it wins whatever the draws.
    const std::int64_t lance2 = (std::max<std::int64_t>(valor, 300'000) / 1000 + 50) * 1000;
    t(licitante1).caixa = 1'000'000 * escala_dinheiro;
    t(licitante2).caixa = (lance2 + 5'000'000) * escala_dinheiro;
    const std::int64_t caixa_vendedor = caixa(vendedor), caixa2 = caixa(licitante2);

    tela_principal tp(sp.s, true);
    tp.seleciona(p);
    roteiro_leilao r;
    r.liga(tp.decisoes_mercado());
    QString linha1, linha2, aviso1, resultado;
    // First bidder: 2 million is above his cash and is refused; he types again.
    r.acoes.push_back([&](tela_leilao& l) {
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Venda de jogador em leilão"));
        EXPECT_EQ(l.cabecalho()->text(),
                  texto_qt(t(vendedor).nome.utf8()) + QStringLiteral(" está leiloando o jogador:"));
        EXPECT_TRUE(l.dados()->text().contains(QStringLiteral("Principal característica:")));
        linha1 = l.licitante()->text();
        EXPECT_FALSE(l.botao_ofertar()->isEnabled());
        digita(l.campo_lance(), QStringLiteral("2000"));
        l.botao_ofertar()->click();
        aviso1 = l.aviso()->text();
        salva_foto(l, QStringLiteral("leilao_lance_recusado"));
        // He then wants nothing: "0" is a bid the screen takes, under the price, so he is out.
        digita(l.campo_lance(), QStringLiteral("0"));
        EXPECT_TRUE(l.botao_ofertar()->isEnabled());
        l.botao_ofertar()->click();
    });
    r.acoes.push_back([&](tela_leilao& l) {
        linha2 = l.licitante()->text();
        EXPECT_TRUE(l.aviso()->text().isEmpty());
        digita(l.campo_lance(), QString::number(lance2 / 1000));
        QTest::keyClick(l.campo_lance(), Qt::Key_Return);
    });
    r.acoes.push_back([&](tela_leilao& l) {
        resultado = l.resultado()->text();
        salva_foto(l, QStringLiteral("leilao_resultado"));
    });
    tp.define_ao_abrir_venda([&](dialogo_venda& d) {
        EXPECT_TRUE(d.opcao_leilao()->isChecked());
        digita(d.preco_inicial(), QStringLiteral("100"));
        d.botao_leilao()->click();
    });
    tp.botao_vender()->click();

    EXPECT_EQ(r.aberturas, 3);
    auto linha = [&](std::int32_t c) {
        return texto_qt(m().tecnicos[static_cast<std::size_t>(t(c).tecnico)].nome.utf8()) +
               QStringLiteral(" (") + texto_qt(t(c).nome.utf8()) + QStringLiteral(") - Dinheiro em caixa: $");
    };
    EXPECT_EQ(linha1, linha(licitante1) + QStringLiteral("1 000 000"));
    EXPECT_EQ(linha2, linha(licitante2) + texto_qt(agrupa_digitos(static_cast<std::int32_t>(caixa2))));
    EXPECT_EQ(aviso1, QStringLiteral("Valor maior que seu dinheiro em caixa"));
    EXPECT_EQ(resultado, QStringLiteral("Vendido ao ") + texto_qt(t(licitante2).nome.utf8()) +
                             QStringLiteral(" por $") +
                             texto_qt(agrupa_digitos(static_cast<std::int32_t>(lance2))));
    EXPECT_EQ(j(p).time, licitante2);
    EXPECT_EQ(caixa(licitante2), caixa2 - lance2);
    EXPECT_EQ(caixa(vendedor), caixa_vendedor + lance2 - lance2 * 30 / 100);
    // The screen closed; the seller's grid and cash follow the sale.
    EXPECT_EQ(tp.decisoes_mercado().leilao_aberto(), nullptr);
    EXPECT_LT(tp.grade()->linha_do_jogador(p), 0);
    EXPECT_NE(tp.jogador_selecionado(), p);
    auto* rotulo_caixa = tp.findChild<rotulo_html*>(QStringLiteral("caixa"));
    ASSERT_NE(rotulo_caixa, nullptr);
    EXPECT_TRUE(rotulo_caixa->texto().contains(
        texto_qt(dinheiro_extenso(static_cast<std::int32_t>(caixa(vendedor))))));
}

TEST_F(venda, leilao_sem_licitantes_mostra_so_o_resultado) {
    const std::int32_t p = vendavel();
    ASSERT_GT(p, 0);
    // Neither coach can pay the start price: the resolution runs at once.
    t(licitante1).caixa = 50'000 * escala_dinheiro;
    t(licitante2).caixa = -10'000 * escala_dinheiro;
    tela_principal tp(sp.s, true);
    tp.seleciona(p);
    roteiro_leilao r;
    r.liga(tp.decisoes_mercado());
    QString resultado;
    bool painel_visivel = true;
    r.acoes.push_back([&](tela_leilao& l) {
        resultado = l.resultado()->text();
        painel_visivel = l.licitante()->isVisibleTo(&l);
    });
    tp.define_ao_abrir_venda([&](dialogo_venda& d) {
        digita(d.preco_inicial(), QStringLiteral("200"));
        d.botao_leilao()->click();
    });
    tp.botao_vender()->click();
    EXPECT_EQ(r.aberturas, 1);
    EXPECT_FALSE(painel_visivel);
    if (j(p).time == vendedor)
        EXPECT_EQ(resultado, QStringLiteral("Não houve compradores"));
    else
        EXPECT_TRUE(resultado.startsWith(QStringLiteral("Vendido ao ") + texto_qt(t(j(p).time).nome.utf8())));
}

TEST_F(venda, saldo_negativo_lance_zero) {
    // A coach whose cash is negative sees why his bid counts as nothing.
    const std::int32_t p = vendavel();
    ASSERT_GT(p, 0);
    decisoes_qt d(sp.s.recursos, sp.s.pasta);
    roteiro_leilao r;
    r.liga(d);
    pedido_lance_ pedido;
    pedido.jogador = p;
    pedido.vendedor = vendedor;
    pedido.clube = licitante1;
    pedido.preco_inicial = 0;
    pedido.caixa = -5000;
    QString aviso;
    bool campo_ativo = true;
    r.acoes.push_back([&](tela_leilao& l) {
        aviso = l.aviso()->text();
        campo_ativo = l.campo_lance()->isEnabled();
    });
    EXPECT_EQ(d.lance_leilao(m(), pedido), 0);
    EXPECT_EQ(aviso, QStringLiteral("Saldo negativo, seu lance foi 0."));
    EXPECT_FALSE(campo_ativo);
    ASSERT_NE(d.leilao_aberto(), nullptr);
    // An index outside the array still opens a screen with nothing in it, and bad input never crashes.
    pedido.jogador = 999'999;
    pedido.caixa = -1;
    EXPECT_EQ(d.lance_leilao(m(), pedido), 0);
}

TEST_F(venda, ficha_do_jogador_no_leilao) {
    const std::int32_t p = vendavel();
    ASSERT_GT(p, 0);
    carrega_bandeiras(sp.s.recursos, sp.s.pasta);
    j(p).posicao = lateral;
    j(p).lado = lado_esquerdo;
    j(p).energia = 87;
    j(p).salario = 12'345 * escala_dinheiro;
    const std::int32_t tipo = m().estado.tipo_dia;
    ASSERT_GE(tipo, 0);
    ASSERT_LT(tipo, num_tipos_jogador);
    // The status line: suspended by cards or by a sentence, injured, or nothing.
    struct caso {
        std::int32_t amarelos, suspensao;
        double lesao;
        const char* situacao;
    };
    const caso casos[] = {{3, 0, 0, "Suspenso por 1 jogo"},
                          {0, 2, 0, "Suspenso por 2 jogo(s)"},
                          {0, 0, 5, "Jogador contundido"},
                          {0, 0, 0, ""}};
    for (const caso& c : casos) {
        j(p).amarelos[tipo] = c.amarelos;
        j(p).suspensao[tipo] = c.suspensao;
        j(p).lesionado_ate = hoje + c.lesao;
        tela_leilao l(m(), p, vendedor, 250'000, sp.s.recursos, sp.s.pasta);
        EXPECT_EQ(l.situacao()->text(), QString::fromUtf8(c.situacao));
        EXPECT_EQ(l.situacao()->isHidden(), c.situacao[0] == '\0');
        EXPECT_EQ(l.findChild<QLabel*>(QStringLiteral("posicao"))->text(), QStringLiteral("L (E)"));
        EXPECT_EQ(l.findChild<QLabel*>(QStringLiteral("nacionalidade"))->text(),
                  texto_qt(nome_pais(j(p).pais)));
        EXPECT_FALSE(l.findChild<QLabel*>(QStringLiteral("bandeira"))->pixmap().isNull());
        EXPECT_TRUE(l.findChild<QLabel*>(QStringLiteral("preco_inicial"))
                        ->text()
                        .contains(QStringLiteral("$250 000")));
        const QString dados = l.dados()->text();
        for (const char* parte : {"Força:</b> ", "Idade:</b> ", "Energia:</b> 87%", "Salário:</b> $12 345"})
            EXPECT_TRUE(dados.contains(QString::fromUtf8(parte))) << parte;
        if (c.suspensao == 2) salva_foto(l, QStringLiteral("leilao_ficha"));
    }
}
