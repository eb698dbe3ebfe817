#pragma once
// What the player is told about the state of the club database when a new game starts: the damaged files
// the scan left out, and a database that offers no country at all. The game shows these in a notice; the
// simulator prints them on standard error.
#include <cstddef>
#include <string>

struct lista_clubes_;

// The damaged files of the scan, one line each (at most `linhas`, then how many more), what it means for
// the game and the remedy; empty when the scan left nothing out.
std::string aviso_arquivos_deixados(const lista_clubes_& lista, std::size_t linhas = 15);

// The message for a database in which no country has the playable clubs a new game needs, with the
// remedy; empty when some country is offered. A "teams" folder that is missing or cannot be read is told
// as such.
std::string aviso_sem_paises(const lista_clubes_& lista);

// The national-team folder missing, unreadable or without a single national-team file (the game then has
// no national teams), with the remedy; empty when it holds files (the damaged ones are in the notice of
// aviso_arquivos_deixados).
std::string aviso_selecoes(const lista_clubes_& lista);
