#include "match/publico.h"

#include "season/partidas.h"
#include "season/tipos_competicao.h"
#include "setup/valores_iniciais.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::int32_t casa = 0, fora = 1;

// Home club 0 and away club 1 of Brazil, different states, level 10, fans' confidence 50; the home
// stadium has 10,000 / 40,000 / 4,000 / 400 seats; league round 2 of the first turn.
Mundo mundo_publico(std::int32_t div_casa, std::int32_t div_fora, std::int32_t modo = 2) {
    Mundo m;
    m.rng.semeia(5);
    m.estado.modo_divisoes = modo;
    m.estado.rodada_liga = 2;
    m.estado.turno_liga = 1;
    m.times.resize(2);
    for (std::int32_t c : {casa, fora}) {
        time_& t = m.times[static_cast<std::size_t>(c)];
        t.pais = pais_brasil;
        t.estado = c;
        t.nivel = 10;
        t.ct = 50;
    }
    m.times[casa].divisao = div_casa;
    m.times[fora].divisao = div_fora;
    const std::int32_t lugares[4] = {10000, 40000, 4000, 400};
    for (std::size_t s = 0; s < 4; ++s) {
        m.times[casa].lugares[s] = lugares[s];
        m.times[fora].lugares[s] = lugares[s];
    }
    for (std::int32_t d = 0; d <= max_divisoes; ++d)
        m.precos_sugeridos[static_cast<std::size_t>(d)] = precos_divisao(d);
    const auto precos = precos_divisao(std::clamp(div_casa, 0, max_divisoes));
    for (std::size_t s = 0; s < 4; ++s)
        m.times[casa].precos[s] = precos[s];
    return m;
}

// Prices of the home club `delta` units above its division's reference (human coach).
void precos_humanos(Mundo& m, std::int32_t delta) {
    time_& t = m.times[casa];
    t.humano = 1;
    const auto ref = m.precos_sugeridos[static_cast<std::size_t>(t.divisao)];
    for (std::size_t s = 0; s < 4; ++s)
        t.precos[s] = ref[s] + delta;
}

publico_ com_sorteios(Mundo& m, std::int32_t tipo, std::vector<std::int32_t> sorteios,
                      std::int32_t slot = 0) {
    m.rng.impoe(std::move(sorteios));
    return calcula_publico(m, tipo, casa, fora, slot);
}

std::vector<std::int32_t> zeros(std::size_t n) {
    return std::vector<std::int32_t>(n, 0);
}

const std::int32_t tipos_com_modelo[] = {tipo_amistoso,     tipo_liga,         tipo_copa,  tipo_estadual,
                                         tipo_continental1, tipo_continental2, tipo_recopa};

} // namespace

TEST(Publico, PrecosDoComputadorNaoMudamOPublico) {
    for (std::int32_t tipo : tipos_com_modelo) {
        Mundo a = mundo_publico(1, 2), b = mundo_publico(1, 2);
        for (std::size_t s = 0; s < 4; ++s)
            b.times[casa].precos[s] = 1 + 50 * static_cast<std::int32_t>(s);
        EXPECT_EQ(calcula_publico(a, tipo, casa, fora, 1), calcula_publico(b, tipo, casa, fora, 1)) << tipo;
    }
}

TEST(Publico, HumanoUmAbaixoDaReferenciaGanha12PorCento) {
    // League, confidence 50: 40 % of every sector, then +12 %.
    Mundo m = mundo_publico(1, 1);
    EXPECT_EQ(com_sorteios(m, tipo_liga, zeros(4)), (publico_{4000, 16000, 1600, 160}));
    precos_humanos(m, -1);
    EXPECT_EQ(com_sorteios(m, tipo_liga, zeros(4)), (publico_{4480, 17920, 1792, 179}));
    // A full house (99 %) stays within the seats.
    m.times[casa].ct = 100;
    EXPECT_EQ(com_sorteios(m, tipo_liga, {19, 19, 19, 19}), (publico_{10000, 40000, 4000, 400}));
}

