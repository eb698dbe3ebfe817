#pragma once
// Fictional names in a language: people, towns, clubs and stadiums, each within the length its field
// holds in the files.
#include <string>

#include "idiomas.h"
#include "sorteio.h"

inline constexpr int max_nome_jogador = 20; // what the player record keeps
inline constexpr int max_nome_clube = 25;
inline constexpr int max_nome_tecnico = 25;
inline constexpr int max_nome_estadio = 30;

std::string nome_jogador(idioma lingua, sorteio& s);
std::string nome_tecnico(idioma lingua, sorteio& s);
std::string nome_cidade(idioma lingua, sorteio& s);

struct nome_de_clube {
    std::string completo;
    std::string curto;
};
// A club of the town; every text fits in 25 characters, or the result is empty when the town is too long
// for every pattern tried.
nome_de_clube nome_clube(idioma lingua, const std::string& cidade, sorteio& s);
std::string nome_estadio(idioma lingua, const std::string& cidade, sorteio& s);
