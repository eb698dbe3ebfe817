// The in-match line-up screen on a live group: the human side on the line-up screen's pitch, swaps and
// substitutions dragged shirt onto shirt, the limit of substitutions, a player sent off gone from the
// pitch, the players' hints, the crowd's hint and the statistics.
#include "escalacao/campo_escalacao.h"
#include "match/em_campo.h"
#include "match/jogo.h"
#include "match/partida.h"
#include "mundo_rodada.h"
#include "rodada/linha_evento.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_rodada.h"
#include "widgets/rotulo_html.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

using namespace rodada_teste;

namespace {

// A live group 40 steps in, its clock stopped, and the first human side's match.
struct intervalo : ::testing::Test {
    sessao s;
    std::unique_ptr<tela_rodada> rodada;
    tela_rodada::lado_humano h;

    void SetUp() override {
        prepara_sessao(s);
        Mundo& m = s.mundo;
        m.estado.opintervalo = 0;
        prepara_dia_com_humanos(m);
        inicia_dia(m);
        grupo_do_dia_ g;
        for (const grupo_do_dia_& x : grupos_do_dia(m))
            if (x.humano) g = x;
        ASSERT_TRUE(g.humano);
        rodada = std::make_unique<tela_rodada>(m, s.recursos, s.pasta);
        rodada->mostra_grupo(g, 600);
        for (int i = 0; i < 40; ++i) {
            rodada->passo();
            rodada->timer()->stop();
        }
        ASSERT_FALSE(rodada->humanos().empty());
        h = rodada->humanos().front();
    }
    Mundo& m() { return s.mundo; }
    jogo_& jogo() { return m().jogos[static_cast<std::size_t>(h.jogo)]; }
    escalacao_& esc() { return m().escalacoes[static_cast<std::size_t>(jogo().escalacao[h.equipe])]; }
    std::unique_ptr<tela_intervalo> abre() {
        auto t = std::make_unique<tela_intervalo>(m(), s.recursos, s.pasta, h.jogo, h.equipe,
                                                  rodada->rotulo_relogio()->text());
        t->resize(1090, 700);
        t->show();
        return t;
    }
};

// Drops the shirt of place `origem` on place `destino` of the pitch widget, as a mouse drop does.
void solta_camisa(campo_escalacao* c, std::int32_t origem, QPoint ponto) {
    QMimeData dados;
    dados.setData(QString::fromLatin1(mime_lugar), QByteArray::number(origem));
    QDragEnterEvent entra(ponto, Qt::MoveAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &entra);
    QDropEvent e(QPointF(ponto), Qt::MoveAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &e);
}
void solta_camisa(campo_escalacao* c, std::int32_t origem, std::int32_t destino) {
    solta_camisa(c, origem, c->retangulo_lugar(destino).center());
}

// The first bench place (12..18) that still holds a player.
std::int32_t primeiro_reserva(const tela_intervalo& t) {
    for (std::int32_t l = num_lugares_campo + 1; l <= num_lugares; ++l)
        if (t.lugares().lugares[static_cast<std::size_t>(l)].jogador > 0) return l;
    return 0;
}

} // namespace