TEST(Publico, NoveAcimaDaReferencia) {
    // League: the sector empties, then the floors raise it: G 50..149, A 50..249, Cd 50..99, Cm 0.
    Mundo liga = mundo_publico(1, 1);
    precos_humanos(liga, 9);
    std::vector<std::int32_t> pedidos;
    liga.rng.registra(&pedidos);
    EXPECT_EQ(com_sorteios(liga, tipo_liga, {0, 0, 0, 0, 7, 8, 9}), (publico_{57, 58, 59, 0}));
    EXPECT_EQ(pedidos, (std::vector<std::int32_t>{20, 20, 20, 20, 100, 200, 50}));
    // State championship: the floors come first, so the same sectors end at 0. Division 3 clubs and
    // seats below that division's caps, so nothing else draws.
    Mundo estadual = mundo_publico(3, 3);
    estadual.times[casa].lugares[1] = 30000;
    estadual.times[casa].lugares[2] = 3000;
    estadual.estado.fase_estadual = 1;
    precos_humanos(estadual, 9);
    pedidos.clear();
    estadual.rng.registra(&pedidos);
    EXPECT_EQ(com_sorteios(estadual, tipo_estadual, zeros(4)), (publico_{0, 0, 0, 0}));
    EXPECT_EQ(pedidos, (std::vector<std::int32_t>{20, 20, 20, 20}));
}

TEST(Publico, TetosDaQuartaDivisao) {
    Mundo m = mundo_publico(4, 4);
    m.times[casa].lugares[0] = 20000;
    std::vector<std::int32_t> pedidos;
    m.rng.registra(&pedidos);
    m.times[casa].ct = 100;
    // Caps of G, A, Cd and Cm drawn in that order, each only because it fires.
    const publico_ p = com_sorteios(m, tipo_liga, {999, 1999, 99, 49, 19, 19, 19, 19});
    EXPECT_EQ(pedidos, (std::vector<std::int32_t>{1000, 2000, 100, 50, 20, 20, 20, 20}));
    EXPECT_EQ(p, (publico_{2969, 14849, 989, 148}));
    for (std::uint64_t semente = 1; semente <= 50; ++semente) {
        Mundo n = mundo_publico(4, 1);
        n.times[casa].lugares[0] = 20000;
        n.times[casa].ct = 100;
        n.rng.semeia(semente);
        EXPECT_LE(calcula_publico(n, tipo_liga, casa, fora)[0], 2999) << semente;
    }
}

TEST(Publico, LigaAjustesDeNivelEEstado) {
    Mundo m = mundo_publico(1, 1);
    m.times[fora].estado = m.times[casa].estado;
    // Same Brazilian state: +25 % G, +35 % A, +10 % Cd.
    EXPECT_EQ(com_sorteios(m, tipo_liga, zeros(4)), (publico_{5000, 21600, 1760, 160}));
    // A stronger visitor: +15 % G and A first.
    m.times[fora].nivel = 11;
    EXPECT_EQ(com_sorteios(m, tipo_liga, zeros(4)), (publico_{5750, 24840, 1760, 160}));
    // Round 1 of the first turn: 50 % plus up to 29.
    Mundo r = mundo_publico(1, 1);
    r.estado.rodada_liga = 1;
    EXPECT_EQ(com_sorteios(r, tipo_liga, {0, 10, 29, 0}), (publico_{5000, 24000, 3160, 200}));
    // Other countries never get the state bonus.
    Mundo o = mundo_publico(1, 1);
    o.times[fora].estado = o.times[casa].estado;
    o.times[casa].pais = o.times[fora].pais = 3;
    EXPECT_EQ(com_sorteios(o, tipo_liga, zeros(4)), (publico_{4000, 16000, 1600, 160}));
}

