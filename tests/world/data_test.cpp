/*
 * Tests date serials counted in days from 30/12/1899 (day 0), with the fraction as time of day.
 * The cases cover building from year, month and day, splitting back, weekdays numbered from Sunday
 * as 1, Portuguese names, dd/mm/yyyy text, leap years and out-of-range input. arredonda rounds
 * halves to the even integer and saturates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "world/arredonda.h"
#include "world/data.h"

namespace {

TEST(Data, DiaZeroEDatasConhecidas) {
    EXPECT_EQ(data_de(1899, 12, 30), 0.0);
    // 1900 is not a leap year, so 1 January 1900 is day 2: 30/12 is 0, 31/12 is 1.
    EXPECT_EQ(data_de(1900, 1, 1), 2.0);
    EXPECT_EQ(data_de(2015, 1, 1), 42005.0);
    EXPECT_EQ(decompoe_data(42005.0), (data_civil{2015, 1, 1}));
    EXPECT_EQ(decompoe_data(42005.75), (data_civil{2015, 1, 1})); // the hour is ignored
}

TEST(Data, DiaDaSemana) {
    EXPECT_EQ(dia_semana(0), 7);                    // 30/12/1899, Saturday
    EXPECT_EQ(dia_semana(1), 1);                    // Sunday
    EXPECT_EQ(dia_semana(data_de(2015, 1, 1)), 5);  // Thursday
    EXPECT_EQ(dia_semana(data_de(2014, 7, 13)), 1); // a Sunday
    EXPECT_EQ(dia_semana(-1), 6);                   // 29/12/1899, Friday
    EXPECT_EQ(nome_dia_semana(5), "quinta");
    EXPECT_EQ(nome_dia_semana(7), "sábado");
    EXPECT_EQ(nome_dia_semana_curto(1), "dom");
    EXPECT_EQ(nome_dia_semana(0), "");
}

TEST(Data, DataCurta) {
    EXPECT_EQ(data_curta(data_de(2015, 3, 7)), "07/03/2015");
    EXPECT_EQ(data_curta(0), "30/12/1899");
    EXPECT_EQ(data_curta(data_de(2020, 12, 31)), "31/12/2020");
}

TEST(Data, AnosBissextos) {
    EXPECT_TRUE(ano_bissexto(2016));
    EXPECT_FALSE(ano_bissexto(2015));
    EXPECT_FALSE(ano_bissexto(1900));
    EXPECT_TRUE(ano_bissexto(2000));
    EXPECT_EQ(dias_no_mes(2016, 2), 29);
    EXPECT_EQ(dias_no_mes(2100, 2), 28);
    EXPECT_EQ(data_de(2017, 1, 1) - data_de(2016, 1, 1), 366.0);
    EXPECT_EQ(data_de(2016, 1, 1) - data_de(2015, 1, 1), 365.0);
    // 29 February 2016 is day 59 after 1 January, since 31 + 28 = 59.
    EXPECT_EQ(data_curta(data_de(2016, 1, 1) + 59), "29/02/2016");
    EXPECT_EQ(data_curta(data_de(2015, 1, 1) + 365), "01/01/2016"); // slot 366 of a common year
}

TEST(Data, ForaDaFaixaNaoQuebra) {
    // Months and days out of range roll over: month 13 is January of the next year, day 0 the last
    // day of the previous month, month 0 December of the previous year.
    EXPECT_EQ(data_de(2015, 13, 1), data_de(2016, 1, 1));
    EXPECT_EQ(data_de(2015, 3, 0), data_de(2015, 2, 28));
    EXPECT_EQ(data_de(2015, 0, 1), data_de(2014, 12, 1));
    // Huge serials clamp to years 9999 and 1, and NaN decodes as day 0.
    EXPECT_EQ(decompoe_data(1e300).ano, 9999);
    EXPECT_EQ(decompoe_data(-1e300).ano, 1);
    EXPECT_EQ(decompoe_data(std::nan("")), (data_civil{1899, 12, 30}));
}

TEST(Arredonda, EmpatesParaOPar) {
    struct caso {
        double x;
        std::int64_t r;
    };
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2, and the same for negatives.
    // 1e18 is exact as a double, so it comes back unchanged.
    const caso casos[] = {{0.5, 0},
                          {1.5, 2},
                          {2.5, 2},
                          {-0.5, 0},
                          {-1.5, -2},
                          {-2.5, -2},
                          {3.5, 4},
                          {0.49, 0},
                          {0.51, 1},
                          {-0.51, -1},
                          {7.0, 7},
                          {-7.0, -7},
                          {1e18 + 0.0, 1000000000000000000}};
    for (const auto& c : casos)
        EXPECT_EQ(arredonda(c.x), c.r) << c.x;
    // NaN rounds to 0, and values beyond the range saturate, to INT64_MAX for arredonda and
    // INT32_MAX for arredonda32.
    EXPECT_EQ(arredonda(std::nan("")), 0);
    EXPECT_EQ(arredonda(1e300), INT64_MAX);
    EXPECT_EQ(arredonda32(1e12), INT32_MAX);
    EXPECT_EQ(arredonda32(-2.5), -2);
}

} // namespace
