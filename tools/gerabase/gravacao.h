#pragma once
// Writing the generated world: club files with their crest and three shirts, national-team files with
// their emblem and shirts, and the name pool.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database/arquivo_clube.h"
#include "database/arquivo_selecao.h"
#include "modelo.h"

arquivo_clube_ monta_arquivo_clube(const clube_gerado& c);
registro_selecao_ monta_registro_selecao(const selecao_gerada& t);

// "teams/<file>.t15", "teams/escudos/<file>.png" and the three shirts; false with a message in *erro.
bool grava_clube(const std::filesystem::path& saida, const clube_gerado& c, std::uint64_t semente,
                 std::string* erro);
// "teams/selecoes/<id>.s11", its emblem and shirts "c_", "c2_", "c3_".
bool grava_selecao(const std::filesystem::path& saida, const selecao_gerada& t, std::uint64_t semente,
                   std::string* erro);

// The names of the pool "confign1.nam": players' names of every language, Brazilian ones first and most.
std::vector<std::string> nomes_do_banco(std::uint64_t semente);
