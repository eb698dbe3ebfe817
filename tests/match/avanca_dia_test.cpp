// "Continuar >>" on a small Brazilian world with one human coach: the calendar moves before the computer
// clubs trade, so the new day's slot fixes how many trades there are, and the season's end comes before
// them; the computer auctions are held only before the coaches' turns.
#include "../setup/ajuda_novo_jogo.h"
#include "database/varre_clubes.h"
#include "match/decisoes.h"
#include "match/rodada.h"
#include "season/tipos_competicao.h"
#include "sim/simulacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AvancoDoDia : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    void cria(std::uint64_t semente) {
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {});
        cfg.modo_divisoes = 4;
        cfg.num_humanos = 1;
        std::string erro;
        ASSERT_TRUE(novo_jogo_simulado(cfg, varre_clubes(pasta_->caminho()), semente, m, erro)) << erro;
    }
    // The day just played is a league day on slot `antes`; the next playing slot is the league day
    // `depois` (the slots between play nothing).
    void entre_dias_de_liga(std::int32_t antes, std::int32_t depois) {
        for (std::int32_t i = antes + 1; i < depois; ++i)
            m.calendario.dias[i].tipo = tipo_livre;
        m.calendario.dias[depois].tipo = tipo_liga;
        m.estado.dia_atual = antes;
        m.estado.tipo_dia = tipo_liga;
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
    Mundo m;
};

std::unique_ptr<pasta_temporaria> AvancoDoDia::pasta_;

} // namespace

// Divisions of 10, first season: a slot up to 92 makes one trade, 93..101 five to seven, below 60 three.
TEST_F(AvancoDoDia, AsTrocasSaoAsDoDiaParaOndeOCalendarioAndou) {
    const struct {
        std::int32_t antes, depois, minimo, maximo;
    } casos[] = {
        {58, 61, 0, 1}, // from three trades a day to one
        {90, 95, 2, 7}, // from one to five at least
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.antes << " -> " << c.depois);
        cria(21);
        entre_dias_de_liga(c.antes, c.depois);
        const std::size_t antes = m.transferencias.size();
        const avanco_dia_ r = avanca_dia(m);
        EXPECT_EQ(m.estado.dia_atual, c.depois);
        EXPECT_EQ(r.tipo, tipo_liga);
        EXPECT_GE(r.trocas, c.minimo);
        EXPECT_LE(r.trocas, c.maximo);
        EXPECT_EQ(m.transferencias.size(), antes + static_cast<std::size_t>(r.trocas));
        const verificacao_ v = verifica_mundo(m);
        EXPECT_TRUE(v.ok) << v.mensagem;
    }
}

// Past the last playing day the season's screen comes next: nobody trades after the league's last day.
TEST_F(AvancoDoDia, OFimDaTemporadaVemAntesDasTrocas) {
    cria(22);
    std::int32_t ultimo = 0;
    for (std::int32_t i = 1; i <= dias_calendario; ++i)
        if (m.calendario.dias[i].tipo > 0) ultimo = i;
    ASSERT_GT(ultimo, 0);
    m.calendario.dias[ultimo].tipo = tipo_liga;
    m.estado.dia_atual = ultimo;
    m.estado.tipo_dia = tipo_liga;
    const std::size_t antes = m.transferencias.size();
    const avanco_dia_ r = avanca_dia(m);
    EXPECT_EQ(r.tela, proxima_tela::fim_temporada);
    EXPECT_EQ(r.trocas, 0);
    EXPECT_EQ(r.leiloes, 0);
    EXPECT_EQ(m.transferencias.size(), antes);
}

// The auctions drawn by the day's advance are held only when the coaches' turns come next.
TEST_F(AvancoDoDia, LeiloesSoAntesDasVezesDosTecnicos) {
    const struct {
        proxima_tela tela;
        std::int32_t leiloes;
        bool realizados;
    } casos[] = {
        {proxima_tela::principal, 2, true},
        {proxima_tela::principal, 0, false},
        {proxima_tela::rodada, 2, false},
        {proxima_tela::fim_temporada, 1, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.tela) << ", " << c.leiloes);
        cria(23);
        avanco_dia_ a;
        a.tela = c.tela;
        a.leiloes = c.leiloes;
        decisoes_computador d;
        EXPECT_EQ(!leiloes_do_dia(m, d, a).empty(), c.realizados);
    }
}

// A human club plays every league day: the auctions are drawn only before a league day (about two days
// in three with a squad short of 30), with the coaches' turns next; never before another kind of day.
TEST_F(AvancoDoDia, LeiloesSorteadosAntesDeDiaDeLiga) {
    cria(24);
    andamento_simulacao_ a;
    std::int32_t dias_liga = 0, com_leilao = 0;
    for (std::int32_t dia = 0; dia < 40 && !a.fim_temporada; ++dia) {
        joga_dia_simulado(m, a);
        const avanco_dia_ r = avanca_dia(m);
        if (r.tela == proxima_tela::fim_temporada) break;
        if (r.tipo == tipo_liga) {
            ++dias_liga;
            com_leilao += r.leiloes > 0;
            EXPECT_EQ(r.tela, proxima_tela::principal);
        } else {
            EXPECT_EQ(r.leiloes, 0);
        }
        decisoes_computador d;
        leiloes_do_dia(m, d, r);
        a.dia_preparado = r.tela == proxima_tela::rodada;
    }
    ASSERT_GT(dias_liga, 10);
    EXPECT_GT(com_leilao, 0);
    EXPECT_LT(com_leilao, dias_liga);
}
