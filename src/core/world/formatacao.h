#pragma once
// Small text helpers shared by screens and rules: money in short Portuguese text, digit grouping,
// accent folding, league and country names, and the screen-size classes used to scale the large screens.
#include <cstdint>
#include <string>
#include <string_view>

// Money in whole units as words: 2 500 000 -> "2 milhões 500 mil". The thousands are truncated, and a
// result ending in "000 mil" loses those seven characters (3 000 000 -> "3 milhões ", trailing blank kept).
std::string dinheiro_extenso(int32_t n);

// Money in thousands with the suffix " k": 1 234 567 -> "1 234 k"; below 10 000 and negatives stay plain.
std::string dinheiro_k(int32_t n);

// Digits grouped by threes from the right with a blank between groups: "1 234 567", "-12 345", "5".
std::string agrupa_digitos(int32_t n);

// Folds the accented lower-case letters of a UTF-8 text to plain ones ("São" -> "Sao"); upper-case
// letters and every other character are left as they are.
std::string sem_acentos(std::string_view utf8);
// The same for both cases: "JOÃO" -> "JOAO", "São" -> "Sao"; the case of every letter is kept.
std::string sem_acentos_maiusculas(std::string_view utf8);

// Adjective naming a country's league ("Brasileiro", "Inglês"); the country name for the others.
std::string adjetivo_liga(int32_t pais);

// Country name with its article ("do Brasil", "da Itália"); the plain name for the others.
std::string pais_com_artigo(int32_t pais);

// Screen classes. The core reads no screen: callers pass the size in pixels.
bool tela_4x3(int32_t largura, int32_t altura);
bool tela_larga(int32_t largura, int32_t altura);
int32_t classe_tela(int32_t largura, int32_t altura); // 0..7

// Factor by which a large screen, designed for a width of 800 pixels, is scaled when it is created.
double fator_escala(int32_t largura, int32_t altura);