TEST(Publico, FinalDaCopaLotada) {
    struct caso {
        std::int32_t modo, div_casa, div_fora, fase;
        publico_ esperado;
    };
    const publico_ cheio{10000, 40000, 4000, 400};
    for (const caso& c : {caso{2, 1, 1, 5, cheio}, caso{2, 2, 1, 5, cheio}, caso{4, 3, 2, 4, cheio},
                          // First phase, a top club receiving a lower one: 40 % + R(15).
                          caso{2, 1, 3, 1, {4000, 16000, 1600, 160}},
                          // No row applies (regional host): half the fans' confidence + R(30).
                          caso{2, 0, 1, 1, {2500, 10000, 1000, 100}},
                          // A phase outside the table: the parameters are 0.
                          caso{2, 1, 1, 9, {2500, 10000, 1000, 100}}}) {
        Mundo m = mundo_publico(c.div_casa, c.div_fora, c.modo);
        m.estado.fase_copa = c.fase;
        EXPECT_EQ(com_sorteios(m, tipo_copa, zeros(8)), c.esperado)
            << c.modo << " " << c.div_casa << " " << c.div_fora << " " << c.fase;
    }
}

TEST(Publico, Continentais) {
    struct caso {
        std::int32_t tipo, ct, fase, slot;
        bool mesmo_pais;
        std::int32_t percentual; // of the 10,000 G seats, with R(15) = 0
    };
    for (const caso& c :
         {caso{tipo_continental1, 90, 5, 2, true, 70}, caso{tipo_continental1, 90, 5, 1, true, 65},
          caso{tipo_continental1, 60, 2, 2, true, 40}, caso{tipo_continental1, 30, 9, 3, true, 80},
          caso{tipo_continental1, 81, 4, 2, true, 60}, caso{tipo_continental2, 60, 6, 1, true, 55},
          caso{tipo_continental2, 60, 6, 2, true, 60}, caso{tipo_continental2, 60, 6, 2, false, 65},
          caso{tipo_continental2, 40, 0, 1, false, 25}, caso{tipo_continental2, 85, 7, 1, false, 75}}) {
        Mundo m = mundo_publico(1, 1);
        m.times[casa].ct = c.ct;
        m.estado.fase_continental1 = m.estado.fase_continental2 = c.fase;
        if (!c.mesmo_pais) m.times[fora].pais = 3;
        EXPECT_EQ(com_sorteios(m, c.tipo, zeros(4), c.slot)[0], 100 * c.percentual)
            << c.tipo << " ct " << c.ct << " fase " << c.fase << " slot " << c.slot;
    }
    // A phase outside the table: only the random part, then the floors.
    Mundo m = mundo_publico(1, 1);
    m.estado.fase_continental1 = -1;
    EXPECT_EQ(com_sorteios(m, tipo_continental1, {0, 0, 0, 0, 0, 0, 0}), (publico_{50, 50, 50, 0}));
    // Tier 1 measures human prices against the continental row.
    Mundo h = mundo_publico(1, 1);
    h.estado.fase_continental1 = 5;
    h.times[casa].ct = 90;
    h.times[casa].humano = 1;
    for (std::size_t s = 0; s < 4; ++s)
        h.times[casa].precos[s] = precos_continentais[s] - 1;
    EXPECT_EQ(com_sorteios(h, tipo_continental1, zeros(4), 2), (publico_{7840, 31360, 3136, 314}));
}

TEST(Publico, Amistosos) {
    struct caso {
        std::int32_t nivel_casa, nivel_fora, div_casa, div_fora;
        bool mesmo_pais;
        std::int32_t percentual; // of G, every draw 0
    };
    for (const caso& c :
         {caso{10, 10, 1, 1, true, 10}, caso{10, 10, 1, 1, false, 30}, caso{15, 10, 1, 1, true, 10},
          caso{10, 10, 1, 2, false, 5}, caso{12, 17, 1, 1, true, 50}, caso{12, 17, 1, 1, false, 70},
          caso{14, 20, 1, 1, false, 65}, caso{20, 20, 2, 2, true, 20}, caso{20, 20, 2, 2, false, 60}}) {
        Mundo m = mundo_publico(c.div_casa, c.div_fora);
        m.times[casa].nivel = c.nivel_casa;
        m.times[fora].nivel = c.nivel_fora;
        if (!c.mesmo_pais) m.times[fora].pais = 3;
        EXPECT_EQ(com_sorteios(m, tipo_amistoso, zeros(40))[0], 100 * c.percentual)
            << c.nivel_casa << " " << c.nivel_fora << " " << c.mesmo_pais;
    }
}

