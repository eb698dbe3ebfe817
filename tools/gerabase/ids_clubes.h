#pragma once
// Club ids. The built-in tables of the game name clubs by id (the classic rivals, the first-season
// Libertadores and Liga dos Campeões groups, the São Paulo real groups); those ids go to fitting clubs of
// fitting countries, strongest first. Every other club gets the next free small id, in country-table
// order, so each country's ids are known before anything is drawn.
#include <vector>

// Built-in ids of a country other than Brazil, for its strongest clubs in order.
std::vector<int> ids_fixos_pais(int pais);
// Ids for the clubs of a country in generation order: for Brazil state by state (the state's built-in
// ids first), elsewhere the built-in ids for the strongest clubs and then ordinary ids.
// `ids_clubes(pais)[k]` is the id of the k-th club generated for that country.
const std::vector<int>& ids_clubes(int pais);
