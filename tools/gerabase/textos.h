#pragma once
// Small UTF-8 text helpers of the generator: lengths in characters, capitals, file-name slugs and
// crest initials.
#include <string>
#include <string_view>

// Number of characters (code points) of a UTF-8 text.
int num_caracteres(std::string_view utf8);
// The text with its first letter in upper case (Latin-1 letters included).
std::string maiuscula_inicial(std::string_view utf8);
// Lower-case ASCII letters, digits and '_' only: accents folded, other characters become '_', runs of
// '_' collapse, cut to `maximo` characters.
std::string slug(std::string_view utf8, int maximo);
// Upper-case ASCII initials of the significant words of a name (at most `maximo`).
std::string iniciais(std::string_view utf8, int maximo);
// The first `maximo` characters of a UTF-8 text.
std::string corta(std::string_view utf8, int maximo);
// Replaces every "{chave}" in `modelo` by `valor`.
std::string substitui(std::string modelo, std::string_view chave, std::string_view valor);