// The places mirror the line-up record: the goalkeeper's entry 11 on place 1, entries 1..10 on places
// 2..11 at their slots, the bench on places 12..18.
TEST_F(intervalo, campo_mostra_a_escalacao_do_jogo) {
    auto t = abre();
    campo_escalacao* c = filho<campo_escalacao>(*t, "campo");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, t->campo());
    const escalacao_& e = esc();
    for (std::int32_t i = 1; i <= num_titulares; ++i) {
        const std::int32_t lugar = tela_intervalo::lugar_da_entrada(i);
        EXPECT_EQ(lugar, i == num_titulares ? 1 : i + 1);
        EXPECT_EQ(tela_intervalo::entrada_do_lugar(lugar), i);
        const lugar_& l = t->lugares().lugares[static_cast<std::size_t>(lugar)];
        if (!em_campo(m(), e.titulares[i])) continue;
        EXPECT_EQ(l.slot, e.posicao_campo[i]);
        EXPECT_EQ(l.jogador, e.titulares[i]);
        // The shirt is drawn at its slot and picked there.
        EXPECT_EQ(c->lugar_no_ponto(campo_escalacao::centro_slot(l.slot)), lugar);
    }
    for (std::int32_t r = 1; r <= num_reservas; ++r)
        EXPECT_EQ(t->lugares().lugares[static_cast<std::size_t>(num_lugares_campo + r)].jogador,
                  std::max(0, e.reservas[r]));
    // Index checks: nothing outside 1..18 maps anywhere.
    for (std::int32_t x : {-1, 0, 19, 1000}) {
        EXPECT_EQ(tela_intervalo::entrada_do_lugar(x), 0);
        EXPECT_EQ(tela_intervalo::reserva_do_lugar(x), 0);
    }
    EXPECT_EQ(tela_intervalo::lugar_da_entrada(0), 0);
    EXPECT_EQ(tela_intervalo::lugar_da_entrada(12), 0);
    EXPECT_EQ(filho<QLabel>(*t, "formacao")->text(), QString::fromStdString(texto_formacao(t->lugares())));
    EXPECT_TRUE(t->windowTitle().endsWith(nome_clube_qt(m(), jogo().clube[h.equipe])));
    salva_foto(*t, QStringLiteral("intervalo_campo"));
}

