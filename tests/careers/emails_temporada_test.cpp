// A whole Brazilian season of the default database with four human coaches on the clubs of two classic
// rivalries: every message the season leaves in their inboxes answers to something that happened to the
// club, and every heavy defeat and classic win is told.
#include "../gerabase/base_gerada.h"
#include "careers/classicos.h"
#include "careers/emails.h"
#include "database/varre_clubes.h"
#include "match/jogo.h"
#include "season/tipos_competicao.h"
#include "setup/escolha_clubes.h"
#include "setup/novo_jogo.h"
#include "sim/simulacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <map>
#include <set>

namespace {

// A player of the club was sent off, or injured, in a match of the club on that date.
bool teve_evento(const Mundo& m, std::int32_t jogador, double data, bool lesao) {
    for (const evento_& ev : m.arquivo.eventos_arquivados) {
        if (ev.jogador != jogador) continue;
        const bool certo =
            lesao ? ev.tipo == evento_lesao : ev.tipo == evento_cartao && ev.extra != cartao_amarelo;
        if (certo && m.arquivo.partidas_arquivadas[static_cast<std::size_t>(ev.jogo)].data == data)
            return true;
    }
    return false;
}

} // namespace

TEST(EmailsTemporada, CadaMensagemDosTecnicosTemSuaRazao) {
    EXIGE_BASE();
    const lista_clubes_ lista = varre_clubes(teste_gerabase::pasta_base());
    config_novo_jogo_ cfg;
    cfg.pasta = teste_gerabase::pasta_base();
    cfg.paises = {pais_brasil};
    cfg.pais_principal = pais_brasil;
    cfg.modo_divisoes = 2;
    cfg.num_humanos = 5;
    Mundo m;
    m.rng.semeia(2026);
    std::string erro;
    ASSERT_TRUE(prepara_ligas(cfg, lista, m, erro)) << erro;
    // The four clubs of Rio's classics, every pair of them a classic.
    std::vector<std::int32_t> humanos;
    for (std::int32_t id : {54, 49, 65, 51})
        for (std::int32_t c : clubes_escolhiveis(m))
            if (m.times[static_cast<std::size_t>(c)].id == id) humanos.push_back(c);
    ASSERT_EQ(humanos.size(), 4u);
    // And the weakest club of the first division, who will take a beating or two.
    std::int32_t fraco = -1, brasil = 0;
    while (m.paises[static_cast<std::size_t>(brasil)].pais != pais_brasil)
        ++brasil;
    for (std::int32_t c : clubes_da_divisao(m, brasil, 1))
        if (fraco < 0 ||
            m.times[static_cast<std::size_t>(c)].nivel < m.times[static_cast<std::size_t>(fraco)].nivel)
            fraco = c;
    humanos.push_back(fraco);
    for (std::size_t h = 0; h < humanos.size(); ++h) {
        cfg.humanos.push_back({humanos[h], "Técnico " + std::to_string(h + 1), pais_brasil});
        ASSERT_TRUE(escolhe_clube(m, static_cast<std::int32_t>(h + 1), humanos[h], erro)) << erro;
    }
    ASSERT_TRUE(constroi_mundo(m, cfg, erro, {}, &lista)) << erro;
    // The new game: one welcome each, in turn order.
    ASSERT_EQ(m.emails.size(), 5u);
    for (std::size_t h = 0; h < 5; ++h) {
        EXPECT_EQ(m.emails[h].clube, humanos[h]);
        EXPECT_EQ(m.emails[h].corpo, 73);
    }

    andamento_simulacao_ a;
    std::string falha;
    ASSERT_TRUE(joga_dias(m, a, -1, [&](const Mundo& mundo, const andamento_simulacao_&) {
        // The boards keep their coaches: this season is about the inboxes, and a fired coach's club
        // gives its messages up.
        for (std::int32_t c : humanos)
            m.times[static_cast<std::size_t>(c)].cd = 100;
        const verificacao_ v = verifica_mundo(mundo);
        falha = v.mensagem;
        return v.ok;
    })) << falha;
    ASSERT_TRUE(a.fim_temporada);

    std::map<std::int32_t, std::int32_t> por_assunto;
    for (std::int32_t c : humanos) {
        // A coach who took an invitation elsewhere left this inbox behind with the club.
        if (!m.times[static_cast<std::size_t>(c)].humano) continue;
        // What the archive says the inbox must hold.
        std::int32_t goleadas = 0, classicos = 0;
        std::multiset<std::int32_t> vencidos;
        for (const partida_arquivada_& p : m.arquivo.partidas_arquivadas) {
            if (p.tipo <= 0 || (p.mandante != c && p.visitante != c)) continue;
            const bool casa = p.mandante == c;
            const std::int32_t pro = casa ? p.gols_mandante : p.gols_visitante;
            const std::int32_t contra = casa ? p.gols_visitante : p.gols_mandante;
            if (contra - pro >= (casa ? 4 : 5)) ++goleadas;
            const std::int32_t rival = casa ? p.visitante : p.mandante;
            if (pro > contra && e_classico(m, c, rival)) {
                ++classicos;
                vencidos.insert(rival);
            }
        }
        std::int32_t goleadas_ditas = 0, classicos_ditos = 0;
        std::multiset<std::int32_t> vencidos_ditos;
        std::set<std::pair<std::int32_t, std::int32_t>> avisos_contrato; // (subject, player), each once
        const std::vector<std::int32_t> caixa = emails_do_clube(m, c);
        ASSERT_FALSE(caixa.empty());
        EXPECT_EQ(m.emails[static_cast<std::size_t>(caixa.back())].assunto, 1); // the oldest: the welcome
        for (std::int32_t i : caixa) {
            const email_& e = m.emails[static_cast<std::size_t>(i)];
            ++por_assunto[e.assunto];
            const std::string quem = assunto_email(m, e) + " (" + std::to_string(i) + ")";
            switch (e.assunto) {
            case 1:
                EXPECT_EQ(i, caixa.back()) << quem;
                break;
            case 2: // a ban of two matches or more after a red card that day
                EXPECT_TRUE(teve_evento(m, e.jogador, e.data, false)) << quem;
                EXPECT_TRUE(e.corpo == 2 || (e.corpo >= 4 && e.corpo <= 17)) << quem;
                EXPECT_EQ(e.multa_pendente, 1) << quem;
                break;
            case 4: // an injury of two weeks or more that day
                EXPECT_TRUE(teve_evento(m, e.jogador, e.data, true)) << quem;
                EXPECT_GE(e.corpo, 25) << quem;
                EXPECT_LE(e.corpo, 45) << quem;
                break;
            case 5:
            case 6:
            case 7:
                EXPECT_EQ(e.remetente, remetente_torcida);
                ++goleadas_ditas;
                break;
            case 20:
            case 21:
                ++classicos_ditos;
                vencidos_ditos.insert(e.jogador);
                break;
            case 11: // a complaint of a player left out
                EXPECT_TRUE(e.corpo == 53 || e.corpo == 54) << quem;
                [[fallthrough]];
            case 13:
            case 14: // a player of the club fights, or is attacked by the fans
            {
                EXPECT_EQ(e.remetente, remetente_jogador) << quem;
                // He is still at the club, unless the market took him away since.
                const bool vendido = std::any_of(
                    m.transferencias.begin(), m.transferencias.end(), [&](const transferencia_& t) {
                        return t.jogador == e.jogador && t.de == c && t.data >= e.data;
                    });
                EXPECT_TRUE(m.jogadores[static_cast<std::size_t>(e.jogador)].time == c || vendido) << quem;
                break;
            }
            case 8: // the press: a star joins a big club
                EXPECT_TRUE(m.jogadores[static_cast<std::size_t>(e.jogador)].estrela) << quem;
                break;
            case 17: // three weeks left on a contract
            case 18: // a contract ended
            {
                EXPECT_EQ(e.remetente, remetente_diretoria) << quem;
                EXPECT_TRUE(avisos_contrato.insert({e.assunto, e.jogador}).second) << quem;
                const jogador_& jc = m.jogadores[static_cast<std::size_t>(e.jogador)];
                if (jc.time == c && e.assunto == 17) {
                    EXPECT_LT(jc.contrato_ate - e.data, 21.0) << quem;
                }
                if (jc.time == c && e.assunto == 18) {
                    EXPECT_LT(jc.contrato_ate, e.data) << quem;
                }
                break;
            }
            default:
                ADD_FAILURE() << "mensagem inesperada: " << quem;
            }
        }
        EXPECT_EQ(goleadas_ditas, goleadas);
        EXPECT_EQ(classicos_ditos, classicos);
        EXPECT_EQ(vencidos_ditos, vencidos);
    }
    // The season of this seed, kind by kind: any change of the rules that send them shows here.
    // Subject: 1 welcome, 2 sent off, 4 injured, 5..7 heavy defeats, 11 complaints, 13 a fight, 17..18
    // contract notices, 20..21 classics, 8 the press on a star's move, 14 the fans' attack. (Counts taken
    // again when the players began to develop on league days, when the computer clubs began to trade,
    // with the coaches' careers and the friendlies, and when the day's players began to grow as players
    // who played and the computer clubs' trades moved after the calendar, and again when the humans'
    // juniors stopped being sold and the loan and purchase requests came from their written sides: under
    // these draws one coach of the five leaves for an invitation, and his old inbox is not counted.)
    const std::map<std::int32_t, std::int32_t> esperado = {{1, 4},   {2, 4},  {4, 4},  {6, 2},  {11, 75},
                                                           {13, 1},  {14, 1}, {17, 89}, {18, 82}, {21, 7}};
    EXPECT_EQ(por_assunto, esperado);
}
