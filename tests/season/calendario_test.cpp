/*
 * Tests building a season calendar (calendario_) from an estado_jogo_, and the queries over it:
 * slot dates, slot types, the first league day, tournament years and the advance to the next day
 * with a match. Local helpers build a season with every competition on, build its calendar, and
 * count or find slot types over days 1..dias_calendario. Tests compare counts and dates for chosen
 * seasons with fixed values, check that switched-off competitions keep their slots as
 * tipo_desligado, and cover the advance with and without booked friendlies. A final test repeats
 * the setup through the Mundo overloads, whose calendar and friendlies live on the world object.
 */
#include "season/calendario.h"

#include "world/data.h"
#include "world/estado_jogo.h"
#include "world/mundo.h"
#include "world/tipos.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A season with every competition switched on.
estado_jogo_ tudo_ligado(int32_t temporada, int32_t modo_divisoes) {
    estado_jogo_ e;
    e.temporada = temporada;
    e.modo_divisoes = modo_divisoes;
    // Chained assignment sets all four club competitions to 1; the next line does the same for the
    // three national-team tournaments.
    e.jogar_copa = e.jogar_estaduais = e.jogar_continental1 = e.jogar_continental2 = 1;
    e.jogar_copa_mundo = e.jogar_copa_america = e.jogar_eurocopa = 1;
    return e;
}

// Wraps the out-parameter builder so tests can hold a const calendar; grande is passed through
// unchanged.
calendario_ constroi(const estado_jogo_& e, bool grande = false) {
    calendario_ cal;
    constroi_calendario(cal, e, grande);
    return cal;
}

// Histogram of slot types over days 1..dias_calendario only; slot 0 and slots past the end are not
// counted.
std::map<int32_t, int32_t> conta_tipos(const calendario_& cal) {
    std::map<int32_t, int32_t> n;
    for (int32_t i = 1; i <= dias_calendario; ++i)
        ++n[cal.tipo(i)];
    return n;
}

// Returns the first day index holding tipo, or -1 when no day has it.
int32_t primeiro_do_tipo(const calendario_& cal, int32_t tipo) {
    for (int32_t i = 1; i <= dias_calendario; ++i)
        if (cal.tipo(i) == tipo) return i;
    return -1;
}

// Season 4 begins on 1 January 2018, so day 366 is 1 January 2019 because 2018 has 365 days;
// season 2 is 2016, a leap year, whose day 366 is 31 December.
TEST(Calendario, DatasDosDias) {
    const calendario_ c2018 = constroi(tudo_ligado(4, 2));
    EXPECT_EQ(c2018.data(1), data_de(2018, 1, 1));
    EXPECT_EQ(c2018.data(366), data_de(2019, 1, 1));
    for (int32_t i = 1; i <= dias_calendario; ++i)
        EXPECT_EQ(c2018.dias[i].numero, i);
    const calendario_ c2016 = constroi(tudo_ligado(2, 2));
    EXPECT_EQ(c2016.data(366), data_de(2016, 12, 31));
    // Outside the slots: free, no date.
    EXPECT_EQ(c2018.tipo(0), tipo_livre);
    EXPECT_EQ(c2018.tipo(367), tipo_livre);
    EXPECT_EQ(c2018.data(-5), 0.0);
}

TEST(Calendario, Exemplo2018) {
    // The dates below must not change whether the big cup is on or off.
    for (bool grande : {false, true}) {
        const calendario_ cal = constroi(tudo_ligado(4, 2), grande);
        EXPECT_EQ(cal.data(primeiro_do_tipo(cal, tipo_amistoso)), data_de(2018, 1, 9)) << grande;
        EXPECT_EQ(dia_semana(data_de(2018, 1, 9)), terca);
        EXPECT_EQ(cal.data(primeiro_do_tipo(cal, tipo_estadual)), data_de(2018, 1, 21));
        const int32_t liga = primeiro_dia_liga(cal);
        EXPECT_EQ(cal.data(liga), data_de(2018, 4, 4));
        EXPECT_EQ(dia_semana(cal.data(liga)), quarta);

        const std::vector<double> copa_mundo = datas_do_tipo(cal, tipo_copa_mundo);
        ASSERT_EQ(copa_mundo.size(), 7u);
        EXPECT_EQ(copa_mundo.front(), data_de(2018, 7, 22));
        EXPECT_EQ(copa_mundo.back(), data_de(2018, 8, 12));
        EXPECT_EQ(dia_semana(copa_mundo.front()), domingo);
        EXPECT_EQ(dia_semana(copa_mundo.back()), domingo);
        // The single rest day is 19 July, three days before the first World Cup date on 22 July.
        EXPECT_EQ(datas_do_tipo(cal, tipo_descanso), std::vector<double>{data_de(2018, 7, 19)});

        EXPECT_EQ(datas_do_tipo(cal, tipo_mundial),
                  (std::vector<double>{data_de(2018, 12, 19), data_de(2018, 12, 20), data_de(2018, 12, 23)}));
    }
}

