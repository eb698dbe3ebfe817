#pragma once
// Records are read and written as raw little-endian bytes: the program only runs where that holds.
#include <bit>
static_assert(std::endian::native == std::endian::little, "o formato dos arquivos exige little-endian");
static_assert(sizeof(void*) == 8, "alvo de 64 bits");
