#pragma once
// A short digest of a world for regression checks: FNV-1a (64 bits) over the saved records (players,
// clubs, coaches, countries in play, national teams, referees, the game-state block, fixtures, the
// competition registry, ledgers, title registers, inbox messages, transfers and loans, the match archive and
// statistics) and the next draw of the world's generator. Two runs that give the same digest played the same
// game; any change of a rule shows up as another digest.
#include <cstdint>
#include <string>

struct Mundo;

std::uint64_t resumo_mundo(const Mundo& m);

// The digest as 16 lower-case hexadecimal digits.
std::string resumo_hex(std::uint64_t resumo);