// One counting case: season, division mode, big-cup flag, and the expected number of slots for
// each raw type code.
struct caso_contagem {
    const char* nome;
    int32_t temporada, modo;
    bool grande;
    std::map<int32_t, int32_t> esperado; // kinds not listed: 0 slots
};

TEST(Calendario, DiasPorTipo) {
    const caso_contagem casos[] = {
        {"20 times, copa do mundo",
         4,
         2,
         false,
         {{1, 38}, {3, 20}, {4, 14}, {6, 14}, {2, 10}, {10, 2}, {5, 3}, {7, 7}, {1001, 1}, {0, 11}}},
        {"20 times, copa do mundo, copa grande",
         4,
         2,
         true,
         {{1, 38}, {3, 20}, {4, 14}, {6, 14}, {2, 12}, {10, 2}, {5, 3}, {7, 7}, {1001, 1}, {0, 10}}},
        {"20 times, copa américa",
         5,
         2,
         false,
         {{1, 38}, {3, 20}, {4, 14}, {6, 14}, {2, 10}, {10, 2}, {5, 3}, {8, 6}, {1001, 1}, {0, 12}}},
        {"20 times, eurocopa, copa grande",
         6,
         2,
         true,
         {{1, 38}, {3, 20}, {4, 14}, {6, 14}, {2, 12}, {10, 2}, {5, 3}, {9, 6}, {1001, 1}, {0, 11}}},
        {"10 times, copa do mundo",
         4,
         4,
         false,
         {{1, 18}, {3, 20}, {4, 14}, {6, 14}, {2, 10}, {10, 2}, {5, 3}, {7, 7}, {1001, 1}, {0, 23}}},
        // The big cup never applies to divisions of 10.
        {"10 times, eurocopa",
         6,
         4,
         true,
         {{1, 18}, {3, 20}, {4, 14}, {6, 14}, {2, 10}, {10, 2}, {5, 3}, {9, 6}, {1001, 1}, {0, 24}}},
    };
    // Each type found must match its expected count, 0 when unlisted, and the total of non-free
    // slots must equal the sum of expectations, so a listed type that never appears also fails.
    for (const caso_contagem& c : casos) {
        const auto n = conta_tipos(constroi(tudo_ligado(c.temporada, c.modo), c.grande));
        int32_t marcados = 0;
        for (const auto& [tipo, quantos] : n) {
            // Free slots are skipped; their number is whatever the other kinds leave over.
            if (tipo == tipo_livre) continue;
            marcados += quantos;
            const auto it = c.esperado.find(tipo);
            EXPECT_EQ(quantos, it == c.esperado.end() ? 0 : it->second) << c.nome << " tipo " << tipo;
        }
        int32_t esperados = 0;
        for (const auto& [tipo, quantos] : c.esperado)
            esperados += quantos;
        EXPECT_EQ(marcados, esperados) << c.nome;
    }
}