TEST(Publico, SemPublicoNemSorteios) {
    for (std::int32_t tipo :
         {tipo_mundial, tipo_copa_mundo, tipo_copa_america, tipo_eurocopa, tipo_livre, 11, tipo_descanso}) {
        Mundo m = mundo_publico(1, 1);
        std::vector<std::int32_t> pedidos;
        m.rng.registra(&pedidos);
        const publico_ p = calcula_publico(m, tipo, casa, fora);
        EXPECT_EQ(p, (publico_{0, 0, 0, 0})) << tipo;
        EXPECT_EQ(renda_publico(m, casa, p), 0);
        EXPECT_TRUE(pedidos.empty()) << tipo;
    }
    Mundo m = mundo_publico(1, 1);
    EXPECT_EQ(calcula_publico(m, tipo_liga, casa, 7), (publico_{0, 0, 0, 0}));
    EXPECT_EQ(calcula_publico(m, tipo_liga, -1, fora), (publico_{0, 0, 0, 0}));
}

TEST(Publico, NuncaMaisQueOsLugares) {
    // A stadium of 100 seats split 15, 75, 9, 1: the floors would overfill every sector.
    for (std::int32_t tipo : tipos_com_modelo)
        for (bool humano : {false, true})
            for (std::uint64_t semente = 1; semente <= 40; ++semente) {
                Mundo m = mundo_publico(static_cast<std::int32_t>(semente % 5),
                                        static_cast<std::int32_t>(semente % 3));
                m.rng.semeia(semente);
                const std::int32_t lugares[4] = {15, 75, 9, 1};
                for (std::size_t s = 0; s < 4; ++s)
                    m.times[casa].lugares[s] = lugares[s];
                m.times[casa].ct = static_cast<std::int32_t>(semente * 7 % 101);
                m.times[casa].humano = humano;
                m.times[casa].precos[0] = humano ? -40 : 3;
                m.estado.fase_copa = m.estado.fase_continental1 = m.estado.fase_continental2 =
                    static_cast<std::int32_t>(semente % 9);
                m.estado.fase_estadual = static_cast<std::int32_t>(semente % 12);
                const publico_ p =
                    calcula_publico(m, tipo, casa, fora, static_cast<std::int32_t>(semente % 3));
                for (std::size_t s = 0; s < 4; ++s) {
                    EXPECT_LE(p[s], lugares[s]) << tipo << " " << semente << " setor " << s;
                    EXPECT_GE(p[s], 0) << tipo << " " << semente << " setor " << s;
                }
            }
    // Damaged seat counts: no sector below 0 or above its seats.
    Mundo m = mundo_publico(1, 1);
    m.times[casa].lugares[0] = -500;
    m.times[casa].ct = -1000000;
    for (std::int32_t tipo : tipos_com_modelo) {
        const publico_ p = calcula_publico(m, tipo, casa, fora, 1);
        EXPECT_EQ(p[0], 0) << tipo;
        for (std::int32_t v : p)
            EXPECT_GE(v, 0) << tipo;
    }
}

TEST(Publico, RendaDaPartida) {
    Mundo m = mundo_publico(1, 2);
    m.times[casa].precos[0] = 10;
    m.times[casa].precos[1] = 15;
    m.times[casa].precos[2] = 25;
    m.times[casa].precos[3] = 80;
    EXPECT_EQ(renda_publico(m, casa, {100, 200, 30, 4}), 1000 + 3000 + 750 + 320);
    EXPECT_EQ(renda_publico(m, 5, {100, 200, 30, 4}), 0);
    m.times[casa].precos[1] = 2000000000;
    EXPECT_EQ(renda_publico(m, casa, {100, 200, 30, 4}), 2147483647);
    EXPECT_EQ(publico_total({100, 200, 30, 4}), 334);

    // A fixture: kind and clubs from it; a continental slot from its competition.
    Mundo f = mundo_publico(1, 1);
    f.estado.fase_continental1 = 5;
    f.times[casa].ct = 90;
    std::vector<partida_> partidas;
    nova_partida(partidas, casa, fora, -1, 1, 1, tipo_continental1, 5);
    f.rng.impoe(zeros(4));
    const bilheteria_ b = bilheteria_partida(f, partidas[0]);
    EXPECT_EQ(b.setores, (publico_{6500, 26000, 2600, 260}));
    EXPECT_EQ(b.total, 6500 + 26000 + 2600 + 260);
    EXPECT_EQ(b.renda, 6500 * 10 + 26000 * 15 + 2600 * 25 + 260 * 80);
}

