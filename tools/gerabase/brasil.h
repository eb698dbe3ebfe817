#pragma once
// Brazil's clubs by state: how many each state has, how many of them play the national divisions, and
// which state holds which of the built-in club ids.
#include <array>
#include <vector>

struct estado_base {
    int total;     // clubs of the state
    int nacionais; // of them, clubs strong enough for the four national divisions
    int peso;      // weight of the state when the strongest national places are shared out
};

// States 0..26 in the order of the state table (AC .. TO).
const std::array<estado_base, 27>& estados_base();
int total_clubes_brasil();
int nacionais_brasil();

// Built-in ids of Brazilian clubs per state, strongest club first: the classic rivals, the clubs of the
// first-season Libertadores groups and the 20 clubs of the São Paulo real groups.
std::vector<int> ids_fixos_estado(int estado);
// How many of the state's strongest clubs are classic rivals of one another (they share the capital).
int rivais_da_capital(int estado);