TEST(Calendario, AnosDosTorneios) {
    // season: year 2014 + season
    EXPECT_TRUE(ano_copa_america(1));
    EXPECT_TRUE(ano_eurocopa(2));
    EXPECT_TRUE(ano_copa_mundo(4));
    EXPECT_TRUE(ano_copa_america(5));
    EXPECT_TRUE(ano_copa_mundo(8));
    // From season -8 to 20, exactly one of the three tournaments falls in each year except when
    // (2014+t)%4 is 1, e.g. t=3 gives 2017 with none.
    for (int32_t t = -8; t <= 20; ++t) {
        const int32_t sim = ano_copa_mundo(t) + ano_copa_america(t) + ano_eurocopa(t);
        EXPECT_EQ(sim, (2014 + t) % 4 == 1 ? 0 : 1) << t;
    }
    // Year without a tournament (2017): its six days are taken but switched off, no rest marker,
    // the seventh is a friendly day.
    const auto n = conta_tipos(constroi(tudo_ligado(3, 2)));
    // map::at throws if the type is absent, which gtest reports as a failure.
    EXPECT_EQ(n.at(tipo_desligado), 6);
    EXPECT_EQ(n.count(tipo_descanso), 0u);
    EXPECT_EQ(n.at(tipo_amistoso), 12);
}

// The expected first friendly days are the first Tuesday on or after 5 January for mode 2 and the
// first Wednesday for mode 4; e.g. 2022, where the 5th is a Wednesday, gives 5 for mode 4 and the
// following Tuesday, 11, for mode 2.
TEST(Calendario, RegraDeCincoDeJaneiro) {
    struct caso {
        int32_t temporada, modo;
        int32_t dia;
    };
    const caso casos[] = {
        {2, 2, 5},             // 2016: 5 January is a Tuesday
        {2, 4, 6},             // ... the first Wednesday is the 6th
        {4, 2, 9},             // 2018: 5 January is a Friday
        {4, 4, 10}, {8, 4, 5}, // 2022: 5 January is a Wednesday
        {8, 2, 11},
    };
    for (const caso& c : casos) {
        const calendario_ cal = constroi(tudo_ligado(c.temporada, c.modo));
        EXPECT_EQ(primeiro_do_tipo(cal, tipo_amistoso), c.dia) << c.temporada << "/" << c.modo;
        // Every slot before the first friendly must stay free.
        for (int32_t i = 1; i < c.dia; ++i)
            EXPECT_EQ(cal.tipo(i), tipo_livre);
    }
}

// Which continental tiers run depends on season and continental_1a_temporada: season 1 runs tier 1
// only with the flag, season 2 runs both tiers, and the recopa starts only in season 3.
TEST(Calendario, ContinentaisPorTemporada) {
    struct caso {
        int32_t temporada;
        bool primeira;
        bool t1, t2, recopa;
    };
    const caso casos[] = {
        {1, false, false, false, false},
        {1, true, true, false, false},
        {2, false, true, true, false},
        {3, false, true, true, true},
    };
    for (const caso& c : casos) {
        estado_jogo_ e = tudo_ligado(c.temporada, 2);
        e.continental_1a_temporada = c.primeira;
        const auto n = conta_tipos(constroi(e));
        auto conta = [&](int32_t t) { return n.count(t) ? n.at(t) : 0; };
        EXPECT_EQ(conta(tipo_continental1), c.t1 ? 14 : 0) << c.temporada;
        EXPECT_EQ(conta(tipo_mundial), c.t1 ? 3 : 0) << c.temporada;
        EXPECT_EQ(conta(tipo_continental2), c.t2 ? 14 : 0) << c.temporada;
        EXPECT_EQ(conta(tipo_recopa), c.recopa ? 2 : 0) << c.temporada;
        // 2017 has no national-team tournament: its six days are switched off as well.
        const bool torneio =
            ano_copa_mundo(c.temporada) || ano_copa_america(c.temporada) || ano_eurocopa(c.temporada);
        // Off competitions keep their slots as tipo_desligado: 17 for tier 1 (14 plus the 3
        // Mundial days), 14 for tier 2, 2 for the recopa, 6 in a year with no tournament; e.g.
        // season 1 without the flag is 2015, a Copa América year, so 17+14+2 = 33.
        EXPECT_EQ(conta(tipo_desligado),
                  (c.t1 ? 0 : 17) + (c.t2 ? 0 : 14) + (c.recopa ? 0 : 2) + (torneio ? 0 : 6))
            << c.temporada;
    }
    // The second tier needs the first.
    estado_jogo_ e = tudo_ligado(3, 2);
    e.jogar_continental1 = 0;
    const auto n = conta_tipos(constroi(e));
    EXPECT_EQ(n.count(tipo_recopa), 0u);
    EXPECT_EQ(n.at(tipo_continental2), 14);
}