TEST(Publico, MeiosExatosArredondamParaOPar) {
    // Every percentage of the crowd rules lands on an exact half somewhere: the half goes to the even
    // neighbour, whatever the decimal factor (0.8 × ct, 0.5 × ct, 0.2 × ct, 15 %, 25 %, 35 %, 10 %, a
    // whole base). The price effect (12 % per unit) never lands on a half. The home club is of division 1.
    enum ajuste { nada, estado, nivel }; // the same state; a visitor of a higher level
    struct caso {
        const char* regra;
        std::int32_t tipo, div_fora, ct, rodada;
        ajuste a;
        std::int32_t sorteio, sorteios; // every draw gives `sorteio`
        publico_ lugares, esperado;
    };
    const caso casos[] = {
        // 57.8 % (71 × 0.8 + 1): 722.5, 1011.5, 144.5, 433.5.
        {"0,8 ct", tipo_liga, 1, 71, 2, nada, 1, 4, {1250, 1750, 250, 750}, {722, 1012, 144, 434}},
        // 58 % (70 × 0.8 + 2): 3581.5, 3552.5, 130.5, 101.5.
        {"58 %", tipo_liga, 1, 70, 2, nada, 2, 4, {6175, 6125, 225, 175}, {3582, 3552, 130, 102}},
        // Round 1, 50 %: 70 + rnd(10.5), 90 + rnd(13.5).
        {"+15 %", tipo_liga, 1, 50, 1, nivel, 0, 4, {140, 180, 100, 100}, {80, 104, 50, 50}},
        // Round 1, 50 %: 102 + rnd(25.5), 21170 + rnd(7409.5), 55 + rnd(5.5).
        {"estado", tipo_liga, 1, 50, 1, estado, 0, 4, {204, 42340, 110, 100}, {128, 28580, 61, 50}},
        // 25.5 % (51 × 0.5): 127.5, 178.5, 25.5, 76.5.
        {"0,5 ct", tipo_estadual, 0, 51, 2, nada, 0, 4, {500, 700, 100, 300}, {128, 178, 26, 76}},
        // 10.2 % (51 × 0.2) replaces the first crowd: 127.5, 178.5, 25.5, 76.5.
        {"0,2 ct", tipo_estadual, 2, 51, 2, nada, 0, 8, {1250, 1750, 250, 750}, {128, 178, 26, 76}},
        // No row of the cup applies (regional visitor): 25.5 %.
        {"copa", tipo_copa, 0, 51, 2, nada, 0, 4, {500, 700, 100, 300}, {128, 178, 26, 76}},
        // Same country, 10.2 %.
        {"amistoso", tipo_amistoso, 1, 51, 2, nada, 0, 4, {1250, 1750, 250, 750}, {128, 178, 26, 76}},
        // Confidence above 80, first phases: 45 %: 58.5, 103.5, 13.5, 22.5.
        {"45 %", tipo_continental1, 1, 90, 2, nada, 0, 4, {130, 230, 30, 50}, {58, 104, 14, 22}},
    };
    for (const caso& c : casos) {
        Mundo m = mundo_publico(1, c.div_fora);
        m.estado.rodada_liga = c.rodada;
        m.times[casa].ct = c.ct;
        if (c.a == estado) m.times[fora].estado = m.times[casa].estado;
        if (c.a == nivel) m.times[casa].nivel = 5;
        for (std::size_t s = 0; s < 4; ++s)
            m.times[casa].lugares[s] = c.lugares[s];
        const std::vector<std::int32_t> sorteios(static_cast<std::size_t>(c.sorteios), c.sorteio);
        EXPECT_EQ(com_sorteios(m, c.tipo, sorteios, 2), c.esperado) << c.regra;
    }
}
