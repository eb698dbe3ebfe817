#pragma once
// Dates are day counts since 30/12/1899 held in a double (whole days for calendar dates).
#include <cstdint>
#include <string>
#include <string_view>

struct data_civil {
    std::int32_t ano = 1899;
    std::int32_t mes = 12;
    std::int32_t dia = 30;
    friend bool operator==(const data_civil&, const data_civil&) = default;
};

bool ano_bissexto(std::int32_t ano);
std::int32_t dias_no_mes(std::int32_t ano, std::int32_t mes);

// Day count of a date. A month or day out of range carries over (month 13 = January of the next
// year, day 0 = last day of the previous month), so any input gives a date.
double data_de(std::int32_t ano, std::int32_t mes, std::int32_t dia);
// Year, month and day of a day count (the fraction of the day is dropped). Values beyond the years
// 1..9999 (or not a number) are clamped to that range.
data_civil decompoe_data(double d);

// 1 = domingo .. 7 = sábado.
std::int32_t dia_semana(double d);
// "domingo", "segunda", ... "sábado"; "" outside 1..7.
std::string_view nome_dia_semana(std::int32_t dia);
// "dom", "seg", ... "sáb"; "" outside 1..7.
std::string_view nome_dia_semana_curto(std::int32_t dia);

// "dd/mm/aaaa".
std::string data_curta(double d);