TEST(Calendario, CompeticaoDesligadaGuardaAFormaDoAno) {
    for (int32_t modo : {2, 4}) {
        // Built twice for the same season and mode, once with every competition on and once with
        // every one off, so slots can be compared day by day.
        const calendario_ ligado = constroi(tudo_ligado(4, modo));
        estado_jogo_ e = tudo_ligado(4, modo);
        e.jogar_copa = e.jogar_estaduais = e.jogar_continental1 = e.jogar_continental2 = 0;
        e.jogar_copa_mundo = e.jogar_copa_america = e.jogar_eurocopa = 0;
        const calendario_ desligado = constroi(e);
        // The same slots are taken (but the rest marker, laid only before a tournament); every
        // competition slot is kept as -2, the seventh tournament day becomes a friendly day.
        for (int32_t i = 1; i <= dias_calendario; ++i) {
            const int32_t antes = ligado.tipo(i), depois = desligado.tipo(i);
            // The rest marker is the only slot that goes back to free once everything is off.
            if (antes == tipo_descanso)
                EXPECT_EQ(depois, tipo_livre) << modo << " " << i;
            else if (antes == tipo_livre || antes == tipo_amistoso || antes == tipo_liga)
                EXPECT_EQ(depois, antes) << modo << " " << i;
            else
                EXPECT_TRUE(depois == tipo_desligado || (antes == tipo_copa_mundo && depois == tipo_amistoso))
                    << modo << " " << i;
        }
        // League dates must be identical, since the league has no switch here.
        EXPECT_EQ(datas_do_tipo(ligado, tipo_liga), datas_do_tipo(desligado, tipo_liga)) << modo;
    }
}

TEST(Calendario, AvancoPulaDiasSemJogo) {
    estado_jogo_ e = tudo_ligado(4, 2);
    e.jogar_copa = 0;
    const calendario_ cal = constroi(e);
    std::vector<int32_t> visitados;
    e.dia_atual = 1;
    // proximo_dia_jogo moves e.dia_atual and returns the new day; the loop stops at the first day
    // of type 0 or below, and the size ASSERT ends it if the advance never stops.
    for (;;) {
        const int32_t dia = proximo_dia_jogo(cal, e);
        if (cal.tipo(dia) <= 0) break;
        visitados.push_back(dia);
        ASSERT_LT(visitados.size(), 400u);
    }
    // Every competition slot in order, never a switched-off cup slot or an empty friendly day.
    std::vector<int32_t> esperado;
    // Starts at day 2 because the advance from day 1 never returns day 1 itself.
    for (int32_t i = 2; i <= dias_calendario; ++i)
        if (cal.tipo(i) > 0) esperado.push_back(i);
    EXPECT_EQ(visitados, esperado);
    // After the third Mundial day the season ends on 366, a free slot.
    EXPECT_EQ(cal.data(visitados.back()), data_de(2018, 12, 23));
    // The advance rests on the last slot, and a further call keeps returning it.
    EXPECT_EQ(e.dia_atual, dias_calendario);
    EXPECT_EQ(cal.tipo(e.dia_atual), tipo_livre);
    EXPECT_EQ(proximo_dia_jogo(cal, e), dias_calendario);
}

TEST(Calendario, AvancoParaEmAmistosoMarcado) {
    estado_jogo_ e = tudo_ligado(4, 2);
    const calendario_ cal = constroi(e);
    const double amistoso = data_de(2018, 1, 11); // second friendly day of pre-season
    e.dia_atual = 1;
    // The optional predicate says whether a date has a booked friendly; true for 11 January stops
    // the advance there instead of going on to the first state day.
    EXPECT_EQ(cal.data(proximo_dia_jogo(cal, e, [&](double d) { return d == amistoso; })), amistoso);
    // Without the booking the same advance goes to the first state day.
    e.dia_atual = 1;
    EXPECT_EQ(cal.data(proximo_dia_jogo(cal, e)), data_de(2018, 1, 21));
}

