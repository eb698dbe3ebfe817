#pragma once
// Club colours: the usual football combinations, the shirt-colour group that tells clashing kits apart,
// and the conversion to the 0x00BBGGRR form of the files.
#include <cstdint>

#include "modelo.h"
#include "sorteio.h"

// Main, second and third-shirt colours of a club.
aparencia sorteia_cores(sorteio& s);
// A third-shirt colour that stands apart from the two given.
std::uint32_t terceira_cor(std::uint32_t cor1, std::uint32_t cor2, sorteio& s);
// Shirt-colour group 0..6 of a main colour: white, dark, red, blue, green, yellow/orange, other.
int grupo_da_cor(std::uint32_t rgb);
// The colour names are written in on screens: the second colour when it stands out from the main one,
// else white or black.
std::uint32_t cor_de_texto(std::uint32_t fundo, std::uint32_t segunda);
// 0xRRGGBB to 0x00BBGGRR.
std::int32_t bgr(std::uint32_t rgb);
// Brightness 0..255.
int luminancia(std::uint32_t rgb);