// "Energia:" energy "% Força:" strength and the characteristics with no blank between, then the side.
TEST_F(intervalo, dica_dos_jogadores) {
    const escalacao_& e = esc();
    jogador_& a = m().jogadores[static_cast<std::size_t>(e.titulares[2])];
    a.energia = 90;
    a.forca = 75;
    a.habilidade1 = 9; // Finalização
    a.habilidade2 = 5; // Cabeceio
    a.lado = 0;
    jogador_& b = m().jogadores[static_cast<std::size_t>(e.titulares[3])];
    b.energia = 100;
    b.forca = 61;
    b.habilidade1 = b.habilidade2 = 13; // Velocidade
    b.lado = lado_esquerdo;
    auto t = abre();
    campo_escalacao* c = t->campo();
    EXPECT_EQ(c->dica(tela_intervalo::lugar_da_entrada(2)).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Energia:90% Força:75Fin/Cab Lado:D"));
    EXPECT_EQ(c->dica(tela_intervalo::lugar_da_entrada(3)).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Energia:100% Força:61Velocidade Lado:E"));
    // A bench player has his hint too; nothing outside the places.
    const std::int32_t r = primeiro_reserva(*t);
    ASSERT_GT(r, 0);
    EXPECT_TRUE(c->dica(r).startsWith(QStringLiteral("Energia:")));
    EXPECT_TRUE(c->dica(0).isEmpty());
    EXPECT_TRUE(c->dica(19).isEmpty());
}

// An improvised starter keeps the line-up screen's colour mark and says so under his hint.
TEST_F(intervalo, improvisado_na_dica) {
    escalacao_& e = esc();
    std::int32_t entrada = 0;
    for (std::int32_t i = 1; i < num_titulares && !entrada; ++i)
        if (slot_posicao[static_cast<std::size_t>(e.posicao_campo[i])].posicao == atacante) entrada = i;
    ASSERT_GT(entrada, 0);
    m().jogadores[static_cast<std::size_t>(e.titulares[entrada])].posicao = zagueiro;
    auto t = abre();
    const std::int32_t lugar = tela_intervalo::lugar_da_entrada(entrada);
    EXPECT_TRUE(improvisado(m(), t->lugares(), lugar));
    EXPECT_TRUE(t->campo()->dica(lugar).endsWith(QStringLiteral("\nZ improvisado como A")))
        << t->campo()->dica(lugar).toStdString();
}

// Starter onto starter swaps the players (each takes the other's slot); a bench shirt onto a starter
// and a starter onto a bench shirt substitute; past the limit the message shows and nothing changes.
TEST_F(intervalo, arrastar_troca_e_substitui) {
    auto t = abre();
    campo_escalacao* c = t->campo();
    const escalacao_ antes = esc();
    const std::int32_t la = tela_intervalo::lugar_da_entrada(2), lb = tela_intervalo::lugar_da_entrada(5);
    solta_camisa(c, la, lb);
    EXPECT_EQ(esc().titulares[2], antes.titulares[5]);
    EXPECT_EQ(esc().titulares[5], antes.titulares[2]);
    EXPECT_EQ(esc().posicao_campo[2], antes.posicao_campo[2]);
    EXPECT_EQ(esc().posicao_campo[5], antes.posicao_campo[5]);
    // The pitch now draws each of them on the other's slot.
    EXPECT_EQ(c->lugar_no_ponto(campo_escalacao::centro_slot(antes.posicao_campo[5])), lb);
    EXPECT_EQ(t->lugares().lugares[static_cast<std::size_t>(lb)].jogador, antes.titulares[2]);
    EXPECT_EQ(t->lugares().lugares[static_cast<std::size_t>(la)].jogador, antes.titulares[5]);

    // The goalkeeper's shirt swaps like any other.
    solta_camisa(c, 1, la);
    EXPECT_EQ(esc().titulares[num_titulares], antes.titulares[5]);
    EXPECT_EQ(esc().titulares[2], antes.titulares[num_titulares]);
    solta_camisa(c, 1, la);
    EXPECT_EQ(esc().titulares[num_titulares], antes.titulares[num_titulares]);

    // Two bench shirts, or a shirt on the grass: nothing happens and the line says why.
    const std::int32_t r1 = primeiro_reserva(*t);
    ASSERT_GT(r1, 0);
    solta_camisa(c, r1, r1 + 1);
    EXPECT_EQ(t->aviso(), QString::fromUtf8(aviso_reserva_sobre_titular));
    solta_camisa(c, lb, QPoint(4, 4));
    EXPECT_EQ(t->aviso(), QString::fromUtf8(aviso_solte_sobre_camisa));
    EXPECT_EQ(esc().titulares[5], antes.titulares[2]);

    const std::int32_t restantes = jogo().substituicoes_restantes[h.equipe];
    ASSERT_GT(restantes, 0);
    std::int32_t entrada = 5;
    for (std::int32_t n = 0; n < restantes; ++n) {
        do
            ++entrada;
        while (entrada < num_titulares && !em_campo(m(), esc().titulares[entrada]));
        ASSERT_LT(entrada, num_titulares);
        const std::int32_t sai = esc().titulares[entrada];
        const std::int32_t r = primeiro_reserva(*t);
        ASSERT_GT(r, 0);
        const std::int32_t entra = t->lugares().lugares[static_cast<std::size_t>(r)].jogador;
        const std::size_t eventos = m().eventos_do_dia.size();
        // Alternately the bench shirt onto the starter and the starter onto the bench shirt.
        if (n % 2 == 0)
            solta_camisa(c, r, tela_intervalo::lugar_da_entrada(entrada));
        else
            solta_camisa(c, tela_intervalo::lugar_da_entrada(entrada), r);
        EXPECT_TRUE(t->aviso().isEmpty());
        EXPECT_EQ(esc().titulares[entrada], entra);
        EXPECT_EQ(esc().reservas[tela_intervalo::reserva_do_lugar(r)], -1);
        EXPECT_FALSE(m().jogadores[static_cast<std::size_t>(sai)].escalado);
        ASSERT_EQ(m().eventos_do_dia.size(), eventos + 1);
        EXPECT_EQ(m().eventos_do_dia.back().tipo, evento_substituicao);
        EXPECT_EQ(m().eventos_do_dia.back().jogador, sai);
        EXPECT_EQ(m().eventos_do_dia.back().extra, entra);
        // The one who came on stands on the starter's slot; his bench shirt is gone.
        EXPECT_EQ(
            t->lugares().lugares[static_cast<std::size_t>(tela_intervalo::lugar_da_entrada(entrada))].jogador,
            entra);
        EXPECT_EQ(c->lugar_no_ponto(c->retangulo_lugar(r).center()), 0);
    }
    EXPECT_EQ(jogo().substituicoes_restantes[h.equipe], 0);
    EXPECT_EQ(filho<QLabel>(*t, "substituicoes_restantes")->text(),
              QStringLiteral("Substituições restantes: 0"));
    salva_foto(*t, QStringLiteral("intervalo_substituicoes"));

    const std::int32_t r = primeiro_reserva(*t);
    ASSERT_GT(r, 0);
    const escalacao_ fim = esc();
    const std::size_t eventos = m().eventos_do_dia.size();
    solta_camisa(c, r, tela_intervalo::lugar_da_entrada(2));
    EXPECT_EQ(esc().titulares[2], fim.titulares[2]);
    EXPECT_EQ(esc().reservas, fim.reservas);
    EXPECT_EQ(m().eventos_do_dia.size(), eventos);
    ASSERT_NE(t->mensagem(), nullptr);
    EXPECT_EQ(static_cast<QMessageBox*>(t->mensagem())->text(), msg_limite_substituicoes);
    t->mensagem()->close();
}

// A player sent off leaves the pitch: no shirt, nothing to pick at his slot, no swap with him, and the
// formation counts one less.
TEST_F(intervalo, expulso_sai_do_campo) {
    const std::int32_t entrada = 4;
    const std::int32_t p = esc().titulares[entrada];
    const std::int32_t slot = esc().posicao_campo[entrada];
    ASSERT_TRUE(em_campo(m(), p));
    const std::string formacao_antes = [&] {
        auto t = abre();
        return texto_formacao(t->lugares());
    }();
    // What a red card in the step does to him.
    registra_evento(m(), h.equipe, p, h.jogo, cartao_vermelho, evento_cartao);
    m().jogadores[static_cast<std::size_t>(p)].escalado = 0;
    auto t = abre();
    campo_escalacao* c = t->campo();
    const std::int32_t lugar = tela_intervalo::lugar_da_entrada(entrada);
    EXPECT_EQ(t->lugares().lugares[static_cast<std::size_t>(lugar)].jogador, 0);
    EXPECT_EQ(c->lugar_no_ponto(campo_escalacao::centro_slot(slot)), 0);
    EXPECT_TRUE(c->dica(lugar).isEmpty());
    EXPECT_NE(texto_formacao(t->lugares()), formacao_antes);
    for (const lugar_& l : t->lugares().lugares)
        EXPECT_NE(l.jogador, p);
    // Dropping a team-mate where he stood changes nothing.
    const escalacao_ antes = esc();
    solta_camisa(c, tela_intervalo::lugar_da_entrada(2), campo_escalacao::centro_slot(slot));
    EXPECT_EQ(esc().titulares, antes.titulares);
    EXPECT_FALSE(t->troca_titulares(2, entrada));
    EXPECT_FALSE(t->substitui(entrada, 1));
    salva_foto(*t, QStringLiteral("intervalo_expulso"));
}

// The crowd's sector split is grouped the game's way, and shown only for club competitions other than
// the club world cup.
TEST_F(intervalo, publico_por_setor) {
    jogo().publico_setor = {12345, 2345678, 0, 999};
    jogo().publico = 2358022;
    const struct {
        std::int32_t tipo;
        const char* dica;
    } casos[] = {
        {1, "(G:12 345 A:2 345 678 Cd:0 Cm:999)"},
        {0, "(G:12 345 A:2 345 678 Cd:0 Cm:999)"},
        {5, ""},
        {7, ""},
    };
    for (const auto& caso : casos) {
        m().estado.tipo_dia = caso.tipo;
        auto t = abre();
        auto* pagantes = filho<QLabel>(*t, "pagantes");
        EXPECT_EQ(pagantes->text(), QStringLiteral("Público: 2 358 022"));
        EXPECT_EQ(pagantes->toolTip(), QString::fromUtf8(caso.dica)) << caso.tipo;
    }
}

// Tactics go to the club at once; the statistics dialog adds up possession to 100.
TEST_F(intervalo, taticas_e_estatisticas) {
    auto t = abre();
    const std::int32_t clube = jogo().clube[h.equipe];
    filho<QComboBox>(*t, "estilo_jogo")->setCurrentIndex(2);
    filho<QComboBox>(*t, "marcacao")->setCurrentIndex(1);
    filho<QComboBox>(*t, "foco_ataque")->setCurrentIndex(1);
    const time_& c = m().times[static_cast<std::size_t>(clube)];
    EXPECT_EQ(c.estilo_jogo, 2);
    EXPECT_EQ(c.marcacao, 1);
    EXPECT_EQ(c.foco_ataque, 1);

    bool viu = false;
    t->define_ao_abrir_estatisticas([&](QDialog& d) {
        viu = true;
        auto* casa = d.findChild<QLabel*>(QStringLiteral("posse_casa"));
        auto* fora = d.findChild<QLabel*>(QStringLiteral("posse_fora"));
        ASSERT_NE(casa, nullptr);
        ASSERT_NE(fora, nullptr);
        EXPECT_EQ(casa->text().chopped(1).toInt() + fora->text().chopped(1).toInt(), 100);
        QTimer::singleShot(0, &d, [&d] {
            salva_foto(d, QStringLiteral("intervalo_estatisticas"));
            d.accept();
        });
    });
    filho<QPushButton>(*t, "estatisticas")->click();
    EXPECT_TRUE(viu);
}

// A screen given a match outside the group shows an empty pitch and changes nothing.
TEST_F(intervalo, jogo_fora_do_grupo) {
    for (auto [jogo, equipe] : {std::pair{0, 1}, std::pair{999, 1}, std::pair{h.jogo, 3}}) {
        tela_intervalo t(m(), s.recursos, s.pasta, jogo, equipe, QStringLiteral("0'"));
        for (const lugar_& l : t.lugares().lugares)
            EXPECT_EQ(l.jogador, 0);
        EXPECT_FALSE(t.troca_titulares(1, 2));
        EXPECT_FALSE(t.substitui(1, 1));
    }
}

// "Lances da partida" marks the halves: the first half's events under "1º tempo", the second half's
// under "2º tempo" after them, each event with its side.
TEST_F(intervalo, lances_marcam_os_tempos_e_os_lados) {
    // A red card to the human side would open the screen: it goes back to the match at once.
    rodada->define_ao_abrir_intervalo([](tela_intervalo& ti) {
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
    while (rodada->relogio().passo < passo_intervalo + 30) {
        rodada->passo();
        rodada->timer()->stop();
    }
    std::vector<const evento_*> eventos;
    for (const evento_& e : m().eventos_do_dia)
        if (e.jogo == h.jogo) eventos.push_back(&e);
    auto t = abre();
    const QString lista = t->findChild<rotulo_html*>(QStringLiteral("eventos"))->texto();
    const qsizetype primeiro = lista.indexOf(QStringLiteral("1º tempo"));
    const qsizetype segundo = lista.indexOf(QStringLiteral("2º tempo"));
    bool tem_segundo = false;
    for (const evento_* e : eventos) {
        tem_segundo = tem_segundo || e->passo > passo_intervalo;
        const qsizetype onde = lista.indexOf(marca_lado(m(), *e));
        EXPECT_GE(onde, 0) << e->passo;
    }
    if (!eventos.empty() && eventos.front()->passo <= passo_intervalo) {
        EXPECT_GE(primeiro, 0);
        EXPECT_LT(primeiro, lista.indexOf(marca_lado(m(), *eventos.front())));
    }
    if (tem_segundo) {
        EXPECT_GT(segundo, primeiro);
        // Every second-half event comes after the heading, whatever its minute.
        for (const evento_* e : eventos)
            if (e->passo > passo_intervalo)
                EXPECT_GT(lista.lastIndexOf(texto_evento(m(), *e).toHtmlEscaped()), segundo) << e->passo;
    }
    salva_foto(*t, QStringLiteral("intervalo_lances_tempos"));
}