TEST(Calendario, AvancoDeDiaInvalido) {
    const calendario_ cal = constroi(tudo_ligado(4, 2));
    estado_jogo_ e = tudo_ligado(4, 2);
    // A day below the range behaves like the season start, while a day above it (900) is returned
    // unchanged.
    e.dia_atual = -40;
    EXPECT_EQ(cal.data(proximo_dia_jogo(cal, e)), data_de(2018, 1, 21));
    e.dia_atual = 900;
    EXPECT_EQ(proximo_dia_jogo(cal, e), 900);
}

TEST(Calendario, MarcaDia) {
    // With division mode 7 only the dates are set, so every slot is free and no league day exists.
    calendario_ cal = constroi(tudo_ligado(4, 7)); // unknown size: dates only, nothing laid
    EXPECT_EQ(conta_tipos(cal).at(tipo_livre), dias_calendario);
    EXPECT_EQ(primeiro_dia_liga(cal), -1);
    EXPECT_TRUE(datas_do_tipo(cal, tipo_liga).empty());
    // Weekdays 0 and 8 are rejected with -1.
    EXPECT_EQ(marca_dia(cal, 0, tipo_liga), -1);
    EXPECT_EQ(marca_dia(cal, 8, tipo_liga), -1);
    // 2018: from 5 January, then always strictly after the last slot taken (-2 counts).
    EXPECT_EQ(cal.data(marca_dia(cal, sexta, tipo_desligado)), data_de(2018, 1, 5));
    EXPECT_EQ(cal.data(marca_dia(cal, sexta, tipo_liga)), data_de(2018, 1, 12));
    EXPECT_EQ(cal.data(marca_dia(cal, segunda, tipo_liga)), data_de(2018, 1, 15));
    // No slot left after the last one.
    cal.dias[dias_calendario].tipo = tipo_amistoso;
    EXPECT_EQ(marca_dia(cal, domingo, tipo_liga), -1);
}

TEST(Calendario, CopaGrande) {
    // Builds a two-country list where only the second country gets the cup size under test.
    auto paises_com = [](int32_t id, int32_t clubes) {
        std::vector<pais_> ps{novo_pais(3), novo_pais(id)};
        ps[1].tamanho_copa = clubes;
        return ps;
    };
    // Of these cases, only mode 2 with pais_brasil and a cup of more than 80 clubs turns the big
    // cup on; 80 clubs, mode 4, another country and an empty list do not.
    EXPECT_TRUE(copa_grande(2, paises_com(pais_brasil, 81)));
    EXPECT_FALSE(copa_grande(2, paises_com(pais_brasil, 80)));
    EXPECT_FALSE(copa_grande(4, paises_com(pais_brasil, 120)));
    EXPECT_FALSE(copa_grande(2, paises_com(30, 120)));
    EXPECT_FALSE(copa_grande(2, {}));
}

} // namespace

namespace {

TEST(CalendarioMundo, CalendarioEAmistososDoMundo) {
    Mundo m;
    m.estado = tudo_ligado(4, 2);
    m.paises = {novo_pais(pais_brasil)};
    m.paises[0].tamanho_copa = 120;
    // Brazil's cup of 120 clubs in mode 2 turns the big cup on, which is why 12 cup slots are laid
    // below.
    EXPECT_TRUE(copa_grande(m));
    constroi_calendario(m);
    EXPECT_EQ(datas_do_tipo(m, tipo_copa).size(), 12u);
    EXPECT_EQ(m.calendario.data(primeiro_dia_liga(m)), data_de(2018, 4, 4));

    // A friendly day stops the advance only while an unplayed friendly is booked on it.
    const double amistoso = data_de(2018, 1, 9);
    amistoso_ a;
    a.mandante = 0;
    a.visitante = 1;
    a.data = amistoso;
    m.amistosos.push_back(a);
    m.estado.dia_atual = 1;
    // An unplayed friendly booked on 9 January stops the advance there; once it is marked feito,
    // the advance goes on to the first state day, 21 January.
    EXPECT_EQ(m.calendario.data(proximo_dia_jogo(m)), amistoso);
    m.amistosos[0].feito = 1;
    m.estado.dia_atual = 1;
    EXPECT_EQ(m.calendario.data(proximo_dia_jogo(m)), data_de(2018, 1, 21));
}

} // namespace
